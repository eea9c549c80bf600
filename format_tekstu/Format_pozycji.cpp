/*
 * Writes and reads a copy as tagged text: its number as the attribute block, then its links to a
 * title and a loan. Each reading method takes values in the order its writing partner put them, so
 * the two must change together.
 */
#include "format_tekstu/Format_pozycji.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"

void Format_pozycji::Zachowaj_nazwe_klasy(std::ostream& plik_wy) {
    Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TPozycja");
}

void Format_pozycji::Zachowaj_atrybuty(std::ostream& plik_wy) {
    Zachowaj_pierwsza_liczbe(plik_wy, pdc_obiekt->Podaj_Numer());
}

void Format_pozycji::Odtworz_atrybuty(std::istream& plik_we) {
    Pomin_znak(plik_we);
    // Starts from the copy's present number, so that a failed read hands the same number back to
    // Nadaj_numer.
    std::int16_t numer = pdc_obiekt->Podaj_Numer();
    Odtworz_liczbe(plik_we, numer);
    Pomin_znak(plik_we);
    pdc_obiekt->Nadaj_numer(numer);
}

void Format_pozycji::Zachowaj_powiazania(std::ostream& plik_wy) {
    Zachowaj_powiazanie(plik_wy, "TTytul", pdc_obiekt->Podaj_tytul());
    Zachowaj_powiazanie(plik_wy, "TWypozyczenie", pdc_obiekt->Podaj_wypozyczenie());
}

void Format_pozycji::Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    pdc_obiekt->Nadaj_tytul(Odtworz_powiazanie(plik_we, "TTytul", tablica_obiektow, pdc_obiekt->Podaj_tytul()));
    pdc_obiekt->Nadaj_wypozyczenie(
        Odtworz_powiazanie(plik_we, "TWypozyczenie", tablica_obiektow, pdc_obiekt->Podaj_wypozyczenie()));
}
