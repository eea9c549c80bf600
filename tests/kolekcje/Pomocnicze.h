// Helpers of the collection tests: filling a collection and reading its numbers back. The
// collection that clears itself when the test ends is the shared Kolekcja_testowa.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Liczba.h"
#include "wspolne/Kolekcja_testowa.h"

// Appends one new Liczba per number at the end; false when an insertion is refused (the object
// that could not be inserted is destroyed).
template <class K>
bool Wypelnij(K& k, const std::vector<std::int16_t>& wartosci) {
    for (const std::int16_t w : wartosci) {
        if (k.Wstaw_nowy(new Liczba(w), k.Podaj_ile()) != 1) {
            return false;
        }
    }
    return true;
}

template <class K>
std::vector<std::int16_t> Wartosci(const K& k) {
    std::vector<std::int16_t> wynik;
    for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
        wynik.push_back(k.Element(i)->Podaj_wartosc());
    }
    return wynik;
}
