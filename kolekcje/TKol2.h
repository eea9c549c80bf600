// TKol2<T>: a collection that can be sorted with a comparison function and searched with the
// lower-bound binary search. It owns its elements as TKol1 does.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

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
    // Sorts the elements in place. A caller may not count on the order of elements that compare
    // equal; this sort, a stable merge sort, keeps it. It never reads outside the elements, even
    // for a comparator that is not a consistent ordering; the comparator is handed pointers to
    // two slots, of the collection or of the merge's room, as qsort hands them.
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
    const int n = ile;
    // The comparator sees the slots as they are being sorted: the collection's own, or those of
    // the merge's room.
    const auto przed = [p](T*& a, T*& b) { return p(const_cast<const T**>(&a), const_cast<const T**>(&b)) < 0; };
    const auto wstawiaj = [&przed](T** od, int ile_) {
        for (int i = 1; i < ile_; ++i) {
            for (int j = i; j > 0 && przed(od[j], od[j - 1]); --j) {
                std::swap(od[j], od[j - 1]);
            }
        }
    };
    // Runs of RUN elements are sorted by insertion in place (stable, and cheaper than merging
    // such short runs); then, bottom-up, runs of RUN, 2 RUN, 4 RUN... are merged pairwise between
    // the slots and a room of as many, which change roles after every pass. Only slots below n
    // are ever read or written, whatever the comparator answers.
    constexpr int RUN = 8;
    if (n <= RUN) {
        wstawiaj(elem, n);
        return;
    }
    std::unique_ptr<T*[]> miejsce(new (std::nothrow) T*[static_cast<std::size_t>(n)]);
    if (miejsce == nullptr) {
        wstawiaj(elem, n);  // no room for the merge: the same order by insertion, in more steps
        return;
    }
    for (int poczatek = 0; poczatek < n; poczatek += RUN) {
        wstawiaj(elem + poczatek, std::min(RUN, n - poczatek));
    }
    T** z = elem;
    T** do_ = miejsce.get();
    for (int dlugosc = RUN; dlugosc < n; dlugosc *= 2) {
        for (int lewa = 0; lewa < n; lewa += 2 * dlugosc) {
            const int srodek = std::min(lewa + dlugosc, n);
            const int koniec = std::min(lewa + 2 * dlugosc, n);
            int i = lewa;
            int j = srodek;
            int k = lewa;
            while (i < srodek && j < koniec) {
                // The right one goes first only when it sorts strictly before: equal elements
                // keep their order.
                do_[k++] = przed(z[j], z[i]) ? z[j++] : z[i++];
            }
            while (i < srodek) {
                do_[k++] = z[i++];
            }
            while (j < koniec) {
                do_[k++] = z[j++];
            }
        }
        std::swap(z, do_);
    }
    if (z != elem) {
        std::copy(z, z + n, elem);
    }
}
