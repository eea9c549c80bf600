// The file format of a copy (class code TPozycja::KOD_KLASY, 3). It belongs to the library, not to
// the framework: it is built into the biblioteka target and only the library's class map registers
// it.
#pragma once

#include <iosfwd>

#include "biblioteka/TPozycja.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_pozycji : public Format_PDC_obiektow<TPozycja> {
public:
    Format_pozycji() = default;

    // The class name line "<Nazwa_klasy>TPozycja".
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    // The attribute block "<" number.
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    // Reads the number; one that cannot be read leaves the copy's number as it was.
    void Odtworz_atrybuty(std::istream& plik_we) override;
    // The links to the copy's title ("TTytul") and to its loan ("TWypozyczenie", -1 while the copy
    // is free).
    void Zachowaj_powiazania(std::ostream& plik_wy) override;
    // Reads both links, resolved through the object table; an id of no title or no loan gives a
    // null link.
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
};
