// The file format of a client (class code TDane_klienta::KOD_KLASY, 4). It belongs to the library,
// not to the framework: it is built into the biblioteka target and only the library's class map
// registers it.
#pragma once

#include <iosfwd>

#include "biblioteka/TDane_klienta.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_klienta : public Format_PDC_obiektow<TDane_klienta> {
public:
    Format_klienta() = default;

    // The class name line "<Nazwa_klasy>TDane_klienta".
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    // The attribute block "<" number, surname, address, city, postal code, one value a line. A
    // text that is empty or holds white space would not come back as one word: writing it fails
    // the stream (failbit).
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    // Reads the number and the four texts, each text as one word; a number that cannot be read
    // leaves the client's number as it was. No links: the collections a client points to are set
    // when it is made.
    void Odtworz_atrybuty(std::istream& plik_we) override;
};
