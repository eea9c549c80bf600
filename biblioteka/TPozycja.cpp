/*
 * Builds copies, orders and finds them by number or by availability, and prints them with their
 * title; the links are only read here, never followed to change another object.
 */
#include "biblioteka/TPozycja.h"

#include <ostream>

#include "biblioteka/TTytul.h"
#include "biblioteka/Znak.h"
#include "konsola/Wiersz.h"

TPozycja::TPozycja(std::int16_t _numer, TTytul* _tytul, TWypozyczenie* _wypozyczenie)
    : Numer(_numer), tytul(_tytul), wypozyczenie(_wypozyczenie) {}

std::int16_t Porownaj_wg_Numeru(const TPozycja** a, const TPozycja** b) {
    return Znak_roznicy((*a)->Podaj_Numer(), (*b)->Podaj_Numer());
}

std::int16_t Szukaj_wg_Numeru(const TPozycja* a, const void* b) {
    if (b == nullptr) {
        return 1;
    }
    return Znak_roznicy(a->Podaj_Numer(), *static_cast<const std::int16_t*>(b));
}

// Titles are compared by address, not by text. The null test matters when b is null too: a copy
// without a title would otherwise match.
std::int16_t Szukaj_wg_Wolny(const TPozycja* a, const void* b) {
    const TTytul* tytul = a->Podaj_tytul();
    return tytul != nullptr && tytul == static_cast<const TTytul*>(b) && a->Podaj_wypozyczenie() == nullptr ? 0 : 1;
}

std::ostream& operator<<(std::ostream& a, const TPozycja& k) {
    konsola::Wypisz_wiersz(a, k.Podaj_wypozyczenie() != nullptr ? "wypozyczony Numer: " : "Numer: ", k.Podaj_Numer());
    if (k.Podaj_tytul() != nullptr) {
        a << *k.Podaj_tytul();
    }
    return a;
}
