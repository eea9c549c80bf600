#include "format_tekstu/Format_kolekcji.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include "kolekcje/TKol_baza.h"

void Format_kolekcji::Zachowaj_nazwe_klasy(std::ostream& plik_wy) {
    Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TKol1");
}

void Format_kolekcji::Zachowaj_atrybuty(std::ostream& plik_wy) {
    // An object that is no collection (a class map that gives this format to another class) has
    // no count to write: the save is refused.
    const TKol_baza* kolekcja = pdc_obiekt != nullptr ? pdc_obiekt->Jako_kolekcja() : nullptr;
    if (kolekcja == nullptr) {
        Odrzuc(plik_wy, OBIEKT_INNEJ_KLASY);
        return;
    }
    Zachowaj_pierwsza_liczbe(plik_wy, kolekcja->Podaj_ile());
}

void Format_kolekcji::Odtworz_atrybuty(std::istream& plik_we) {
    Pomin_znak(plik_we);
    std::int16_t ile = 0;
    Odtworz_liczbe(plik_we, ile);  // checked against nothing: the elements already in place stay
    Pomin_znak(plik_we);
}
