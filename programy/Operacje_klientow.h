// The client operations on the register Klienci. Only a client's number must be unique; two
// clients may share a surname.
#pragma once

#include <cstdint>

// Puts a new client (surname a, address b, city c, postal code d, number _numer) at the front of
// Klienci unless a client with that number is there (found by the linear search). Every refusal
// (duplicate number, failed allocation, register that cannot grow) is silent.
void Wstaw_klienta(const char* a, const char* b, const char* c, const char* d, std::int16_t _numer);
// Shows the client numbered b with its index on standard output, or reports the number. Finds it by
// the plain binary search, so Klienci must be sorted by number (Porownaj_wg_Numeru).
void Szukaj_wyswietl(std::int16_t b);
// Shows the first client of surname b with its index on standard output, or reports the surname as
// given. Finds it by the lower-bound binary search, so Klienci must be sorted by surname
// (Porownaj_wg_Nazwiska); it compares the surname cut as a client stores it, so a client is found
// by the surname it was inserted with.
void Szukaj_wyswietl(const char* b);
