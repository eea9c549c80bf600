// The file format of a loan (class code TWypozyczenie::KOD_KLASY, 5). It belongs to the library,
// not to the framework: it is built into the biblioteka target and only the library's class map
// registers it.
#pragma once

#include <iosfwd>

#include "biblioteka/TWypozyczenie.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_wypozyczenia : public Format_PDC_obiektow<TWypozyczenie> {
public:
    Format_wypozyczenia() = default;

    // The class name line "<Nazwa_klasy>TWypozyczenie"; a loan has no attributes.
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    // The links to the lent copy ("TPozycja") and to the client ("TDane_klienta").
    void Zachowaj_powiazania(std::ostream& plik_wy) override;
    // Reads both links, resolved through the object table.
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
};
