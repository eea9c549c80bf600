#include "programy/Komunikaty.h"

#include <cstdint>
#include <ostream>

#include "konsola/Strumienie_konsoli.h"
#include "trwalosc/Tablica_obiektow.h"

namespace {

// Writes "<program>: <plik>: ", the start of every message, to standard error; the stream.
std::ostream& Naglowek(const char* program, const char* plik) {
    return konsola::Bledy() << program << ": " << plik << ": ";
}

// The start of a message and the reason, when the table gives one, with its "; "; the stream.
std::ostream& Naglowek_bledu(const Tablica_obiektow& tablica, const char* program, const char* plik) {
    std::ostream& bledy = Naglowek(program, plik);
    const char* powod = tablica.Podaj_powod();
    if (powod != nullptr && powod[0] != '\0') {
        bledy << powod << "; ";
    }
    return bledy;
}

}  // namespace

int Wczytaj_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik) {
    if (tablica.Odczytaj(plik) != 1) {
        Naglowek_bledu(tablica, program, plik) << "nothing loaded" << std::endl;
        return 0;
    }
    const std::int32_t wpisy = tablica.Podaj_wpisy_pliku();
    const std::int32_t umieszczone = tablica.Podaj_umieszczone();
    const std::int32_t porzucone = tablica.Podaj_porzucone_powiazania();
    if (umieszczone < wpisy || porzucone > 0) {
        std::ostream& bledy = Naglowek(program, plik);
        if (umieszczone < wpisy) {
            bledy << umieszczone << " of " << wpisy << (wpisy == 1 ? " entry" : " entries") << " loaded";
            if (porzucone > 0) {
                bledy << "; ";
            }
        }
        if (porzucone > 0) {
            bledy << porzucone << (porzucone == 1 ? " link" : " links") << " dropped";
        }
        bledy << std::endl;
    }
    return 1;
}

int Zapisz_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik) {
    if (tablica.Zapisz(plik) != 1) {
        Naglowek_bledu(tablica, program, plik) << "not saved" << std::endl;
        return 0;
    }
    return 1;
}
