// The fuzzing target: demo_odczyt's own run (Skrypt_odczytu) with a step after its load of
// "prob1.txt" and its resave to "prob2.txt": ordinary operations on what was loaded, chosen from
// the loaded objects themselves (returns of the loans, removals of copies, new loans and
// reservations) and a save of the result to "prob3.txt", after a check of the load's findings;
// the script then prints the registers, clears them and waits for a key (at once: standard input
// is empty). Built with the sanitizers, a link that a load left inconsistent shows up as an
// invalid access as soon as an operation or the save follows it.
#include <cstdint>
#include <cstdlib>

#include "biblioteka/Tekst.h"
#include "programy/Operacje_katalogu.h"
#include "programy/Operacje_wypozyczen.h"
#include "programy/Rejestry.h"
#include "programy/Skrypt_odczytu.h"
#include "programy/Skrypt_zapisu.h"
#include "programy/Sygnaly.h"
#include "programy/Wydruk.h"
#include "trwalosc/Tablica_obiektow.h"
#include "trwalosc/Ustalenia_odczytu.h"

namespace {

// At most this many objects of each register take part, so that each input stays quick.
constexpr std::int16_t NAJWYZEJ = 6;

std::int16_t Ile(std::int16_t ile) { return ile < NAJWYZEJ ? ile : NAJWYZEJ; }

// A loan to give back: its client's number and its copy's number, noted before any return
// destroys the loan.
struct Zwrot {
    std::int16_t klient;
    std::int16_t pozycja;
};

void Zwroc_wypozyczenia() {
    Zwrot zwroty[NAJWYZEJ];
    const std::int16_t ile = Ile(Wypozyczenia.Podaj_ile());
    std::int16_t n = 0;
    for (std::int16_t i = 0; i < ile; ++i) {
        const TWypozyczenie* w = Wypozyczenia.Element(i);
        if (w->Podaj_klienta() != nullptr && w->Podaj_pozycje() != nullptr) {
            zwroty[n++] = {w->Podaj_klienta()->Podaj_numer(), w->Podaj_pozycje()->Podaj_Numer()};
        }
    }
    for (std::int16_t i = 0; i < n; ++i) {
        Zwroc_zasob(zwroty[i].klient, zwroty[i].pozycja);
    }
}

// Removes copies by number through the title each belongs to (or the first title).
void Usun_pozycje() {
    char nazwy[NAJWYZEJ][DL_TEKSTU];
    std::int16_t numery[NAJWYZEJ];
    const std::int16_t ile = Ile(Pozycje.Podaj_ile());
    if (Zasoby.Podaj_ile() == 0) {
        return;
    }
    for (std::int16_t i = 0; i < ile; ++i) {
        const TPozycja* p = Pozycje.Element(i);
        const TTytul* tytul = p->Podaj_tytul() != nullptr ? p->Podaj_tytul() : Zasoby.Element(0);
        Kopiuj_tekst(nazwy[i], tytul->Podaj_nazwe());
        numery[i] = p->Podaj_Numer();
    }
    for (std::int16_t i = 0; i < ile; ++i) {
        Zmniejsz_zasob(nazwy[i], numery[i]);
    }
}

// Every client of the first few tries to borrow, or else reserve, and then to borrow what it
// reserved, each of the first few titles.
void Wypozycz_i_zarezerwuj() {
    const std::int16_t klienci = Ile(Klienci.Podaj_ile());
    const std::int16_t tytuly = Ile(Zasoby.Podaj_ile());
    for (std::int16_t k = 0; k < klienci; ++k) {
        const std::int16_t numer = Klienci.Element(k)->Podaj_numer();
        for (std::int16_t t = 0; t < tytuly; ++t) {
            char nazwa[DL_TEKSTU];
            Kopiuj_tekst(nazwa, Zasoby.Element(t)->Podaj_nazwe());
            Wypozycz_zasob(numer, nazwa);
            Wypozycz_zasob_lub_zarezerwuj(numer, nazwa);
            Wypozycz_zarezerwowany_zasob(numer, nazwa);
        }
    }
}

// The findings of the load keep their bounds: no more kept than the list holds, no fewer counted
// than kept, each on a line of the file (counted from 1). A fault aborts the run, which the
// fuzzer counts as a crash.
void Sprawdz_ustalenia(const Tablica_obiektow& tablica) {
    const Ustalenia_odczytu& ustalenia = tablica.Podaj_ustalenia();
    if (ustalenia.Podaj_ile() > Ustalenia_odczytu::MAX_USTALEN || ustalenia.Podaj_razem() < ustalenia.Podaj_ile()) {
        std::abort();
    }
    for (std::int16_t i = 0; i < ustalenia.Podaj_ile(); ++i) {
        if (ustalenia.Podaj(i)->linia < 1) {
            std::abort();
        }
    }
}

// The operations, run by demo_odczyt's script on what it loaded and resaved, before it prints
// and clears the registers.
void Operacje(Tablica_obiektow& tablica, int) {
    Sprawdz_ustalenia(tablica);
    // The searches of the operations need the registers sorted, as the build-and-save program
    // sorts them.
    Zasoby.Sortuj(Porownaj_wg_Tytulu);
    Pozycje.Sortuj(Porownaj_wg_Numeru);
    Klienci.Sortuj(Porownaj_wg_Numeru);
    Drukuj_rejestr(Wypozyczenia);
    Usun_pozycje();
    Drukuj_rejestr(Wypozyczenia);
    Zwroc_wypozyczenia();
    Zapisz_biblioteke(DEMO_ODCZYT, "prob3.txt");
    Wypozycz_i_zarezerwuj();
    Zwroc_wypozyczenia();
    Usun_pozycje();
    Zapisz_biblioteke(DEMO_ODCZYT, "prob3.txt");
}

}  // namespace

int main() {
    Ignoruj_sygnaly_zapisu();
    // A damaged file that loads nothing is no finding: the status stays 0 for the fuzzer's
    // replays, which count any other status as a failure.
    Skrypt_odczytu(Operacje);
    return 0;
}
