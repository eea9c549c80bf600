#include "trwalosc/Tekst_do_zapisu.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

// The first room: enough for the text of a whole library of a hundred objects.
constexpr std::size_t POCZATKOWY = 8192;

}  // namespace

Tekst_do_zapisu::~Tekst_do_zapisu() { delete[] pbase(); }

bool Tekst_do_zapisu::Zrob_miejsce(std::size_t wiecej) {
    const std::size_t dlugosc = Dlugosc();
    const auto pojemnosc = static_cast<std::size_t>(epptr() - pbase());
    if (wiecej > SIZE_MAX - dlugosc) {
        return false;
    }
    std::size_t nowa = pojemnosc > 0 ? pojemnosc : POCZATKOWY;
    while (nowa < dlugosc + wiecej) {
        nowa = nowa <= SIZE_MAX / 2 ? nowa * 2 : dlugosc + wiecej;
    }
    // The room is allocated the way the framework allocates every buffer (new without throwing),
    // so that a failure of it can be made and tested like any other.
    char* miejsce = new (std::nothrow) char[nowa];
    if (miejsce == nullptr) {
        return false;
    }
    if (dlugosc > 0) {
        std::memcpy(miejsce, pbase(), dlugosc);
    }
    delete[] pbase();
    setp(miejsce, miejsce + nowa);
    Dopisane(dlugosc);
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

Tekst_do_zapisu::int_type Tekst_do_zapisu::overflow(int_type znak) {
    if (traits_type::eq_int_type(znak, traits_type::eof())) {
        return traits_type::not_eof(znak);
    }
    if (pptr() == epptr() && !Zrob_miejsce(1)) {
        return traits_type::eof();
    }
    *pptr() = traits_type::to_char_type(znak);
    Dopisane(1);
    return znak;
}

std::streamsize Tekst_do_zapisu::xsputn(const char* znaki, std::streamsize ile) {
    if (ile <= 0) {
        return 0;
    }
    const auto n = static_cast<std::size_t>(ile);
    char* miejsce = Miejsce_na(n);
    if (miejsce == nullptr) {
        return 0;
    }
    std::memcpy(miejsce, znaki, n);
    Dopisane(n);
    return ile;
}
