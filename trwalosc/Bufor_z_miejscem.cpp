/*
 * Grows a put area held on the heap and writes finished text around or through a stream.
 * Powieksz_blok copies the held characters to a larger block and restores the put position through
 * Dopisane, which leaves counts above INT_MAX to Dopisane_dlugo.
 */
#include "trwalosc/Bufor_z_miejscem.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

bool Bufor_z_miejscem::Zrob_miejsce(std::size_t) { return false; }

bool Bufor_z_miejscem::Powieksz_blok(std::unique_ptr<char[]>& blok, std::size_t n, std::size_t najmniej) {
    const auto dlugosc = static_cast<std::size_t>(pptr() - pbase());
    const auto pojemnosc = static_cast<std::size_t>(epptr() - pbase());
    // Without this check dlugosc + n below could wrap round to a small size.
    if (n > SIZE_MAX - dlugosc) {
        return false;
    }
    std::size_t nowa = pojemnosc <= SIZE_MAX / 2 ? 2 * pojemnosc : SIZE_MAX;
    // With 100 characters held in a block of 128, n = 200 and najmniej = 64, the candidates are
    // 256, 300 and 64, so 300 are allocated.
    nowa = std::max({nowa, dlugosc + n, najmniej});
    std::unique_ptr<char[]> nowy(new (std::nothrow) char[nowa]);
    if (nowy == nullptr) {
        return false;
    }
    if (dlugosc > 0) {
        std::memcpy(nowy.get(), pbase(), dlugosc);
    }
    // This frees the old block, so the copy comes first; setp then puts the position back at the
    // start, so Dopisane must follow it.
    blok = std::move(nowy);
    setp(blok.get(), blok.get() + nowa);
    Dopisane(dlugosc);
    return true;
}

void Bufor_z_miejscem::Dopisane_dlugo(std::size_t n) {
    // pbump takes an int: a count beyond its range moves in steps.
    while (n > static_cast<std::size_t>(INT_MAX)) {
        pbump(INT_MAX);
        n -= static_cast<std::size_t>(INT_MAX);
    }
    pbump(static_cast<int>(n));
}

void Wstaw(std::ostream& a, const char* tekst, std::size_t dlugosc, bool koniec_wiersza) {
    const auto ile = static_cast<std::streamsize>(dlugosc);
    if (!Mozna_pominac(a)) {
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
