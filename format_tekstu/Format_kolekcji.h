// The format of every collection, whatever its element type (class code 1): a collection's
// definition carries its id and its element count, nothing about the elements, which are objects
// with definitions of their own. It is part of the framework and owns nothing.
#pragma once

#include <iosfwd>

#include "format_tekstu/Format_PDC_obiektow.h"

class Format_kolekcji : public Format_PDC_obiektow<PDC_Obiekt> {
public:
    Format_kolekcji() = default;

    // The class name line "<Nazwa_klasy>TKol1", for every kind of collection.
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    // The attribute block "<" element count; an object that is no collection refuses the save.
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    // Reads the count and changes nothing: the elements are already in place (the class map
    // appended them while the table section was read), so a count that differs from the number
    // of elements the collection holds is ignored, and a collection never claims more elements
    // than it has.
    void Odtworz_atrybuty(std::istream& plik_we) override;
};
