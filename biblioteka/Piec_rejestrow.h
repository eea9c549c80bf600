// Piec_rejestrow<K>: the library's five registers held together by value, each a K<T> for its
// element type T (a collection derived from TKol3<T>, which may add how it ends or is reset), for
// a part of a program that keeps registers of its own beside the global ones (a test, a
// benchmark). They are made in the order zasoby, pozycje, klienci, wypozyczenia, rezerwacje,
// which gives them their ids; Podaj hands them to a class map.
#pragma once

#include "biblioteka/Mapa_bibl.h"
#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"

template <template <class> class K>
struct Piec_rejestrow {
    K<TTytul> zasoby;
    K<TPozycja> pozycje;
    K<TDane_klienta> klienci;
    K<TWypozyczenie> wypozyczenia;
    K<TRezerwacja> rezerwacje;

    // The registers as a class map takes them.
    Mapa_bibl::Rejestry Podaj() {
        return {.zasoby = zasoby,
                .pozycje = pozycje,
                .klienci = klienci,
                .wypozyczenia = wypozyczenia,
                .rezerwacje = rezerwacje};
    }
};
