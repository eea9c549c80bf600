#include "konsola/Wiersz.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <streambuf>

#include "konsola/Bufor_konsoli.h"
#include "konsola/Tekst_konsoli.h"
#include "trwalosc/Bufor_z_miejscem.h"

namespace konsola {

namespace {

// True when the stream formats a text or a number exactly as the plain characters of it.
bool Bez_formatowania(const std::ostream& a) {
    return a.width() == 0 && (a.flags() & ~std::ios_base::skipws) == std::ios_base::dec;
}

// The label, the value (a text of `dlugosc_wartosci` characters ended by a zero, its control
// bytes shown as '?') and the newline as one line, written in one piece (Pisz_w_miejscu: straight
// into the room of a console buffer that has it); false (nothing printed) when the stream would
// format them or the line is too long to be put together in one piece.
bool Wstaw_wiersz(std::ostream& a, std::string_view etykieta, const char* wartosc, std::size_t dlugosc_wartosci) {
    if (!Bez_formatowania(a)) {
        return false;
    }
    // The most the line takes: a control character shows as one '?', which may be fewer.
    const std::size_t dlugosc = etykieta.size() + dlugosc_wartosci + 1;
    return Pisz_w_miejscu<Bufor_konsoli>(a, dlugosc, true, [&](char* cel) {
        char* koniec = Kopiuj_na_konsole(std::copy(etykieta.begin(), etykieta.end(), cel), wartosc);
        *koniec = '\n';
        return koniec + 1;
    });
}

}  // namespace

void Wypisz_wiersz(std::ostream& a, std::string_view etykieta, const char* wartosc) {
    const char* tekst = wartosc != nullptr ? wartosc : "";
    if (!Wstaw_wiersz(a, etykieta, tekst, std::char_traits<char>::length(tekst))) {
        a << etykieta << Tekst_konsoli(wartosc) << std::endl;
    }
}

void Wypisz_wiersz(std::ostream& a, std::string_view etykieta, std::int16_t liczba) {
    char cyfry[8];
    const auto wynik = std::to_chars(cyfry, cyfry + sizeof cyfry - 1, liczba);
    *wynik.ptr = '\0';
    if (!Wstaw_wiersz(a, etykieta, cyfry, static_cast<std::size_t>(wynik.ptr - cyfry))) {
        a << etykieta << liczba << std::endl;
    }
}

}  // namespace konsola
