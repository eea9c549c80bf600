// Helpers of the tests of the programs' shared module: a fixture that captures the console's
// standard output, counts the key waits instead of waiting and, at the end of every test, clears
// the five global registers and gives back the key wait and the standard output; the library
// state the lending part of the script starts from, made by the script itself; readers of what
// the registers hold; the texts that titles and clients print.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "programy/Biblioteka_skryptu.h"
#include "programy/Operacje_katalogu.h"
#include "programy/Operacje_klientow.h"
#include "programy/Operacje_wypozyczen.h"
#include "programy/Rejestry.h"
#include "wspolne/Jako_tekst.h"
#include "wspolne/Liczone_czekanie.h"
#include "wspolne/Nastepny_ID.h"
#include "wspolne/Odczyt_pozycji.h"
#include "wspolne/Przechwyt_wyjscia.h"

inline std::string Tekst_tytulu(int n) {
    const std::string s = std::to_string(n);
    return "Tytul: Tytul" + s + "\nAutor: " + s + "\nISBN: " + s + "\n";
}

inline const std::string TEKST_BETACKI = "Nazwisko: Betacki\nAdres: 3\nMiasto: 3\nKod: 3\nnumer: 1\n";
inline const std::string TEKST_GRYZECKI = "Nazwisko: Gryzecki\nAdres: 1\nMiasto: 1\nKod: 1\nnumer: 2\n";
inline const std::string TEKST_TRELICZ = "Nazwisko: Trelicz\nAdres: 4\nMiasto: 4\nKod: 4\nnumer: 3\n";

inline std::vector<std::string> Nazwy_tytulow() {
    std::vector<std::string> wynik;
    for (std::int16_t i = 0; i < Zasoby.Podaj_ile(); ++i) {
        wynik.emplace_back(Zasoby.Element(i)->Podaj_nazwe());
    }
    return wynik;
}

inline std::vector<std::int16_t> Numery_klientow() {
    std::vector<std::int16_t> wynik;
    for (std::int16_t i = 0; i < Klienci.Podaj_ile(); ++i) {
        wynik.push_back(Klienci.Element(i)->Podaj_numer());
    }
    return wynik;
}

using Para = std::pair<std::int16_t, std::int16_t>;

// Every loan as (copy number, client number), in register order. Each loan's copy must point
// back to it.
inline std::vector<Para> Wypozyczenia_lista() {
    std::vector<Para> wynik;
    for (std::int16_t i = 0; i < Wypozyczenia.Podaj_ile(); ++i) {
        const TWypozyczenie* w = Wypozyczenia.Element(i);
        EXPECT_EQ(w->Podaj_pozycje()->Podaj_wypozyczenie(), w);
        wynik.emplace_back(w->Podaj_pozycje()->Podaj_Numer(), w->Podaj_klienta()->Podaj_numer());
    }
    return wynik;
}

// The numbers of the copies whose loan link is set, in register order.
inline std::vector<std::int16_t> Pozycje_wypozyczone() {
    std::vector<std::int16_t> wynik;
    for (std::int16_t i = 0; i < Pozycje.Podaj_ile(); ++i) {
        if (Pozycje.Element(i)->Podaj_wypozyczenie() != nullptr) {
            wynik.push_back(Pozycje.Element(i)->Podaj_Numer());
        }
    }
    return wynik;
}

// Every reservation as (title name, client number), in register order.
inline std::vector<std::pair<std::string, std::int16_t>> Rezerwacje_lista() {
    std::vector<std::pair<std::string, std::int16_t>> wynik;
    for (std::int16_t i = 0; i < Rezerwacje.Podaj_ile(); ++i) {
        const TRezerwacja* r = Rezerwacje.Element(i);
        wynik.emplace_back(r->Podaj_tytul()->Podaj_nazwe(), r->Podaj_klienta()->Podaj_numer());
    }
    return wynik;
}

class Programy : public ::testing::Test {
protected:
    void TearDown() override { Wyczysc_rejestry(); }

    // What the operations have printed since the last call.
    std::string Wydruk() { return wydruk.Zabierz(); }

    // The four titles sorted by name, as the script's catalogue phase leaves them.
    static void Zbuduj_katalog() {
        Wstaw_tytul("Tytul4", "4", "4");
        Wstaw_tytul("Tytul1", "1", "1");
        Wstaw_tytul("Tytul3", "3", "3");
        Wstaw_tytul("Tytul2", "2", "2");
        Zasoby.Sortuj(Porownaj_wg_Tytulu);
    }

    // The script's five copies, added to the catalogue in the script's order, so that the copy
    // register holds them as 5, 4, 3, 2, 1: 1 (Tytul1), 2 (Tytul2), 3 (Tytul3), 4 (Tytul4), 5 (Tytul1).
    static void Dodaj_pozycje() {
        Zwieksz_zasob("Tytul1", 1);
        Zwieksz_zasob("Tytul2", 2);
        Zwieksz_zasob("Tytul3", 3);
        Zwieksz_zasob("Tytul4", 4);
        Zwieksz_zasob("Tytul1", 5);
    }

    // The state the script's lending part starts from, made by the script's own catalogue and
    // client phases (their printouts and key waits left out of what a test sees): titles
    // Tytul1..Tytul4 sorted by name; free copies 1 (Tytul1), 2 (Tytul2), 3 (Tytul3), 4 (Tytul4),
    // 5 (Tytul1) sorted by number; clients Betacki (1), Gryzecki (2), Trelicz (3) sorted by
    // number; no loans, no reservations.
    void Zbuduj_biblioteke() {
        Faza_katalogu();
        Faza_klientow();
        Wydruk();
        klawisze.Zeruj();
    }

    // Adds Tytul5, a title without any copy, keeping Zasoby sorted.
    static void Dodaj_tytul_bez_pozycji() {
        Wstaw_tytul("Tytul5", "5", "5");
        Zasoby.Sortuj(Porownaj_wg_Tytulu);
    }

    Liczone_czekanie klawisze;

private:
    Przechwyt_wyjscia wydruk;
};
