// The file format of a reservation: no attributes; the links to the reserved title ("TTytul") and
// to the client ("TDane_klienta"), resolved through the object table.
#pragma once

#include <iosfwd>

#include "biblioteka/TRezerwacja.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_rezerwacji : public Format_PDC_obiektow<TRezerwacja> {
public:
    Format_rezerwacji() = default;

    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    void Zachowaj_powiazania(std::ostream& plik_wy) override;
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
};
