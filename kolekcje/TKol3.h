// TKol3<T>: a sortable collection searched with the plain binary search. It owns its elements as
// TKol1 does.
#pragma once

#include <cstdint>

#include "kolekcje/TKol2.h"

template <class T>
class TKol3 : public TKol2<T> {
public:
    using typename TKol1<T>::Predykat;

    // The plain binary search. On a hit ktory is the position of the element returned (among
    // equal elements the first one probed); on a miss, null, and ktory holds the last position
    // probed (an empty collection leaves it as the caller set it).
    T* Szukaj(Predykat p, std::int16_t& ktory, const void* b) override;

protected:
    using TKol1<T>::elem;
    using TKol1<T>::ile;
};

template <class T>
T* TKol3<T>::Szukaj(Predykat p, std::int16_t& ktory, const void* b) {
    int lewa = 0;
    int prawa = ile - 1;
    while (lewa <= prawa) {
        const int srodek = (lewa + prawa) / 2;
        ktory = static_cast<std::int16_t>(srodek);
        const std::int16_t wynik = p(elem[srodek], b);
        if (wynik < 0) {
            lewa = srodek + 1;
        } else if (wynik > 0) {
            prawa = srodek - 1;
        } else {
            return elem[srodek];
        }
    }
    return nullptr;
}
