/*
 * Ties a copy to its borrower by two plain pointers, finds a loan by its copy's number and prints
 * the ends that are set.
 */
#include "biblioteka/TWypozyczenie.h"

#include <ostream>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"

TWypozyczenie::TWypozyczenie(TPozycja* _pozycja, TDane_klienta* _klient) : pozycja(_pozycja), klient(_klient) {}

std::int16_t Szukaj_wg_Pozycji(const TWypozyczenie* a, const void* b) {
    const TPozycja* pozycja = a->Podaj_pozycje();
    if (pozycja == nullptr || b == nullptr) {
        return 1;
    }
    // The number is read through the copy at each call, so the copy must outlive the loan.
    return pozycja->Podaj_Numer() == *static_cast<const std::int16_t*>(b) ? 0 : 1;
}

std::ostream& operator<<(std::ostream& a, const TWypozyczenie& k) {
    if (k.Podaj_pozycje() != nullptr) {
        a << *k.Podaj_pozycje();
    }
    if (k.Podaj_klienta() != nullptr) {
        a << *k.Podaj_klienta();
    }
    return a << std::endl;
}
