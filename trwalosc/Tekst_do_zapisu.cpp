/*
 * Gathers written characters in one growing block: both write paths get their room first and move
 * the put pointer through Dopisane afterwards, so a refused request leaves the text as it was.
 */
#include "trwalosc/Tekst_do_zapisu.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

// The first room: enough for the text of a whole library of a hundred objects.
constexpr std::size_t POCZATKOWY = 8192;

}  // namespace

bool Tekst_do_zapisu::Zrob_miejsce(std::size_t wiecej) { return Powieksz_blok(blok, wiecej, POCZATKOWY); }

std::string_view Tekst_do_zapisu::Wiersz() const {
    const char* koniec = pptr();
    const char* poczatek = koniec;
    // The test against pbase() comes first, so nothing before the block is read. "ab\ncd" gives
    // "cd"; a text ending in '\n' gives an empty view.
    while (poczatek != pbase() && poczatek[-1] != '\n') {
        --poczatek;
    }
    return {poczatek, static_cast<std::size_t>(koniec - poczatek)};
}

Tekst_do_zapisu::int_type Tekst_do_zapisu::overflow(int_type znak) {
    // An eof carries no character: nothing is stored, and not_eof gives an answer that does not
    // read as failure.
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
