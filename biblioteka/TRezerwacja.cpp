/*
 * Ties a title to a client by two plain pointers, finds such a pair by address and prints the ends
 * that are set.
 */
#include "biblioteka/TRezerwacja.h"

#include <ostream>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TTytul.h"

TRezerwacja::TRezerwacja(TTytul* _tytul, TDane_klienta* _klient) : tytul(_tytul), klient(_klient) {}

std::int16_t Szukaj_wg_Tytulu(const TRezerwacja* a, const void* b) {
    const auto* klucz = static_cast<const Klucz_rezerwacji*>(b);
    if (klucz == nullptr || a->Podaj_tytul() == nullptr || a->Podaj_klienta() == nullptr) {
        return 1;
    }
    // Addresses are compared, not texts: another title object with the same name and ISBN does not
    // match.
    return a->Podaj_tytul() == klucz->tytul && a->Podaj_klienta() == klucz->klient ? 0 : 1;
}

std::ostream& operator<<(std::ostream& a, const TRezerwacja& k) {
    if (k.Podaj_tytul() != nullptr) {
        a << *k.Podaj_tytul();
    }
    if (k.Podaj_klienta() != nullptr) {
        a << *k.Podaj_klienta();
    }
    return a << std::endl;
}
