/*
 * Both functions walk the collection by index and dereference each element unchecked, so it must
 * hold no null.
 */
#include "wspolne/Odczyt_pozycji.h"

std::vector<std::int16_t> Numery_pozycji(const TKol1<TPozycja>& k) {
    std::vector<std::int16_t> wynik;
    for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
        wynik.push_back(k.Element(i)->Podaj_Numer());
    }
    return wynik;
}

// The result is the collection's own element, not a duplicate.
TPozycja* Pozycja_nr(const TKol1<TPozycja>& k, std::int16_t numer) {
    for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
        if (k.Element(i)->Podaj_Numer() == numer) {
            return k.Element(i);
        }
    }
    return nullptr;
}
