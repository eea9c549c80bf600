#include "trwalosc/Bufor_z_miejscem.h"

bool Bufor_z_miejscem::Zrob_miejsce(std::size_t) { return false; }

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
