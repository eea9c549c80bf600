// The searches of the registers by the keys that the operations are given, shared by every
// operation that finds a title or a client. A text key is cut as a text field is stored
// (Klucz_tekstu) before it is compared, so an object is found by the name it was inserted with,
// however long that name was; a null text finds nothing. All three are binary searches: Zasoby
// must be sorted by name (Porownaj_wg_Tytulu), Klienci by number or by surname as the search
// needs. Each returns the object found, or null, and puts into ktory the position the search
// reports.
#pragma once

#include <cstdint>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TTytul.h"

// The title of that name in Zasoby, by the plain binary search.
TTytul* Znajdz_tytul(const char* nazwa, std::int16_t& ktory);
// The client of that number in Klienci, by the plain binary search.
TDane_klienta* Znajdz_klienta(std::int16_t numer, std::int16_t& ktory);
// The first client of that surname in Klienci, by the lower-bound binary search.
TDane_klienta* Znajdz_klienta_wg_nazwiska(const char* nazwisko, std::int16_t& ktory);
