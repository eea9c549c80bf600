// The file format of a copy: the attribute block "<" number, then the links to its title
// ("TTytul") and to its loan ("TWypozyczenie", -1 while the copy is free). Links are resolved
// through the object table; an id of no copy's title or loan gives a null link.
#pragma once

#include <iosfwd>

#include "biblioteka/TPozycja.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_pozycji : public Format_PDC_obiektow<TPozycja> {
public:
    Format_pozycji() = default;

    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    void Odtworz_atrybuty(std::istream& plik_we) override;
    void Zachowaj_powiazania(std::ostream& plik_wy) override;
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
};
