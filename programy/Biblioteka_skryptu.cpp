#include "programy/Biblioteka_skryptu.h"

#include <cstdint>
#include <ostream>

#include "konsola/Strumienie_konsoli.h"
#include "programy/Operacje_katalogu.h"
#include "programy/Operacje_klientow.h"
#include "programy/Operacje_wypozyczen.h"
#include "programy/Rejestry.h"
#include "programy/Wydruk.h"

void Faza_katalogu() {
    // Titles are sorted by name before the first search; copies are numbered across the whole
    // library, so the second copy number 1 is refused.
    Wstaw_tytul("Tytul4", "4", "4");
    Wstaw_tytul("Tytul1", "1", "1");
    Wstaw_tytul("Tytul3", "3", "3");
    Wstaw_tytul("Tytul2", "2", "2");
    Drukuj_rejestr(Zasoby);
    Zasoby.Sortuj(Porownaj_wg_Tytulu);
    Drukuj_rejestr(Zasoby);
    Szukaj_wyswietl_zasob("Tytul1");
    Szukaj_wyswietl_zasob("Tytul2");
    Szukaj_wyswietl_zasob("Tytul5");
    Zwieksz_zasob("Tytul1", 1);
    Zwieksz_zasob("Tytul2", 1);
    Zwieksz_zasob("Tytul8", 2);
    Zwieksz_zasob("Tytul2", 2);
    Zwieksz_zasob("Tytul3", 3);
    Zwieksz_zasob("Tytul4", 4);
    Zwieksz_zasob("Tytul1", 5);
    Drukuj_rejestr(Pozycje);
    // The copy register is not yet sorted by number, so this finds nothing to remove.
    Zmniejsz_zasob("Tytul1", 1);
    Drukuj_rejestr(Pozycje);
    Pozycje.Sortuj(Porownaj_wg_Numeru);
    Drukuj_rejestr(Pozycje);
}

void Faza_klientow() {
    // The second client number 2 is refused; searched by surname, then by number.
    Wstaw_klienta("Gryzecki", "1", "1", "1", 2);
    Wstaw_klienta("Iksak", "2", "2", "2", 2);
    Wstaw_klienta("Betacki", "3", "3", "3", 1);
    Wstaw_klienta("Trelicz", "4", "4", "4", 3);
    Drukuj_rejestr(Klienci);
    Klienci.Sortuj(Porownaj_wg_Nazwiska);
    Drukuj_rejestr(Klienci);
    Szukaj_wyswietl("Gryzecki");
    Szukaj_wyswietl("Trelicz");
    Szukaj_wyswietl("Gryze");
    Klienci.Sortuj(Porownaj_wg_Numeru);
    Drukuj_rejestr(Klienci);
    Szukaj_wyswietl(std::int16_t{1});
    Szukaj_wyswietl(std::int16_t{3});
    Szukaj_wyswietl(std::int16_t{4});
}

void Faza_wypozyczen() {
    Wypozycz_zasob(2, "Tytul1");
    Wypozycz_zasob(2, "Tytul2");
    konsola::Wyjscie() << "\nWypozyczenia" << std::endl;
    Drukuj_rejestr(Wypozyczenia);
    konsola::Wyjscie() << "\nPozycje" << std::endl;
    Drukuj_rejestr(Pozycje);
    Zwroc_zasob(2, 5);
    konsola::Wyjscie() << "\nWypozyczenia po zwrocie" << std::endl;
    Drukuj_rejestr(Wypozyczenia);
    konsola::Wyjscie() << "\nPozycje po zwrocie" << std::endl;
    Drukuj_rejestr(Pozycje);
}

void Faza_rezerwacji() {
    // Tytul2 has no free copy; there is no client number 4.
    Wypozycz_zasob_lub_zarezerwuj(4, "Tytul2");
    Wypozycz_zasob_lub_zarezerwuj(3, "Tytul2");
    konsola::Wyjscie() << "\nWypozyczenia\n";
    Drukuj_rejestr(Wypozyczenia);
    konsola::Wyjscie() << "\nRezerwacje\n";
    Drukuj_rejestr(Rezerwacje);
}

void Zbuduj_biblioteke_skryptu() {
    Faza_katalogu();
    Faza_klientow();
    Faza_wypozyczen();
    Faza_rezerwacji();
}
