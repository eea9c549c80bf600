// TKol2<T>: a collection that can be sorted with a comparison function and searched with the
// lower-bound binary search. It owns its elements as TKol1 does.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kolekcje/TKol1.h"

template <class T>
class TKol2 : public TKol1<T> {
public:
    using typename TKol1<T>::Predykat;
    // Negative, zero or positive as the first slot's element sorts before, with or after the second's.
    using Porownanie = std::int16_t (*)(const T** a, const T** b);

    // The lower-bound binary search: ktory receives the position at which an element with the
    // key would be inserted to keep the order (ahead of equal elements), on a hit and on a miss
    // alike; the element there when it matches, else null. The answer means something only
    // while the elements are in the predicate's order.
    T* Szukaj(Predykat p, std::int16_t& ktory, const void* b) override;
    // Sorts the elements in place; the order of elements that compare equal is not defined.
    // A stable merge sort never reads outside the elements, even for a comparator that is not a
    // consistent ordering.
    void Sortuj(Porownanie p);

protected:
    using TKol1<T>::elem;
    using TKol1<T>::ile;
};

template <class T>
T* TKol2<T>::Szukaj(Predykat p, std::int16_t& ktory, const void* b) {
    int prawa = ile;
    int lewa = -1;
    while (lewa + 1 != prawa) {
        const int srodek = (lewa + prawa) / 2;  // lewa + prawa >= 0 here, so this rounds down
        if (p(elem[srodek], b) < 0) {
            lewa = srodek;
        } else {
            prawa = srodek;
        }
    }
    ktory = static_cast<std::int16_t>(prawa);
    if (prawa == ile) {
        return nullptr;
    }
    return p(elem[prawa], b) == 0 ? elem[prawa] : nullptr;
}

template <class T>
void TKol2<T>::Sortuj(Porownanie p) {
    if (ile < 2) {
        return;
    }
    std::stable_sort(elem, elem + ile, [p](const T* a, const T* b) { return p(&a, &b) < 0; });
}
