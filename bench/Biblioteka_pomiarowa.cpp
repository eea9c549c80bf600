/*
 * Builds the benchmark graph through the library's own operations and tears it down again. Titles
 * come first because copies are added through a title, and clients come before the loans and
 * reservations added through them. Zbuduj picks elements by index from 0, so it relies on starting
 * with empty registers.
 */
#include "Biblioteka_pomiarowa.h"

#include <cstdio>

namespace {

constexpr int TYTULY = 20;
constexpr int POZYCJE = 30;
constexpr int KLIENCI = 20;
constexpr int WYPOZYCZENIA = 15;
constexpr int REZERWACJE = 10;
// The 5 counts the registers themselves, which are persistent objects too: 5 + 20 + 30 + 20 + 15 +
// 10 = 100. Raising one count means lowering another.
static_assert(5 + TYTULY + POZYCJE + KLIENCI + WYPOZYCZENIA + REZERWACJE == Tablica_obiektow::MAX_OB);

}  // namespace

void Rejestry_pomiarowe::Wyczysc() {
    // Loans and reservations go before the copies, clients and titles they link to; titles go last
    // because copies link to them.
    rezerwacje.Wyczysc();
    wypozyczenia.Wyczysc();
    pozycje.Wyczysc();
    klienci.Wyczysc();
    zasoby.Wyczysc();
}

void Rejestry_pomiarowe::Zbuduj() {
    char a[32];
    char b[32];
    for (int i = 0; i < TYTULY; ++i) {
        std::snprintf(a, sizeof a, "Tytul%d", i);
        std::snprintf(b, sizeof b, "Autor%d", i);
        zasoby.Wstaw_nowy(new TTytul(a, b, "83-01-00000-0", &pozycje, &rezerwacje), zasoby.Podaj_ile());
    }
    // Copies numbered 1..30, spread over the titles; each title inserts its copy at the front.
    for (int i = 0; i < POZYCJE; ++i) {
        // The remainder gives titles 0 to 9 a second copy: i = 20 puts copy 21 on title 0.
        zasoby.Element(static_cast<std::int16_t>(i % TYTULY))->Wstaw_pozycje(nullptr, static_cast<std::int16_t>(i + 1));
    }
    for (int i = 0; i < KLIENCI; ++i) {
        std::snprintf(a, sizeof a, "Nazwisko%d", i);
        std::snprintf(b, sizeof b, "Ulica%d", i);
        klienci.Wstaw_nowy(
            new TDane_klienta(static_cast<std::int16_t>(i + 1), a, b, "Miasto", "00-950", &wypozyczenia, &rezerwacje),
            klienci.Podaj_ile());
    }
    for (int i = 0; i < WYPOZYCZENIA; ++i) {
        klienci.Element(static_cast<std::int16_t>(i % KLIENCI))
            ->Dodaj_wypozyczenie(pozycje.Element(static_cast<std::int16_t>(i)));
    }
    for (int i = 0; i < REZERWACJE; ++i) {
        // Counts back from the last client: title 0 goes to client index 19, title 9 to index 10,
        // so indices 10 to 14 have both a loan and a reservation.
        klienci.Element(static_cast<std::int16_t>(KLIENCI - 1 - i))
            ->Dodaj_rezerwacje(zasoby.Element(static_cast<std::int16_t>(i)));
    }
}

std::int16_t Rejestry_pomiarowe::Liczba_obiektow() const {
    return static_cast<std::int16_t>(5 + zasoby.Podaj_ile() + pozycje.Podaj_ile() + klienci.Podaj_ile() +
                                     wypozyczenia.Podaj_ile() + rezerwacje.Podaj_ile());
}
