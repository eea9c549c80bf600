#include "programy/Komunikaty.h"

#include <cstdint>
#include <iostream>

#include "trwalosc/Tablica_obiektow.h"

namespace {

// "<program>: <plik>: ", the start of every message.
void Naglowek(const char* program, const char* plik) { std::cerr << program << ": " << plik << ": "; }

// The start of a message and the reason, when the table gives one, with its "; ".
void Naglowek_bledu(const Tablica_obiektow& tablica, const char* program, const char* plik) {
    Naglowek(program, plik);
    const char* powod = tablica.Podaj_powod();
    if (powod != nullptr && powod[0] != '\0') {
        std::cerr << powod << "; ";
    }
}

}  // namespace

int Wczytaj_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik) {
    if (tablica.Odczytaj(plik) != 1) {
        Naglowek_bledu(tablica, program, plik);
        std::cerr << "nothing loaded" << std::endl;
        return 0;
    }
    const std::int32_t wpisy = tablica.Podaj_wpisy_pliku();
    const std::int32_t umieszczone = tablica.Podaj_umieszczone();
    const std::int32_t porzucone = tablica.Podaj_porzucone_powiazania();
    if (umieszczone < wpisy || porzucone > 0) {
        Naglowek(program, plik);
        if (umieszczone < wpisy) {
            std::cerr << umieszczone << " of " << wpisy << (wpisy == 1 ? " entry" : " entries") << " loaded";
            if (porzucone > 0) {
                std::cerr << "; ";
            }
        }
        if (porzucone > 0) {
            std::cerr << porzucone << (porzucone == 1 ? " link" : " links") << " dropped";
        }
        std::cerr << std::endl;
    }
    return 1;
}

int Zapisz_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik) {
    if (tablica.Zapisz(plik) != 1) {
        Naglowek_bledu(tablica, program, plik);
        std::cerr << "not saved" << std::endl;
        return 0;
    }
    return 1;
}
