// The client operations on the register Klienci. Wstaw_klienta puts a new client at the front of
// Klienci unless a client with that number is there (found by the linear search; only the number
// must be unique, two clients may share a surname). Szukaj_wyswietl(number) finds the client by
// the plain binary search and needs Klienci sorted by number (Porownaj_wg_Numeru);
// Szukaj_wyswietl(surname) finds the first client of that surname by the lower-bound binary
// search and needs Klienci sorted by surname (Porownaj_wg_Nazwiska); it compares the surname cut
// as a client stores it, so a client is found by the surname it was inserted with. Both show the
// client with its index on std::cout, or report the key as given; every refusal of Wstaw_klienta
// (duplicate number, failed allocation, register that cannot grow) is silent.
#pragma once

#include <cstdint>

void Wstaw_klienta(const char* a, const char* b, const char* c, const char* d, std::int16_t _numer);
void Szukaj_wyswietl(std::int16_t b);
void Szukaj_wyswietl(const char* b);
