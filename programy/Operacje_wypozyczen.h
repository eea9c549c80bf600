// The lending operations: they find the title by name in Zasoby and the client by number in
// Klienci, both by the plain binary search (so Zasoby must be sorted by name and Klienci by
// number; the name is compared cut as a title stores it), and leave the work to the title (a
// free copy: the one nearest to the end of Pozycje) and to the client (its loans and
// reservations). They print nothing; a name or number that is not found, or a title without a
// free copy where a loan is required, changes nothing. Wypozycz_zarezerwowany_zasob ends the
// client's reservation of the title only once the loan has been made, so a loan that fails never
// costs the client its reservation.
#pragma once

#include <cstdint>

void Wypozycz_zasob(std::int16_t nnumer, const char* ctytul);
void Zwroc_zasob(std::int16_t nnumer, std::int16_t numer);
void Wypozycz_zasob_lub_zarezerwuj(std::int16_t numer, const char* ctytul);
void Wypozycz_zarezerwowany_zasob(std::int16_t numer, const char* ctytul);
