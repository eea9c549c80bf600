/*
 * Turns the bound task into text and back. The base class runs the steps in a fixed order,
 * attributes before links, and each reader must consume what its writer put out. The steps use the
 * bound object unchecked, as the base class returns early without one.
 */
#include "Format_zadania.h"

#include <cstdint>
#include <istream>
#include <ostream>

void Format_zadania::Zachowaj_nazwe_klasy(std::ostream& plik_wy) {
    Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TZadanie");
}

void Format_zadania::Zachowaj_atrybuty(std::ostream& plik_wy) {
    plik_wy << '<';
    Zachowaj_slowo(plik_wy, pdc_obiekt->Podaj_nazwe());
    plik_wy << pdc_obiekt->Podaj_priorytet() << std::endl;
}

void Format_zadania::Odtworz_atrybuty(std::istream& plik_we) {
    Pomin_znak(plik_we);  // the "<" that opens the block
    char nazwa[TZadanie::DL_NAZWY];
    Odtworz_slowo(plik_we, nazwa);
    std::int16_t priorytet = pdc_obiekt->Podaj_priorytet();
    Odtworz_liczbe(plik_we, priorytet);  // a missing number keeps the priority
    Pomin_znak(plik_we);                 // the end of the last value's line
    pdc_obiekt->Nadaj_nazwe(nazwa);
    pdc_obiekt->Nadaj_priorytet(priorytet);
}

void Format_zadania::Zachowaj_powiazania(std::ostream& plik_wy) {
    Zachowaj_powiazanie(plik_wy, "TZadanie", pdc_obiekt->Podaj_poprzednika());
}

void Format_zadania::Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    // The current link is the fallback: it survives a missing tag, while a stored -1 clears it.
    pdc_obiekt->Nadaj_poprzednika(
        Odtworz_powiazanie(plik_we, "TZadanie", tablica_obiektow, pdc_obiekt->Podaj_poprzednika()));
}
