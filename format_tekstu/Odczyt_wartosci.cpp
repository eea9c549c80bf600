// The reading primitives of attribute values: numbers (an attribute number as the stream's
// formatted input reads it, a number value after a tag) and words. Each is written once, on a
// view of the text (Czytanie.h), and run on any input through Na_widoku.
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <string_view>

#include "format_tekstu/Czytanie.h"
#include "format_tekstu/Format_obiektow.h"

namespace czytanie {

namespace {

// From position `od` on: the position of the first character that is not white space, and of
// the first that is (the text's length when there is none).
std::size_t Po_bialych(std::string_view tekst, std::size_t od) {
    while (od < tekst.size() && Bialy(tekst[od])) {
        ++od;
    }
    return od;
}
std::size_t Do_bialego(std::string_view tekst, std::size_t od) {
    while (od < tekst.size() && !Bialy(tekst[od])) {
        ++od;
    }
    return od;
}

bool Cyfra(char znak) { return znak >= '0' && znak <= '9'; }

}  // namespace

std::int16_t Liczba_z(std::string_view tekst) {
    std::size_t i = Po_bialych(tekst, 0);
    const bool ujemna = i < tekst.size() && tekst[i] == '-';
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        ++i;
    }
    long wartosc = 0;
    for (; i < tekst.size() && Cyfra(tekst[i]); ++i) {
        if (wartosc <= INT16_MAX + 1L) {
            wartosc = wartosc * 10 + (tekst[i] - '0');
        }
    }
    if (ujemna) {
        wartosc = -wartosc;
    }
    if (wartosc > INT16_MAX) {
        return INT16_MAX;
    }
    if (wartosc < INT16_MIN) {
        return INT16_MIN;
    }
    return static_cast<std::int16_t>(wartosc);
}

bool Liczba(std::string_view& tekst, std::int16_t& wartosc) {
    // White space is skipped, then an optional sign and every digit that follows are consumed.
    // Digits are needed, and a value within 16 bits.
    std::size_t i = Po_bialych(tekst, 0);
    if (i == tekst.size()) {
        tekst.remove_prefix(i);
        return false;
    }
    const bool ujemna = tekst[i] == '-';
    if (ujemna || tekst[i] == '+') {
        ++i;
    }
    const std::size_t cyfry = i;
    long liczba = 0;
    for (; i < tekst.size() && Cyfra(tekst[i]); ++i) {
        if (liczba <= INT16_MAX + 1L) {
            liczba =
                liczba * 10 + (tekst[i] - '0');  // held just above the range: every later digit is read all the same
        }
    }
    tekst.remove_prefix(i);
    if (ujemna) {
        liczba = -liczba;
    }
    if (i == cyfry || liczba < INT16_MIN || liczba > INT16_MAX) {
        return false;
    }
    wartosc = static_cast<std::int16_t>(liczba);
    return true;
}

bool Slowo(std::string_view& tekst, char* slowo, std::size_t rozmiar) {
    const std::size_t poczatek = Po_bialych(tekst, 0);
    const std::size_t koniec = Do_bialego(tekst, poczatek);
    const std::size_t dlugosc = std::min(koniec - poczatek, rozmiar - 1);
    if (dlugosc > 0) {
        std::memcpy(slowo, tekst.data() + poczatek, dlugosc);
    }
    slowo[dlugosc] = '\0';
    tekst.remove_prefix(koniec);
    return koniec > poczatek;
}

}  // namespace czytanie

std::int16_t Format_obiektow::Na_liczbe(const char* tekst) {
    return tekst != nullptr ? czytanie::Liczba_z(tekst) : std::int16_t{0};
}

std::int16_t Format_obiektow::Odtworz_liczbe_z_nazwy(std::istream& plik_we) {
    std::int16_t liczba = 0;
    czytanie::Na_widoku(plik_we, [&](std::string_view& tekst, Tekst_w_pamieci& w_tekscie) {
        const bool koniec = tekst.empty();
        liczba = czytanie::Liczba_z(czytanie::Wartosc(tekst, w_tekscie));
        return !koniec;
    });
    return liczba;
}

bool Format_obiektow::Odtworz_liczbe(std::istream& plik_we, std::int16_t& wartosc) {
    // As the stream's formatted input of a decimal integer reads it: a stream that is not good
    // reads nothing (its fail and end flags are cleared, so that it stays readable; a broken
    // stream stays broken, so that the load can report it), and the stream it is tied to is
    // flushed.
    if (!plik_we.good()) {
        plik_we.clear(plik_we.rdstate() & std::ios_base::badbit);
        return false;
    }
    if (std::ostream* powiazany = plik_we.tie()) {
        powiazany->flush();
    }
    bool wynik = false;
    czytanie::Na_widoku(plik_we, [&](std::string_view& tekst) { return wynik = czytanie::Liczba(tekst, wartosc); });
    return wynik;
}

void Format_obiektow::Odtworz_slowo(std::istream& plik_we, char* tekst, std::size_t rozmiar) {
    if (tekst == nullptr || rozmiar == 0) {
        return;
    }
    czytanie::Na_widoku(plik_we, [&](std::string_view& reszta) { return czytanie::Slowo(reszta, tekst, rozmiar); });
}
