/*
 * Saves a reservation as its class name and two links, and restores the links through the object
 * table.
 */
#include "format_tekstu/Format_rezerwacji.h"

#include <istream>
#include <ostream>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TTytul.h"

void Format_rezerwacji::Zachowaj_nazwe_klasy(std::ostream& plik_wy) {
    Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TRezerwacja");
}

void Format_rezerwacji::Zachowaj_powiazania(std::ostream& plik_wy) {
    Zachowaj_powiazanie(plik_wy, "TTytul", pdc_obiekt->Podaj_tytul());
    Zachowaj_powiazanie(plik_wy, "TDane_klienta", pdc_obiekt->Podaj_klienta());
}

// The title is read before the client because Zachowaj_powiazania writes them so; changing the
// order on one side alone would mismatch the tags.
void Format_rezerwacji::Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    pdc_obiekt->Nadaj_tytul(Odtworz_powiazanie(plik_we, "TTytul", tablica_obiektow, pdc_obiekt->Podaj_tytul()));
    pdc_obiekt->Nadaj_klienta(
        Odtworz_powiazanie(plik_we, "TDane_klienta", tablica_obiektow, pdc_obiekt->Podaj_klienta()));
}
