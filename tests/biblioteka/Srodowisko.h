// Helpers of the library domain tests: a fixture with its own copy, loan and reservation
// collections (never the programs' registers), two titles and two clients bound to them, and
// the texts those titles and clients print. The readers of what a collection holds and of what
// an object prints, and the next object id, come from the shared test support.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "kolekcje/TKol3.h"
#include "wspolne/Jako_tekst.h"
#include "wspolne/Kolekcja_testowa.h"
#include "wspolne/Nastepny_ID.h"
#include "wspolne/Odczyt_pozycji.h"

class Biblioteka : public ::testing::Test {
protected:
    // Adds copies through title t, each at the front.
    void Dodaj_pozycje(TTytul& t, std::initializer_list<std::int16_t> numery) {
        for (const std::int16_t n : numery) {
            t.Wstaw_pozycje(nullptr, n);
        }
    }

    // They delete their elements when the test ends.
    Kolekcja_testowa<TKol3<TPozycja>> pozycje;
    Kolekcja_testowa<TKol3<TWypozyczenie>> wypozyczenia;
    Kolekcja_testowa<TKol3<TRezerwacja>> rezerwacje;
    TTytul tytul_a{"Tytul1", "1", "1", &pozycje, &rezerwacje};
    TTytul tytul_b{"Tytul2", "2", "2", &pozycje, &rezerwacje};
    TDane_klienta klient_a{3, "Trelicz", "4", "4", "4", &wypozyczenia, &rezerwacje};
    TDane_klienta klient_b{7, "Kowal", "Polna 2", "Opole", "45-001", &wypozyczenia, &rezerwacje};
};

inline const std::string TEKST_TYTULU_A = "Tytul: Tytul1\nAutor: 1\nISBN: 1\n";
inline const std::string TEKST_TYTULU_B = "Tytul: Tytul2\nAutor: 2\nISBN: 2\n";
inline const std::string TEKST_KLIENTA_A = "Nazwisko: Trelicz\nAdres: 4\nMiasto: 4\nKod: 4\nnumer: 3\n";
inline const std::string TEKST_KLIENTA_B = "Nazwisko: Kowal\nAdres: Polna 2\nMiasto: Opole\nKod: 45-001\nnumer: 7\n";
