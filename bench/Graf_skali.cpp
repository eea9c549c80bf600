/*
 * Appends titles and copies in pairs at the end of their registers, so that index i of one matches
 * index i of the other.
 */
#include "Graf_skali.h"

#include <cstdint>
#include <cstdio>
#include <new>

bool Zbuduj_graf_skali(Rejestry_pomiarowe& rejestry, int obiekty) {
    char nazwa[32];
    char autor[32];
    for (int i = 0; i < obiekty / 2; ++i) {
        std::snprintf(nazwa, sizeof nazwa, "Tytul%d", i);
        // Author names repeat every 100 titles: title 250 gets Autor50.
        std::snprintf(autor, sizeof autor, "Autor%d", i % 100);
        auto* tytul = new (std::nothrow) TTytul(nazwa, autor, "83-01-00000-0", &rejestry.pozycje, &rejestry.rezerwacje);
        // The title is registered before its copy is made, so a failure leaves the earlier pairs
        // in place.
        if (tytul == nullptr || rejestry.zasoby.Wstaw_nowy(tytul, rejestry.zasoby.Podaj_ile()) == 0) {
            return false;
        }
        auto* pozycja = new (std::nothrow) TPozycja(static_cast<std::int16_t>(i + 1), tytul, nullptr);
        if (pozycja == nullptr || rejestry.pozycje.Wstaw_nowy(pozycja, rejestry.pozycje.Podaj_ile()) == 0) {
            return false;
        }
    }
    return true;
}
