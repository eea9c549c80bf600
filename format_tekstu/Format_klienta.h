// The file format of a client: the attribute block "<" number, surname, address, city, postal
// code, one value a line; no links (the collections a client points to are set when it is
// created). A number that cannot be read leaves the client's number as it was. Each text is read
// back as one word: one that is empty or holds white space fails the stream (failbit) on writing.
#pragma once

#include <iosfwd>

#include "biblioteka/TDane_klienta.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_klienta : public Format_PDC_obiektow<TDane_klienta> {
public:
    Format_klienta() = default;

    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    void Odtworz_atrybuty(std::istream& plik_we) override;
};
