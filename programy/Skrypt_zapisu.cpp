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
    Mapa_bibl* const mapa_bibl = Podaj_mape_bibl();
    tablica_obiektow.Nadaj_mape_klas(mapa_bibl);
    // The registers that the map loads into, in the order in which it binds them again. Without a
    // map the table refuses the save.
    if (mapa_bibl != nullptr) {
        mapa_bibl->Podaj_rejestry().Zarejestruj_w_tablicy(&tablica_obiektow);
    }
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
