#include "format_tekstu/Format_kolekcji.h"

#include <cstdint>
#include <istream>
#include <ostream>


void Format_kolekcji::Nadaj_obiekt(void* _obiekt) {
    auto* obiekt = static_cast<PDC_Obiekt*>(_obiekt);
    kolekcja = dynamic_cast<const TKol_baza*>(obiekt);
    pdc_obiekt = kolekcja != nullptr ? obiekt : nullptr;
}

void Format_kolekcji::Zachowaj_nazwe_klasy(std::ostream& plik_wy) { Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TKol1"); }

void Format_kolekcji::Zachowaj_atrybuty(std::ostream& plik_wy) {
    // Bound through Nadaj_obiekt, the collection was found then; bound directly
    // (Nadaj_pdc_obiekt), it is found now.
    const TKol_baza* bazowa = kolekcja != nullptr && kolekcja == pdc_obiekt ? kolekcja : dynamic_cast<const TKol_baza*>(pdc_obiekt);
    Zachowaj_pierwsza_liczbe(plik_wy, bazowa != nullptr ? bazowa->Podaj_ile() : std::int16_t{0});
}

void Format_kolekcji::Odtworz_atrybuty(std::istream& plik_we) {
    Pomin_znak(plik_we);
    std::int16_t ile = 0;
    Odtworz_liczbe(plik_we, ile);  // checked against nothing: the elements already in place stay
    Pomin_znak(plik_we);
}
