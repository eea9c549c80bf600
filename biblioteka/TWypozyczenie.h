// TWypozyczenie: a loan (class code KOD_KLASY, 5), linking one copy to the client who has borrowed
// it. Both links are borrowed; the loan is owned by the loan collection its client inserted it
// into, and while it exists its copy's loan link points to it.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "kolekcje/PDC_Obiekt.h"

class TDane_klienta;
class TPozycja;

class TWypozyczenie final : public PDC_Obiekt {
public:
    // The loan of _pozycja to _klient; setting the copy's loan link is the client's part.
    TWypozyczenie(TPozycja* _pozycja, TDane_klienta* _klient);

    // The lent copy and the borrowing client (null when the link is not set).
    TPozycja* Podaj_pozycje() const { return pozycja; }
    TDane_klienta* Podaj_klienta() const { return klient; }
    // Store a link without any check.
    void Nadaj_pozycje(TPozycja* _pozycja) { pozycja = _pozycja; }
    void Nadaj_klienta(TDane_klienta* _klient) { klient = _klient; }

    // The class code of loans in a saved file, under which the library's class map keeps their
    // format and creates them; written into files, so it never changes.
    static constexpr std::int16_t KOD_KLASY = 5;
    // KOD_KLASY.
    std::int16_t Podaj_kod_klasy() const override { return KOD_KLASY; }

private:
    TPozycja* pozycja;
    TDane_klienta* klient;
};

// 0 when the number of a's copy equals the number b points to (const std::int16_t*), 1 otherwise;
// a loan without a copy, or a null key, matches nothing. For the linear search only.
std::int16_t Szukaj_wg_Pozycji(const TWypozyczenie* a, const void* b);
// Writes the copy (number line and title) and the client, each only when the link is set, then an
// empty line; returns a.
std::ostream& operator<<(std::ostream& a, const TWypozyczenie& k);
