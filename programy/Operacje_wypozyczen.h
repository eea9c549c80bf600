// The lending operations: they find the title by name in Zasoby and the client by number in
// Klienci, both by the plain binary search (so Zasoby must be sorted by name and Klienci by
// number; the name is compared cut as a title stores it), and leave the work to the title and to
// the client. They print nothing; a name or number that is not found changes nothing.
#pragma once

#include <cstdint>

// Lends client nnumer a free copy of the title named ctytul (the one nearest to the end of
// Pozycje); a title without a free copy changes nothing.
void Wypozycz_zasob(std::int16_t nnumer, const char* ctytul);
// Ends client nnumer's loan of copy number `numer` (TDane_klienta::Usun_wypozyczenie).
void Zwroc_zasob(std::int16_t nnumer, std::int16_t numer);
// Lends client `numer` a free copy of the title named ctytul, or, when it has none, makes a
// reservation of the title for the client.
void Wypozycz_zasob_lub_zarezerwuj(std::int16_t numer, const char* ctytul);
// Lends client `numer` a free copy of the title named ctytul and then ends the client's
// reservation of the title, only once the loan has been made, so a loan that fails never costs
// the client its reservation; a title without a free copy changes nothing.
void Wypozycz_zarezerwowany_zasob(std::int16_t numer, const char* ctytul);
