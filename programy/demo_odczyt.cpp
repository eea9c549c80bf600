// The load-and-resave program: reads "prob1.txt", rebuilds every object and link into the five
// registers, writes the rebuilt library at once to "prob2.txt" and prints the registers.
#include <ios>
#include <iostream>

#include "konsola/Konsola.h"
#include "programy/Mapa_programu.h"
#include "programy/Rejestry.h"
#include "programy/Sygnaly.h"
#include "programy/Wydruk.h"
#include "trwalosc/Tablica_obiektow.h"

int main() {
    Ignoruj_sygnaly_zapisu();
    // Nothing writes through C's stdio: std::cout keeps a buffer of its own, still flushed at
    // every end of line.
    std::ios_base::sync_with_stdio(false);
    konsola::Wyczysc_ekran();

    Tablica_obiektow tablica_obiektow;
    tablica_obiektow.Nadaj_mape_klas(Podaj_mape_bibl());

    tablica_obiektow.Odczytaj("prob1.txt");
    tablica_obiektow.Zapisz("prob2.txt");

    std::cout << "\nZasoby\n";
    Drukuj_rejestr(Zasoby);
    std::cout << "\nPozycje\n";
    Drukuj_rejestr(Pozycje);
    std::cout << "\nKlienci\n";
    Drukuj_rejestr(Klienci);
    std::cout << "\nWypozyczenia\n";
    Drukuj_rejestr(Wypozyczenia);
    std::cout << "\nRezerwacje\n";
    Drukuj_rejestr(Rezerwacje);

    Wyczysc_rejestry();

    konsola::Czekaj_na_klawisz();
    return 0;
}
