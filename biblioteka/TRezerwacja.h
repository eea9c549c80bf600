// TRezerwacja: a reservation (class code KOD_KLASY, 6), linking one title to the client who waits
// for it. Both links are borrowed and nothing points back to the reservation; it is owned by the
// reservation collection its client inserted it into.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "kolekcje/PDC_Obiekt.h"

class TDane_klienta;
class TTytul;

// The key of Szukaj_wg_Tytulu below: the reservation of this title by this client.
struct Klucz_rezerwacji {
    const TTytul* tytul;
    const TDane_klienta* klient;
};

class TRezerwacja final : public PDC_Obiekt {
public:
    // The reservation of _tytul by _klient.
    TRezerwacja(TTytul* _tytul, TDane_klienta* _klient);

    // The reserved title and the waiting client (null when the link is not set).
    TTytul* Podaj_tytul() const { return tytul; }
    TDane_klienta* Podaj_klienta() const { return klient; }
    // Store a link without any check.
    void Nadaj_tytul(TTytul* tytul_) { tytul = tytul_; }
    void Nadaj_klienta(TDane_klienta* klient_) { klient = klient_; }

    // The class code of reservations in a saved file, under which the library's class map keeps their
    // format and creates them; written into files, so it never changes.
    static constexpr std::int16_t KOD_KLASY = 6;
    // KOD_KLASY.
    std::int16_t Podaj_kod_klasy() const override { return KOD_KLASY; }

private:
    TTytul* tytul;
    TDane_klienta* klient;
};

// 0 when a's title and client are those of the key b points to (const Klucz_rezerwacji*), 1
// otherwise; a reservation with a null link, or a null key, matches nothing. For the linear
// search only.
std::int16_t Szukaj_wg_Tytulu(const TRezerwacja* a, const void* b);
// Writes the title and the client, each only when the link is set, then an empty line; returns a.
std::ostream& operator<<(std::ostream& a, const TRezerwacja& k);
