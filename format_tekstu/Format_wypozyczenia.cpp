/*
 * Keeps a loan as its class name and two links, one to a copy and one to a client.
 */
#include "format_tekstu/Format_wypozyczenia.h"

#include <istream>
#include <ostream>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"

void Format_wypozyczenia::Zachowaj_nazwe_klasy(std::ostream& plik_wy) {
    Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TWypozyczenie");
}

void Format_wypozyczenia::Zachowaj_powiazania(std::ostream& plik_wy) {
    Zachowaj_powiazanie(plik_wy, "TPozycja", pdc_obiekt->Podaj_pozycje());
    Zachowaj_powiazanie(plik_wy, "TDane_klienta", pdc_obiekt->Podaj_klienta());
}

// Both calls read from the same stream one after the other, so the copy must come before the
// client, as in Zachowaj_powiazania.
void Format_wypozyczenia::Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    pdc_obiekt->Nadaj_pozycje(Odtworz_powiazanie(plik_we, "TPozycja", tablica_obiektow, pdc_obiekt->Podaj_pozycje()));
    pdc_obiekt->Nadaj_klienta(
        Odtworz_powiazanie(plik_we, "TDane_klienta", tablica_obiektow, pdc_obiekt->Podaj_klienta()));
}
