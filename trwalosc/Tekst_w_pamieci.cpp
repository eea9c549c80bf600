#include "trwalosc/Tekst_w_pamieci.h"

#include <new>

bool Tekst_w_pamieci::Przydziel(std::size_t _rozmiar) {
    setg(nullptr, nullptr, nullptr);
    tekst.reset(_rozmiar > 0 ? new (std::nothrow) char[_rozmiar] : nullptr);
    rozmiar = tekst != nullptr ? _rozmiar : 0;
    return rozmiar == _rozmiar;
}

void Tekst_w_pamieci::Nadaj_dlugosc(std::size_t dlugosc) {
    char* const poczatek = tekst.get();
    setg(poczatek, poczatek, poczatek + (dlugosc < rozmiar ? dlugosc : rozmiar));
}

Tekst_w_pamieci::pos_type Tekst_w_pamieci::seekoff(off_type przesuniecie, std::ios_base::seekdir kierunek,
                                                   std::ios_base::openmode tryb) {
    const pos_type zla_pozycja(off_type(-1));
    if ((tryb & std::ios_base::in) == 0 || (tryb & std::ios_base::out) != 0) {
        return zla_pozycja;
    }
    const off_type dlugosc = egptr() - eback();
    off_type od = 0;
    if (kierunek == std::ios_base::cur) {
        od = gptr() - eback();
    } else if (kierunek == std::ios_base::end) {
        od = dlugosc;
    }
    // Compared before it is added, so that no offset can overflow.
    if (przesuniecie < -od || przesuniecie > dlugosc - od) {
        return zla_pozycja;
    }
    const off_type cel = od + przesuniecie;
    setg(eback(), eback() + cel, egptr());
    return pos_type(cel);
}

Tekst_w_pamieci::pos_type Tekst_w_pamieci::seekpos(pos_type pozycja, std::ios_base::openmode tryb) {
    return seekoff(off_type(pozycja), std::ios_base::beg, tryb);
}
