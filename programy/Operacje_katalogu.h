// The catalogue operations on the registers Zasoby and Pozycje. Wstaw_tytul puts a new title at
// the front of Zasoby unless a title of that name is there (found by the linear search, since
// insertion at the front leaves the register unsorted); a name longer than a text field holds is
// stored cut, and it is the cut name that must be new. The other three find the title by the
// binary search and so need Zasoby sorted by name (Porownaj_wg_Tytulu); they compare the name cut
// in the same way, so a title is found by the name it was inserted with: Szukaj_wyswietl_zasob
// shows the title with its index, Zwieksz_zasob adds a free copy through the title,
// Zmniejsz_zasob removes a copy through it. A name that is not found is reported on std::cout as
// it was given; every other refusal (duplicate, failed allocation, register that cannot grow) is
// silent.
#pragma once

#include <cstdint>

void Wstaw_tytul(const char* a, const char* b, const char* c);
void Szukaj_wyswietl_zasob(const char* b);
void Zwieksz_zasob(const char* ctytul, std::int16_t numer);
void Zmniejsz_zasob(const char* ctytul, std::int16_t numer);
