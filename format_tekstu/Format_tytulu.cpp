/*
 * Writes a title's three texts after a "<" and reads them back in the same order, straight into
 * the title's fields.
 */
#include "format_tekstu/Format_tytulu.h"

#include <istream>
#include <ostream>

void Format_tytulu::Zachowaj_nazwe_klasy(std::ostream& plik_wy) { Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TTytul"); }

void Format_tytulu::Zachowaj_atrybuty(std::ostream& plik_wy) {
    plik_wy << '<';
    Zachowaj_slowo(plik_wy, pdc_obiekt->nazwa);
    Zachowaj_slowo(plik_wy, pdc_obiekt->autor);
    Zachowaj_slowo(plik_wy, pdc_obiekt->ISBN);
}

void Format_tytulu::Odtworz_atrybuty(std::istream& plik_we) {
    // Steps over the opening "<", which would otherwise be read as part of the name.
    Pomin_znak(plik_we);
    Odtworz_slowo(plik_we, pdc_obiekt->nazwa);
    Odtworz_slowo(plik_we, pdc_obiekt->autor);
    Odtworz_slowo(plik_we, pdc_obiekt->ISBN);
    Pomin_znak(plik_we);
}
