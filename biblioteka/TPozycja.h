// TPozycja: one numbered physical copy of a title (class code KOD_KLASY, 3), free while its loan
// link is null and on loan while it points to the loan. Both links are borrowed; the copy is owned
// by the collection it was inserted into.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "kolekcje/PDC_Obiekt.h"

class TTytul;
class TWypozyczenie;

class TPozycja final : public PDC_Obiekt {
public:
    // Copy number _numer of title _tytul, on loan _wypozyczenie (null for a free copy).
    TPozycja(std::int16_t _numer, TTytul* _tytul, TWypozyczenie* _wypozyczenie);

    // The title (null for a copy without one), the loan (null while the copy is free), the number.
    TTytul* Podaj_tytul() const { return tytul; }
    TWypozyczenie* Podaj_wypozyczenie() const { return wypozyczenie; }
    std::int16_t Podaj_Numer() const { return Numer; }

    // Store a link or the number without any check; the loan link is set and cleared by the
    // client that lends the copy.
    void Nadaj_tytul(TTytul* _tytul) { tytul = _tytul; }
    void Nadaj_wypozyczenie(TWypozyczenie* _wypozyczenie) { wypozyczenie = _wypozyczenie; }
    void Nadaj_numer(std::int16_t _numer) { Numer = _numer; }

    // The class code of copies in a saved file, under which the library's class map keeps their
    // format and creates them; written into files, so it never changes.
    static constexpr std::int16_t KOD_KLASY = 3;
    // KOD_KLASY.
    std::int16_t Podaj_kod_klasy() const override { return KOD_KLASY; }

private:
    std::int16_t Numer;
    TTytul* tytul;
    TWypozyczenie* wypozyczenie;
};

// Sign of the difference of the numbers: -1, 0 or 1.
std::int16_t Porownaj_wg_Numeru(const TPozycja** a, const TPozycja** b);
// Sign of a's number minus the number b points to (const std::int16_t*); agrees with
// Porownaj_wg_Numeru. A null key matches nothing (1).
std::int16_t Szukaj_wg_Numeru(const TPozycja* a, const void* b);
// 0 when a is a free copy of the title b (const TTytul*), 1 otherwise; a copy without a title
// never matches. For the linear search only.
std::int16_t Szukaj_wg_Wolny(const TPozycja* a, const void* b);
// Writes the number line ("wypozyczony " in front while on loan) and then the title, when the
// copy has one; returns a.
std::ostream& operator<<(std::ostream& a, const TPozycja& k);
