/*
 * Turns the outcome of a table's load or save into lines on the error stream. The load runs first,
 * because the findings and counts printed afterwards are read from the same table: a failure ends
 * in one line with the reason, a success goes on to the separate findings and then to a summary of
 * entries and links. Class names in the findings come from the class map's formats, which write to
 * a stream, so a small stream buffer catches their text. The result goes back to the caller as 1
 * or 0, and nothing here ends the program.
 */
#include "programy/Komunikaty.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "format_tekstu/Format_obiektow.h"
#include "konsola/Strumienie_konsoli.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Tablica_obiektow.h"
#include "trwalosc/Ustalenia_odczytu.h"

namespace {

// Writes "<program>: <plik>: ", the start of every message, to standard error; the stream.
std::ostream& Naglowek(const char* program, const char* plik) {
    return konsola::Bledy() << program << ": " << plik << ": ";
}

// The start of a message and the reason, when the table gives one, with its "; "; the stream.
std::ostream& Naglowek_bledu(const Tablica_obiektow& tablica, const char* program, const char* plik) {
    std::ostream& bledy = Naglowek(program, plik);
    const char* powod = tablica.Podaj_powod();
    // A null or an empty reason leaves no stray "; " behind: the line then reads "<program>:
    // <plik>: not saved".
    if (powod != nullptr && powod[0] != '\0') {
        bledy << powod << "; ";
    }
    return bledy;
}

}  // namespace

namespace {

using Rodzaj = Ustalenia_odczytu::Rodzaj;

// A stream buffer over a fixed array, which keeps what fits of what is written into it.
class Bufor_nazwy final : public std::streambuf {
public:
    // The put area stops one byte short of the array's end. Once it is full, the inherited
    // overflow refuses the next character and the stream goes bad, so a longer name is cut instead
    // of running past the array.
    Bufor_nazwy() { setp(znaki, znaki + sizeof znaki - 1); }
    // What was written, up to its first line end.
    std::string_view Tekst() const {
        // The length comes from the write position, so the array needs neither clearing nor a
        // terminating null. The view points into this buffer and must not outlive it.
        const std::string_view tekst(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        return tekst.substr(0, tekst.find('\n'));
    }

private:
    char znaki[Format_obiektow::DL_NAZWY];
};

// Writes the class name that the format of class code `kod` writes on its class name line
// ("TTytul"), or "class code N" when the table's map has no such format.
void Pisz_klase(std::ostream& bledy, const Tablica_obiektow& tablica, std::int16_t kod) {
    Mapa_klas* mapa = tablica.Podaj_mape_klas();
    // A null map, a negative code and a code without a format all end in the numeric form below,
    // so a finding about an unknown class can still be written.
    Format_obiektow* format = mapa != nullptr && kod >= 0 ? mapa->Podaj_format_wg_kod(kod) : nullptr;
    if (format != nullptr) {
        Bufor_nazwy bufor;
        std::ostream wy(&bufor);
        format->Zachowaj_nazwe_klasy(wy);
        std::string_view nazwa = bufor.Tekst();
        // Only what follows the first '>' is kept: "<x>TTytul" gives "TTytul". With no '>' or
        // nothing after it the name is empty and the numeric code is written instead.
        const std::size_t za_etykieta = nazwa.find('>');
        nazwa = za_etykieta == std::string_view::npos ? std::string_view() : nazwa.substr(za_etykieta + 1);
        if (!nazwa.empty()) {
            bledy << nazwa;
            return;
        }
    }
    bledy << "class code " << kod;
}

// "TTytul 7": the class of the entry and its id (the table itself has none).
void Pisz_obiekt(std::ostream& bledy, const Tablica_obiektow& tablica, const Ustalenia_odczytu::Ustalenie& u) {
    Pisz_klase(bledy, tablica, u.kod_klasy);
    // The id is left out only when it is -1 and the entry number is 0; a listed entry without an
    // id still shows its -1.
    if (u.obiekt_ID != -1 || u.wpis != 0) {
        bledy << ' ' << u.obiekt_ID;
    }
}

void Pisz_linie(std::ostream& bledy, std::int32_t ile) { bledy << ile << (ile == 1 ? " line" : " lines"); }

// One finding, as "<program>: <plik>:<line>: <what>".
void Pisz_ustalenie(const Tablica_obiektow& tablica, const char* program, const char* plik,
                    const Ustalenia_odczytu::Ustalenie& u) {
    std::ostream& bledy = konsola::Bledy() << program << ": " << plik << ':' << u.linia << ": ";
    switch (u.rodzaj) {
        // These four kinds share one sentence. For Brak_ID, entry 3 with class code -1 and id -1
        // gives "entry 3 (no class code, no id) not loaded: it has no id".
        case Rodzaj::Powtorzony_ID:
        case Rodzaj::Tablica_pelna:
        case Rodzaj::Nieznana_klasa:
        case Rodzaj::Brak_ID:
            bledy << "entry " << u.wpis << " (";
            if (u.kod_klasy == -1) {
                bledy << "no class code";
            } else {
                Pisz_klase(bledy, tablica, u.kod_klasy);
            }
            bledy << ", " << (u.obiekt_ID == -1 ? std::string_view("no id") : std::string_view("id "));
            if (u.obiekt_ID != -1) {
                bledy << u.obiekt_ID;
            }
            // The last branch is the fallback that serves Brak_ID, so a kind added to the labels
            // above needs a branch of its own here.
            bledy << ") not loaded: "
                  << (u.rodzaj == Rodzaj::Powtorzony_ID    ? "its id is taken by an earlier entry"
                      : u.rodzaj == Rodzaj::Tablica_pelna  ? "the table is full"
                      : u.rodzaj == Rodzaj::Nieznana_klasa ? "no object of its class can be made"
                                                           : "it has no id");
            break;
        case Rodzaj::Brak_definicji:
            bledy << "no definition of ";
            Pisz_obiekt(bledy, tablica, u);
            bledy << ": the file ends before it";
            break;
        case Rodzaj::Linie_pominiete:
            Pisz_linie(bledy, u.ile);
            bledy << " skipped in the definition of ";
            Pisz_obiekt(bledy, tablica, u);
            break;
        case Rodzaj::Linie_poza_definicja:
            Pisz_linie(bledy, u.ile);
            // With entry number 0 there is no entry to name, so the wording stays general.
            if (u.wpis != 0) {
                bledy << " skipped before the definition of ";
                Pisz_obiekt(bledy, tablica, u);
            } else {
                bledy << " skipped outside the definitions";
            }
            break;
        case Rodzaj::Brak_konca:
            bledy << "the definition of ";
            Pisz_obiekt(bledy, tablica, u);
            bledy << " has no end line";
            break;
        case Rodzaj::Brak_wartosci:
            bledy << "values missing in the definition of ";
            Pisz_obiekt(bledy, tablica, u);
            break;
        case Rodzaj::Powiazanie_do_niczego:
        case Rodzaj::Powiazanie_innej_klasy:
        case Rodzaj::Powiazanie_bez_pary:
            bledy << "link of ";
            Pisz_obiekt(bledy, tablica, u);
            // For the link kinds `ile` carries the id that the link pointed to, not a count as it
            // does for the skipped lines.
            bledy << " to id " << u.ile << " dropped: "
                  << (u.rodzaj == Rodzaj::Powiazanie_do_niczego    ? "no object has that id"
                      : u.rodzaj == Rodzaj::Powiazanie_innej_klasy ? "that object is of another class"
                                                                   : "that object does not link back");
            break;
        case Rodzaj::ILE:
            break;
    }
    bledy << std::endl;
}

}  // namespace

int Wczytaj_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik) {
    if (tablica.Odczytaj(plik) != 1) {
        Naglowek_bledu(tablica, program, plik) << "nothing loaded" << std::endl;
        return 0;
    }
    const Ustalenia_odczytu& ustalenia = tablica.Podaj_ustalenia();
    // Podaj_ile bounds the findings that can be fetched one by one, Podaj_razem gives their total.
    // With 12 to fetch and 15 in total, ten are written and then "... and 5 more"; with 4 and 6,
    // four are written and then "... and 2 more".
    const std::int16_t pokazane =
        ustalenia.Podaj_ile() < POKAZANE_USTALENIA ? ustalenia.Podaj_ile() : POKAZANE_USTALENIA;
    for (std::int16_t i = 0; i < pokazane; ++i) {
        Pisz_ustalenie(tablica, program, plik, *ustalenia.Podaj(i));
    }
    if (ustalenia.Podaj_razem() > pokazane) {
        Naglowek(program, plik) << "... and " << ustalenia.Podaj_razem() - pokazane << " more" << std::endl;
    }
    const std::int32_t wpisy = tablica.Podaj_wpisy_pliku();
    const std::int32_t umieszczone = tablica.Podaj_umieszczone();
    const std::int32_t porzucone = tablica.Podaj_porzucone_powiazania();
    // Either part can stand alone, and the "; " appears only between the two. The plural follows
    // the entries in the file, not those placed: "0 of 1 entry loaded".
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
