// The writing side of the formats: the steps of a definition as the base writes it, the
// primitives that write tags, values, ids and the structural lines, and the checks that refuse
// what a reader would not take back as written (Odrzuc). Every line goes into the stream in one
// piece through the writers' one protocol (trwalosc/Bufor_z_miejscem.h), straight into the room
// of the text of a save where the stream allows it.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Bufor_z_miejscem.h"
#include "trwalosc/Tekst_do_zapisu.h"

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

namespace {

// White space of the file: the six white-space characters of the "C" locale, whatever locale the
// program has chosen, as the readers take them.
bool Bialy(char znak) { return znak == ' ' || (znak >= '\t' && znak <= '\r'); }

// A piece of a line, copied into its place.
char* Dopisz(char* cel, std::string_view kawalek) { return std::copy(kawalek.begin(), kawalek.end(), cel); }

// The pieces and, when `wiersz`, a newline, copied one after the other from cel on; one past the
// last character.
[[gnu::always_inline]] inline char* Zloz(char* cel, bool wiersz, std::string_view a, std::string_view b,
                                         std::string_view c, std::string_view d) {
    char* koniec = Dopisz(Dopisz(Dopisz(Dopisz(cel, a), b), c), d);
    if (wiersz) {
        *koniec++ = '\n';
    }
    return koniec;
}

// Pisz when the line does not go straight into the room of the text of a save: put together in
// one piece (Pisz_przez_tablice), or, when it is too long for that, piece by piece through the
// stream. Kept out of line, as it is rarely taken.
[[gnu::noinline]] void Pisz_inaczej(std::ostream& plik_wy, bool wiersz, std::string_view a, std::string_view b,
                                    std::string_view c, std::string_view d) {
    const std::size_t dlugosc = a.size() + b.size() + c.size() + d.size() + (wiersz ? 1 : 0);
    if (Pisz_przez_tablice(plik_wy, dlugosc, wiersz, [&](char* cel) { return Zloz(cel, wiersz, a, b, c, d); })) {
        return;
    }
    for (const std::string_view kawalek : {a, b, c, d}) {
        plik_wy.write(kawalek.data(), static_cast<std::streamsize>(kawalek.size()));
    }
    if (wiersz) {
        plik_wy << std::endl;
    }
}

// Writes the pieces (up to four: a tag's "<", its name, its ">" and a value) one after the other
// and, when `wiersz`, the end of line: a newline and a flush of the stream, as std::endl gives
// them. The line goes into the stream in one piece, straight into the room of the text of a save
// that the stream writes into when the stream may be passed by (Bufor_wprost; a flush of that
// text does nothing); a line too long to be put together in one piece goes in piece by piece.
// Inlined into each writer, so that the pieces it gives as literals are copied at a known length.
[[gnu::always_inline]] inline void Pisz(std::ostream& plik_wy, bool wiersz, std::string_view a, std::string_view b = {},
                                        std::string_view c = {}, std::string_view d = {}) {
    const std::size_t dlugosc = a.size() + b.size() + c.size() + d.size() + (wiersz ? 1 : 0);
    if (Tekst_do_zapisu* zapis = Bufor_wprost<Tekst_do_zapisu>(plik_wy)) {
        if (char* cel = zapis->Miejsce_na(dlugosc)) {
            Dopisane_wprost(plik_wy, *zapis, cel, Zloz(cel, wiersz, a, b, c, d), wiersz);
            return;
        }
    }
    Pisz_inaczej(plik_wy, wiersz, a, b, c, d);
}

}  // namespace

void Format_obiektow::Pisz_etykiete(std::ostream& plik_wy, std::string_view etykieta) {
    Pisz(plik_wy, false, "<", etykieta, ">");
}

void Format_obiektow::Odrzuc(std::ostream& plik_wy, const char* powod) {
    if (Tekst_do_zapisu* zapis = Tekst_do_zapisu::Z_bufora(plik_wy.rdbuf())) {
        zapis->Odrzuc(powod);
    }
    plik_wy.setstate(std::ios_base::failbit);
}

bool Format_obiektow::Linia_struktury_w_wierszu(std::ostream& plik_wy, std::string_view tekst) {
    std::string_view poczatek;
    if (const Tekst_do_zapisu* zapis = Tekst_do_zapisu::Z_bufora(plik_wy.rdbuf())) {
        poczatek = zapis->Wiersz();
    }
    for (const std::string_view linia :
         {std::string_view("<Definicja_obiektu>"), std::string_view("<\\Definicja_obiektu>"),
          std::string_view("<\\Tablica_obiektow>")}) {
        if (linia.size() == poczatek.size() + tekst.size() && linia.substr(0, poczatek.size()) == poczatek &&
            linia.substr(poczatek.size()) == tekst) {
            return true;
        }
    }
    return false;
}

void Format_obiektow::Zachowaj_nazwe(std::ostream& plik_wy, const char* nazwa) {
    const std::string_view tekst = Kawalek(nazwa);
    if (!Czytelna_wartosc(tekst)) {
        Odrzuc(plik_wy, ZLA_WARTOSC);
    } else if (Linia_struktury(plik_wy, tekst)) {
        Odrzuc(plik_wy, LINIA_STRUKTURY);
    } else {
        Pisz(plik_wy, true, tekst);
    }
}

void Format_obiektow::Zachowaj_slowo(std::ostream& plik_wy, const char* slowo) {
    const std::string_view tekst = Kawalek(slowo);
    if (tekst.empty() || std::any_of(tekst.begin(), tekst.end(), Bialy)) {
        Odrzuc(plik_wy, ZLE_SLOWO);
    } else if (Linia_struktury(plik_wy, tekst)) {
        Odrzuc(plik_wy, LINIA_STRUKTURY);
    } else {
        Pisz(plik_wy, true, tekst);
    }
}

void Format_obiektow::Pisz_naglowek(std::ostream& plik_wy, std::string_view etykieta, std::string_view nazwa) {
    Pisz(plik_wy, true, "<", etykieta, ">", nazwa);
}

namespace {

// Room for a 16-bit number in decimal.
using Cyfry = char[8];

// The most characters a 16-bit number takes in decimal ("-32768").
constexpr std::size_t DL_LICZBY = 6;

// Writes the number in decimal from `cel` on (at most DL_LICZBY characters) and returns the end
// of what it wrote. Written here, inline, as ids and counts are small: a digit costs one step.
inline char* Pisz_cyfry(char* cel, std::int16_t liczba) {
    const int wartosc = liczba;
    if (wartosc < 0) {
        *cel++ = '-';
    }
    auto reszta = static_cast<unsigned>(wartosc < 0 ? -wartosc : wartosc);
    char odwrotnie[DL_LICZBY];
    std::size_t n = 0;
    do {
        odwrotnie[n++] = static_cast<char>('0' + reszta % 10);
        reszta /= 10;
    } while (reszta != 0);
    while (n > 0) {
        *cel++ = odwrotnie[--n];
    }
    return cel;
}

// The number in decimal in `cyfry`, as a piece of a line.
std::string_view Dziesietnie(std::int16_t liczba, Cyfry& cyfry) {
    return {cyfry, static_cast<std::size_t>(Pisz_cyfry(cyfry, liczba) - cyfry)};
}

// Writes the pieces a, b and c, the number in decimal and the end of line, as Pisz writes a line.
// The digits go straight into their place in the line: the room asked for is that of the longest
// number, and only the characters written are added.
[[gnu::always_inline]] inline void Pisz_wiersz_liczby(std::ostream& plik_wy, std::string_view a, std::string_view b,
                                                      std::string_view c, std::int16_t liczba) {
    const std::size_t dlugosc = a.size() + b.size() + c.size() + DL_LICZBY + 1;
    if (Tekst_do_zapisu* zapis = Bufor_wprost<Tekst_do_zapisu>(plik_wy)) {
        if (char* cel = zapis->Miejsce_na(dlugosc)) {
            char* const cyfry = Zloz(cel, false, a, b, c, {});
            char* koniec = Pisz_cyfry(cyfry, liczba);
            *koniec++ = '\n';
            Dopisane_wprost(plik_wy, *zapis, cel, koniec, true);
            return;
        }
    }
    Cyfry cyfry;
    Pisz_inaczej(plik_wy, true, a, b, c, Dziesietnie(liczba, cyfry));
}

}  // namespace

void Format_obiektow::Pisz_naglowek_liczby(std::ostream& plik_wy, std::string_view etykieta, std::int16_t liczba) {
    Pisz_wiersz_liczby(plik_wy, "<", etykieta, ">", liczba);
}

void Format_obiektow::Zachowaj_ID(std::ostream& plik_wy, std::int16_t obiekt_ID) {
    Pisz_wiersz_liczby(plik_wy, "<", "id", ">", obiekt_ID);
}

void Format_obiektow::Zachowaj_pierwsza_liczbe(std::ostream& plik_wy, std::int16_t liczba) {
    Pisz_wiersz_liczby(plik_wy, "<", {}, {}, liczba);
}

void Format_obiektow::Zachowaj_poczatek_def(std::ostream& plik_wy) {
    Pisz(plik_wy, true, "<", "Definicja_obiektu", ">");
}

void Format_obiektow::Zachowaj_koniec_def(std::ostream& plik_wy) {
    Pisz(plik_wy, true, "<", "\\Definicja_obiektu", ">");
}

void Format_obiektow::Zachowaj_koniec_tablicy_obiektow(std::ostream& plik_wy) {
    Pisz(plik_wy, true, "<", "\\Tablica_obiektow", ">");
}
