#include "trwalosc/Tekst_do_zapisu.h"

#include <cstdlib>
#include <cstring>

namespace {

// The first room: enough for the text of a whole library of a hundred objects.
constexpr std::size_t POCZATKOWY = 8192;

}  // namespace

Tekst_do_zapisu::~Tekst_do_zapisu() { std::free(pbase()); }

bool Tekst_do_zapisu::Powieksz(std::size_t wiecej) {
    const std::size_t dlugosc = Dlugosc();
    const auto pojemnosc = static_cast<std::size_t>(epptr() - pbase());
    if (wiecej > SIZE_MAX - dlugosc) {
        return false;
    }
    std::size_t nowa = pojemnosc > 0 ? pojemnosc : POCZATKOWY;
    while (nowa < dlugosc + wiecej) {
        nowa = nowa <= SIZE_MAX / 2 ? nowa * 2 : dlugosc + wiecej;
    }
    char* miejsce = static_cast<char*>(std::realloc(pbase(), nowa));
    if (miejsce == nullptr) {
        return false;
    }
    setp(miejsce, miejsce + nowa);
    Przesun(dlugosc);
    return true;
}

std::string_view Tekst_do_zapisu::Wiersz() const {
    const char* koniec = pptr();
    const char* poczatek = koniec;
    while (poczatek != pbase() && poczatek[-1] != '\n') {
        --poczatek;
    }
    return {poczatek, static_cast<std::size_t>(koniec - poczatek)};
}

void Tekst_do_zapisu::Przesun_dlugo(std::size_t n) {
    // pbump takes an int: a text beyond its range moves in steps.
    while (n > static_cast<std::size_t>(INT_MAX)) {
        pbump(INT_MAX);
        n -= static_cast<std::size_t>(INT_MAX);
    }
    pbump(static_cast<int>(n));
}

Tekst_do_zapisu::int_type Tekst_do_zapisu::overflow(int_type znak) {
    if (traits_type::eq_int_type(znak, traits_type::eof())) {
        return traits_type::not_eof(znak);
    }
    if (pptr() == epptr() && !Powieksz(1)) {
        return traits_type::eof();
    }
    *pptr() = traits_type::to_char_type(znak);
    Przesun(1);
    return znak;
}

std::streamsize Tekst_do_zapisu::xsputn(const char* znaki, std::streamsize ile) {
    if (ile <= 0) {
        return 0;
    }
    const auto n = static_cast<std::size_t>(ile);
    if (static_cast<std::size_t>(epptr() - pptr()) < n && !Powieksz(n)) {
        return 0;
    }
    std::memcpy(pptr(), znaki, n);
    Przesun(n);
    return ile;
}
