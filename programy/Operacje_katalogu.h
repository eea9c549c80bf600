// The catalogue operations on the registers Zasoby and Pozycje. A name longer than a text field
// holds is taken cut, as a title stores it; a name that is not found is reported on standard output
// as it was given, and every other refusal (duplicate, failed allocation, register that cannot
// grow) is silent.
#pragma once

#include <cstdint>

// Puts a new title (name a, author b, ISBN c) at the front of Zasoby unless a title of that name
// is there, found by the linear search since insertion at the front leaves the register unsorted;
// it is the cut name that must be new.
void Wstaw_tytul(const char* a, const char* b, const char* c);

// The three below find the title by the binary search and so need Zasoby sorted by name
// (Porownaj_wg_Tytulu); they compare the name cut in the same way, so a title is found by the
// name it was inserted with.

// Shows the title named b with its index.
void Szukaj_wyswietl_zasob(const char* b);
// Adds free copy number `numer` through the title named ctytul (TTytul::Wstaw_pozycje).
void Zwieksz_zasob(const char* ctytul, std::int16_t numer);
// Removes copy number `numer` through the title named ctytul (TTytul::Usun_pozycje).
void Zmniejsz_zasob(const char* ctytul, std::int16_t numer);
