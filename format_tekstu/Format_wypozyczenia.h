// The file format of a loan: no attributes; the links to its copy ("TPozycja") and to its client
// ("TDane_klienta"), resolved through the object table.
#pragma once

#include <iosfwd>

#include "biblioteka/TWypozyczenie.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_wypozyczenia : public Format_PDC_obiektow<TWypozyczenie> {
public:
    Format_wypozyczenia() = default;

    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    void Zachowaj_powiazania(std::ostream& plik_wy) override;
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
};
