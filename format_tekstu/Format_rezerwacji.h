// The file format of a reservation (class code TRezerwacja::KOD_KLASY, 6). It belongs to the
// library, not to the framework: it is built into the biblioteka target and only the library's
// class map registers it.
#pragma once

#include <iosfwd>

#include "biblioteka/TRezerwacja.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_rezerwacji : public Format_PDC_obiektow<TRezerwacja> {
public:
    Format_rezerwacji() = default;

    // The class name line "<Nazwa_klasy>TRezerwacja"; a reservation has no attributes.
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    // The links to the reserved title ("TTytul") and to the client ("TDane_klienta").
    void Zachowaj_powiazania(std::ostream& plik_wy) override;
    // Reads both links, resolved through the object table.
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
};
