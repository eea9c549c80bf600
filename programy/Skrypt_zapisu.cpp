// The script of the build-and-save program: builds the script's library in the five registers
// (programy/Biblioteka_skryptu.h), printing the registers after each phase, saves the whole
// library to "prob1.txt", clears the registers and waits for a key.
#include "programy/Skrypt_zapisu.h"

#include "konsola/Konsola.h"
#include "programy/Biblioteka_skryptu.h"
#include "programy/Komunikaty.h"
#include "programy/Mapa_programu.h"
#include "programy/Rejestry.h"
#include "trwalosc/Tablica_obiektow.h"

int Zapisz_biblioteke(const char* program, const char* plik) {
    Tablica_obiektow tablica_obiektow;
    tablica_obiektow.Nadaj_mape_klas(Podaj_mape_bibl());
    Zasoby.Zarejestruj_w_tablicy(&tablica_obiektow);
    Pozycje.Zarejestruj_w_tablicy(&tablica_obiektow);
    Klienci.Zarejestruj_w_tablicy(&tablica_obiektow);
    Wypozyczenia.Zarejestruj_w_tablicy(&tablica_obiektow);
    Rezerwacje.Zarejestruj_w_tablicy(&tablica_obiektow);
    return Zapisz_zglaszajac(tablica_obiektow, program, plik);
}

int Skrypt_zapisu() {
    konsola::Wyczysc_ekran();

    Zbuduj_biblioteke_skryptu();

    // Save: every register with its elements, in the order in which loading binds them again.
    const int zapisany = Zapisz_biblioteke("demo_zapis", "prob1.txt");

    Wyczysc_rejestry();

    konsola::Czekaj_na_klawisz();
    return zapisany == 1 ? 0 : 1;
}
