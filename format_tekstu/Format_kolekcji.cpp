#include "format_tekstu/Format_kolekcji.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include "kolekcje/TKol_baza.h"

void Format_kolekcji::Zachowaj_nazwe_klasy(std::ostream& plik_wy) { Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TKol1"); }

void Format_kolekcji::Zachowaj_atrybuty(std::ostream& plik_wy) {
    const auto* kolekcja = dynamic_cast<const TKol_baza*>(pdc_obiekt);
    Zachowaj_pierwsza_liczbe(plik_wy, kolekcja != nullptr ? kolekcja->Podaj_ile() : std::int16_t{0});
}

void Format_kolekcji::Odtworz_atrybuty(std::istream& plik_we) {
    Pomin_znak(plik_we);
    std::int16_t ile = 0;
    Odtworz_liczbe(plik_we, ile);  // checked against nothing: the elements already in place stay
    Pomin_znak(plik_we);
}
