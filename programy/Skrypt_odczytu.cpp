// The script of the load-and-resave program: loads "prob1.txt", writes what it loaded at once to
// "prob2.txt", prints the five registers, clears them and waits for a key.
#include "programy/Skrypt_odczytu.h"

#include <ostream>

#include "konsola/Konsola.h"
#include "konsola/Strumienie_konsoli.h"
#include "programy/Komunikaty.h"
#include "programy/Mapa_programu.h"
#include "programy/Rejestry.h"
#include "programy/Wydruk.h"
#include "trwalosc/Tablica_obiektow.h"

namespace {

void Drukuj_rejestry() {
    std::ostream& wyjscie = konsola::Wyjscie();
    wyjscie << "\nZasoby\n";
    Drukuj_rejestr(Zasoby);
    wyjscie << "\nPozycje\n";
    Drukuj_rejestr(Pozycje);
    wyjscie << "\nKlienci\n";
    Drukuj_rejestr(Klienci);
    wyjscie << "\nWypozyczenia\n";
    Drukuj_rejestr(Wypozyczenia);
    wyjscie << "\nRezerwacje\n";
    Drukuj_rejestr(Rezerwacje);
}

}  // namespace

int Skrypt_odczytu(Krok_po_odczycie krok) {
    konsola::Wyczysc_ekran();

    // The table as the load leaves it is saved at once: the same entries in the same order.
    Tablica_obiektow tablica_obiektow;
    tablica_obiektow.Nadaj_mape_klas(Podaj_mape_bibl());
    const int wczytany = Wczytaj_zglaszajac(tablica_obiektow, DEMO_ODCZYT, "prob1.txt");
    const int zapisany = Zapisz_zglaszajac(tablica_obiektow, DEMO_ODCZYT, "prob2.txt");

    if (krok != nullptr) {
        krok(tablica_obiektow, wczytany);
    }

    Drukuj_rejestry();

    // The table refers to the registers' elements: it is not used after they are cleared.
    Wyczysc_rejestry();

    konsola::Czekaj_na_klawisz();
    // Only a whole load counts: one that left something out or mended a link ends with 1.
    const bool caly = tablica_obiektow.Podaj_ustalenia().Podaj_razem() == 0;
    return wczytany == 1 && zapisany == 1 && caly ? 0 : 1;
}
