// The load-and-resave program: reads "prob1.txt", rebuilds every object and link into the five
// registers, writes the rebuilt library at once to "prob2.txt" and prints the registers.
#include <ios>
#include <iostream>
#include <new>

#include "biblioteka/Mapa_bibl.h"
#include "konsola/Konsola.h"
#include "programy/Rejestry.h"
#include "trwalosc/Tablica_obiektow.h"

int main() {
    // Nothing writes through C's stdio: std::cout keeps a buffer of its own, still flushed at
    // every end of line.
    std::ios_base::sync_with_stdio(false);
    konsola::Wyczysc_ekran();

    Tablica_obiektow tablica_obiektow;
    // The class map lives until the program ends and is never destroyed.
    static Mapa_bibl* mapa_bibl = nullptr;
    mapa_bibl = new (std::nothrow) Mapa_bibl;
    tablica_obiektow.Nadaj_mape_klas(mapa_bibl);

    tablica_obiektow.Odczytaj("prob1.txt");
    tablica_obiektow.Zapisz("prob2.txt");

    std::cout << "\nZasoby\n" << Zasoby << std::endl;
    std::cout << "\nPozycje\n" << Pozycje << std::endl;
    std::cout << "\nKlienci\n" << Klienci << std::endl;
    std::cout << "\nWypozyczenia\n" << Wypozyczenia << std::endl;
    std::cout << "\nRezerwacje\n" << Rezerwacje << std::endl;

    Wyczysc_rejestry();

    konsola::Czekaj_na_klawisz();
    return 0;
}
