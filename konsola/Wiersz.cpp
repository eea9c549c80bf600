#include "konsola/Wiersz.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <streambuf>

#include "konsola/Bufor_konsoli.h"
#include "konsola/Tekst_konsoli.h"

namespace konsola {

void Wstaw(std::ostream& a, const char* tekst, std::size_t dlugosc, bool koniec_wiersza) {
    const auto ile = static_cast<std::streamsize>(dlugosc);
    if (!a.good() || a.tie() != nullptr || (a.flags() & std::ios_base::unitbuf) != 0) {
        a.write(tekst, ile);
        if (koniec_wiersza) {
            a.flush();
        }
        return;
    }
    std::streambuf* bufor = a.rdbuf();
    if (bufor->sputn(tekst, ile) != ile) {
        // As a write that failed and the flush after it, on a stream that has gone bad.
        a.setstate(std::ios_base::badbit | (koniec_wiersza ? std::ios_base::failbit : std::ios_base::goodbit));
        return;
    }
    if (koniec_wiersza && bufor->pubsync() == -1) {
        a.setstate(std::ios_base::badbit);
    }
}

namespace {

// The longest line printed in one piece; a longer one takes the insertions.
constexpr std::size_t DL_WIERSZA = 256;

// True when the stream formats a text or a number exactly as the plain characters of it.
bool Bez_formatowania(const std::ostream& a) {
    return a.width() == 0 && (a.flags() & ~std::ios_base::skipws) == std::ios_base::dec;
}

// The label, the value (a text of `dlugosc_wartosci` characters ended by a zero, its control
// bytes shown as '?') and the newline as one line; false (nothing printed) when the stream would
// format them or the line does not fit. On a console buffer with room for it, behind a stream
// that is good, tied to no other and not flushed at every insertion, the line goes straight into
// the buffer's room and is flushed from there.
bool Wstaw_wiersz(std::ostream& a, std::string_view etykieta, const char* wartosc, std::size_t dlugosc_wartosci) {
    const std::size_t dlugosc = etykieta.size() + dlugosc_wartosci + 1;
    if (!Bez_formatowania(a) || dlugosc > DL_WIERSZA) {
        return false;
    }
    char wiersz[DL_WIERSZA];
    char* cel = wiersz;
    Bufor_konsoli* konsola = Bufor_konsoli::Z_bufora(a.rdbuf());
    if (konsola != nullptr && a.good() && a.tie() == nullptr && (a.flags() & std::ios_base::unitbuf) == 0) {
        if (char* miejsce = konsola->Miejsce_na(dlugosc)) {
            cel = miejsce;
        }
    }
    char* koniec = Kopiuj_na_konsole(std::copy(etykieta.begin(), etykieta.end(), cel), wartosc);
    *koniec = '\n';
    const auto wypisane = static_cast<std::size_t>(koniec + 1 - cel);  // a control character shows as one '?'
    if (cel == wiersz) {
        Wstaw(a, wiersz, wypisane, true);
    } else {
        konsola->Dopisane(wypisane);
        if (konsola->pubsync() == -1) {
            a.setstate(std::ios_base::badbit);
        }
    }
    return true;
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
