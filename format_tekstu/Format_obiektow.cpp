#include "format_tekstu/Format_obiektow.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <string_view>

#include "konsola/Wiersz.h"
#include "trwalosc/Tekst_do_zapisu.h"

// Writing works on the stream; reading is in Odczyt_linii.cpp, Odczyt_wartosci.cpp and
// Pomijanie.cpp.
namespace {

// White space of the file: the six white-space characters of the "C" locale, whatever locale the
// program has chosen, so that a file reads the same everywhere (and no library call is made per
// character).
bool Bialy(int znak) { return znak == ' ' || (znak >= '\t' && znak <= '\r'); }

}  // namespace

void Format_obiektow::Zachowaj(std::ostream& plik_wy) {
    Zachowaj_poczatek_def(plik_wy);
    Zachowaj_nazwe_klasy(plik_wy);
    Zachowaj_atrybuty(plik_wy);
    Zachowaj_powiazania(plik_wy);
    Zachowaj_koniec_def(plik_wy);
}

void Format_obiektow::Zachowaj_powiazania(std::ostream&) {}
void Format_obiektow::Zachowaj_nazwe_klasy(std::ostream&) {}
void Format_obiektow::Zachowaj_atrybuty(std::ostream&) {}

void Format_obiektow::Odtworz(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    Odtworz_poczatek_def(plik_we);
    Pomin_nazwe_klasy(plik_we);
    Odtworz_atrybuty(plik_we);
    Odtworz_powiazania(plik_we, tablica_obiektow);
    Odtworz_koniec_def(plik_we);
}

void Format_obiektow::Odtworz_powiazania(std::istream&, Tablica_obiektow*) {}
void Format_obiektow::Odtworz_atrybuty(std::istream&) {}
void Format_obiektow::Nadaj_obiekt(void*) {}

namespace {

// A piece of a line, copied into its place.
char* Dopisz(char* cel, std::string_view kawalek) { return std::copy(kawalek.begin(), kawalek.end(), cel); }

// Writes the pieces (up to four: a tag's "<", its name, its ">" and a value) one after the other
// and, when `wiersz`, the end of line: a newline and a flush of the stream, as std::endl gives
// them. Into the text of a save in memory, on a stream that is good, tied to no other and not
// flushed at every insertion, the line goes straight into the text's room (a flush of that text
// does nothing). Elsewhere pieces that fit in a line of 2 * DL_NAZWY characters go into the stream
// in one piece (konsola::Wstaw), longer ones one by one.
void Pisz(std::ostream& plik_wy, bool wiersz, std::string_view a, std::string_view b = {}, std::string_view c = {},
          std::string_view d = {}) {
    const std::size_t dlugosc = a.size() + b.size() + c.size() + d.size() + (wiersz ? 1 : 0);
    char tekst[2 * Format_obiektow::DL_NAZWY];
    char* cel = tekst;
    Tekst_do_zapisu* zapis = Tekst_do_zapisu::Z_bufora(plik_wy.rdbuf());
    if (zapis != nullptr && plik_wy.good() && plik_wy.tie() == nullptr && (plik_wy.flags() & std::ios_base::unitbuf) == 0) {
        cel = zapis->Miejsce_na(dlugosc);
    } else if (dlugosc > sizeof tekst) {
        cel = nullptr;
    }
    if (cel == nullptr) {
        for (const std::string_view kawalek : {a, b, c, d}) {
            plik_wy.write(kawalek.data(), static_cast<std::streamsize>(kawalek.size()));
        }
        if (wiersz) {
            plik_wy << std::endl;
        }
        return;
    }
    char* koniec = Dopisz(Dopisz(Dopisz(Dopisz(cel, a), b), c), d);
    if (wiersz) {
        *koniec = '\n';
    }
    if (cel != tekst) {
        zapis->Dopisane(dlugosc);
        return;
    }
    konsola::Wstaw(plik_wy, tekst, dlugosc, wiersz);
}

}  // namespace

void Format_obiektow::Pisz_etykiete(std::ostream& plik_wy, std::string_view etykieta) {
    Pisz(plik_wy, false, "<", etykieta, ">");
}

void Format_obiektow::Zachowaj_nazwe(std::ostream& plik_wy, const char* nazwa) { Pisz(plik_wy, true, Kawalek(nazwa)); }

void Format_obiektow::Zachowaj_slowo(std::ostream& plik_wy, const char* slowo) {
    const std::string_view tekst = Kawalek(slowo);
    Pisz(plik_wy, true, tekst);
    if (tekst.empty() || std::any_of(tekst.begin(), tekst.end(), Bialy)) {
        plik_wy.setstate(std::ios_base::failbit);
    }
}

void Format_obiektow::Pisz_naglowek(std::ostream& plik_wy, std::string_view etykieta, std::string_view nazwa) {
    Pisz(plik_wy, true, "<", etykieta, ">", nazwa);
}

namespace {

// Room for a 16-bit number in decimal.
using Cyfry = char[8];

// The number in decimal in `cyfry`, as a piece of a line.
std::string_view Dziesietnie(std::int16_t liczba, Cyfry& cyfry) {
    const auto wynik = std::to_chars(cyfry, cyfry + sizeof cyfry, liczba);
    return {cyfry, static_cast<std::size_t>(wynik.ptr - cyfry)};
}

}  // namespace

void Format_obiektow::Pisz_naglowek_liczby(std::ostream& plik_wy, std::string_view etykieta, std::int16_t liczba) {
    Cyfry cyfry;
    Pisz(plik_wy, true, "<", etykieta, ">", Dziesietnie(liczba, cyfry));
}

void Format_obiektow::Zachowaj_ID(std::ostream& plik_wy, std::int16_t obiekt_ID) {
    Cyfry cyfry;
    Pisz(plik_wy, true, "<", "id", ">", Dziesietnie(obiekt_ID, cyfry));
}

void Format_obiektow::Zachowaj_pierwsza_liczbe(std::ostream& plik_wy, std::int16_t liczba) {
    Cyfry cyfry;
    Pisz(plik_wy, true, "<", Dziesietnie(liczba, cyfry));
}

void Format_obiektow::Zachowaj_poczatek_def(std::ostream& plik_wy) { Pisz(plik_wy, true, "<", "Definicja_obiektu", ">"); }

void Format_obiektow::Zachowaj_koniec_def(std::ostream& plik_wy) { Pisz(plik_wy, true, "<", "\\Definicja_obiektu", ">"); }

std::ostream& operator<<(std::ostream& a, const Format_obiektow&) { return a; }
