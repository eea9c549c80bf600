// The format of every collection, whatever its element type (class code 1). A collection's
// definition carries its id and its element count, nothing about the elements, which are objects
// with definitions of their own. On reading, the elements are already in place (the class map
// appended them while the table section was read), so the count only confirms them: a count that
// differs from the number of elements the collection holds is ignored, and a collection never
// claims more elements than it has.
#pragma once

#include <iosfwd>

#include "format_tekstu/Format_PDC_obiektow.h"

class Format_kolekcji : public Format_PDC_obiektow<PDC_Obiekt> {
public:
    Format_kolekcji() = default;

    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    void Odtworz_atrybuty(std::istream& plik_we) override;
};
