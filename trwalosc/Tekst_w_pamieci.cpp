/*
 * Holds a text in one block that is first filled through the put area and then read through the
 * get area, which Czytaj_od_poczatku lays over the characters written. Positions are offsets from
 * eback(), which stays at the start of the block even while a window is set, so they mean the same
 * with and without one. A window only moves the read position and the end that readers see;
 * dlugosc keeps the real length for taking it off again.
 */
#include "trwalosc/Tekst_w_pamieci.h"

#include <cstring>
#include <new>

void Tekst_w_pamieci::Oproznij() {
    // Both areas are dropped before the block is released, so no stream pointer is left into freed
    // memory.
    setg(nullptr, nullptr, nullptr);
    setp(nullptr, nullptr);
    tekst.reset();
    dlugosc = 0;
    poczatek_granic = 0;
    w_granicach = false;
    brak = false;
    pominiete_linie = 0;
    pominiete_od = 0;
    policzona_pozycja = 0;
    policzona_linia = 1;
}

void Tekst_w_pamieci::Czytaj_od_poczatku() {
    dlugosc = static_cast<std::size_t>(pptr() - pbase());
    setg(pbase(), pbase(), pbase() + dlugosc);
    poczatek_granic = 0;
    w_granicach = false;
    brak = false;
    policzona_pozycja = 0;
    policzona_linia = 1;
}

bool Tekst_w_pamieci::Zrob_miejsce(std::size_t n) {
    // Taken as offsets before the block grows, because the old pointers may not belong to the new
    // block; a buffer with no get area yet keeps none.
    const auto czytane = static_cast<std::size_t>(gptr() - eback());
    const auto koniec = static_cast<std::size_t>(egptr() - eback());
    const bool czytany = eback() != nullptr;
    if (!Powieksz_blok(tekst, n, 0)) {
        return false;
    }
    if (czytany) {
        setg(tekst.get(), tekst.get() + czytane, tekst.get() + koniec);
    }
    return true;
}

bool Tekst_w_pamieci::Wczytaj(std::streambuf& bufor) {
    // The room doubles as the text grows, so the buffer is read in as few steps as its size
    // needs; each step asks the buffer for as much as the room has left.
    Oproznij();
    for (;;) {
        char* miejsce = Miejsce_na(4096);  // the room is full here: it grows
        if (miejsce == nullptr) {
            Oproznij();
            return false;
        }
        const std::size_t wolne = Wolne();
        const auto n = bufor.sgetn(miejsce, static_cast<std::streamsize>(wolne));
        const std::size_t przeczytane = n > 0 ? static_cast<std::size_t>(n) : 0;
        Dopisane(przeczytane);
        // A short read counts as the end. A text that exactly fills the room needs one more pass,
        // which grows the room and reads 0.
        if (przeczytane < wolne) {
            break;
        }
    }
    Czytaj_od_poczatku();
    return true;
}

void Tekst_w_pamieci::Na_kopii(std::streambuf* bufor, void (*czytaj)(Tekst_w_pamieci&, void*), void* dane) {
    Tekst_w_pamieci kopia;
    const pos_type zla_pozycja(off_type(-1));
    // Asked before the copy is made, as Wczytaj consumes the buffer and the way back would be
    // lost.
    const pos_type pozycja =
        bufor != nullptr ? bufor->pubseekoff(0, std::ios_base::cur, std::ios_base::in) : zla_pozycja;
    if (pozycja == zla_pozycja || !kopia.Wczytaj(*bufor)) {
        if (bufor != nullptr && pozycja != zla_pozycja) {
            bufor->pubseekpos(pozycja, std::ios_base::in);
        }
        kopia.Oproznij();
        czytaj(kopia, dane);
        return;
    }
    czytaj(kopia, dane);
    // With the buffer at 100 and a reader that stopped at 30 in the copy, the buffer goes on from
    // 130.
    bufor->pubseekpos(pozycja + off_type(kopia.Pozycja()), std::ios_base::in);
}

void Tekst_w_pamieci::Nadaj_granice(std::size_t poczatek, std::size_t koniec) {
    // The end is limited first and the start then to that end: 60 to 80 in a text of 50 becomes an
    // empty window at 50.
    koniec = koniec < dlugosc ? koniec : dlugosc;
    poczatek = poczatek < koniec ? poczatek : koniec;
    setg(eback(), eback() + poczatek, eback() + koniec);
    poczatek_granic = poczatek;
    w_granicach = true;
}

void Tekst_w_pamieci::Zdejmij_granice() {
    // The read position stays where the window's reader left it.
    setg(eback(), gptr(), eback() + dlugosc);
    w_granicach = false;
}

void Tekst_w_pamieci::Przejdz_do(std::size_t pozycja) {
    const auto koniec = static_cast<std::size_t>(egptr() - eback());
    setg(eback(), eback() + (pozycja < koniec ? pozycja : koniec), egptr());
}

std::size_t Tekst_w_pamieci::Numer_linii(std::size_t pozycja) {
    if (pozycja > dlugosc) {
        pozycja = dlugosc;
    }
    if (pozycja < policzona_pozycja) {
        policzona_pozycja = 0;
        policzona_linia = 1;
    }
    const char* znak = eback() + policzona_pozycja;
    const char* const koniec = eback() + pozycja;
    while (znak < koniec) {
        const void* linia = std::memchr(znak, '\n', static_cast<std::size_t>(koniec - znak));
        if (linia == nullptr) {
            break;
        }
        ++policzona_linia;
        znak = static_cast<const char*>(linia) + 1;
    }
    policzona_pozycja = pozycja;
    return policzona_linia;
}

Tekst_w_pamieci::pos_type Tekst_w_pamieci::seekoff(off_type przesuniecie, std::ios_base::seekdir kierunek,
                                                   std::ios_base::openmode tryb) {
    const pos_type zla_pozycja(off_type(-1));
    // Reading must be asked for alone; the default of pubseekoff, both sides at once, is refused.
    if ((tryb & std::ios_base::in) == 0 || (tryb & std::ios_base::out) != 0) {
        return zla_pozycja;
    }
    const off_type dlugosc_okna = egptr() - eback();
    off_type od = 0;
    if (kierunek == std::ios_base::cur) {
        od = gptr() - eback();
    } else if (kierunek == std::ios_base::end) {
        od = dlugosc_okna;
    }
    // Compared before it is added, so that no offset can overflow.
    if (przesuniecie < -od || przesuniecie > dlugosc_okna - od) {
        return zla_pozycja;
    }
    const off_type cel = od + przesuniecie;
    setg(eback(), eback() + cel, egptr());
    return pos_type(cel);
}

Tekst_w_pamieci::pos_type Tekst_w_pamieci::seekpos(pos_type pozycja, std::ios_base::openmode tryb) {
    // A position of -1, the mark of a failed seek, falls below the start and is refused there.
    return seekoff(off_type(pozycja), std::ios_base::beg, tryb);
}
