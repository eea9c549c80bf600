// The peer of demo_odczyt in the whole-process comparison: the same job done with
// Boost.Serialization's text archive over the plain structs of Graf_boost.h. It reads the graph
// from "boost1.txt" (written beforehand by boost_przygotuj, from the file demo_zapis writes),
// rebuilds every object and link, writes the rebuilt graph at once to "boost2.txt" as durably as
// the programs save, and prints the five registers with demo_odczyt's console text, through the
// same console layer (the screen cleared on a terminal, a key wait after every element and at
// the end). Nothing escapes main: the archive's failures are results.
#include <fstream>
#include <ios>
#include <iostream>
#include <sstream>

#include "Graf_boost.h"
#include "Wydruk_boost.h"
#include "Zapis_trwaly.h"
#include "konsola/Konsola.h"

int main() {
    std::ios_base::sync_with_stdio(false);
    konsola::Wyczysc_ekran();

    graf_boost::Rejestry rejestry;
    {
        std::ifstream plik_we("boost1.txt");
        if (plik_we.is_open()) {
            graf_boost::Odczytaj_z(plik_we, rejestry);
        }
    }
    {
        std::ostringstream tekst;
        if (graf_boost::Zapisz_do(tekst, rejestry) == 1) {
            Zapisz_trwale("boost2.txt", tekst.view());
        }
    }

    std::cout << "\nZasoby\n";
    graf_boost::Drukuj_rejestr(rejestry.zasoby);
    std::cout << "\nPozycje\n";
    graf_boost::Drukuj_rejestr(rejestry.pozycje);
    std::cout << "\nKlienci\n";
    graf_boost::Drukuj_rejestr(rejestry.klienci);
    std::cout << "\nWypozyczenia\n";
    graf_boost::Drukuj_rejestr(rejestry.wypozyczenia);
    std::cout << "\nRezerwacje\n";
    graf_boost::Drukuj_rejestr(rejestry.rezerwacje);

    rejestry.Wyczysc();

    konsola::Czekaj_na_klawisz();
    return 0;
}
