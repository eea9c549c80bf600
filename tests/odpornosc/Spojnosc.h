// Checks of the five registers after anything that may have gone wrong: every element is there,
// held once, printable, its texts terminated within their fields, every link either null or
// pointing to a live object of the right class, which is an element of that class's register,
// and a copy and a loan link to each other only as a pair (each names the other).
// Also the common steps of the tests: demo_odczyt's own run on "prob1.txt" with these checks.
#pragma once

#include <string>

class Tablica_obiektow;

// The first inconsistency of the five registers, or an empty text.
std::string Niespojnosc_rejestrow();
// The same for the registers, and every entry of the table is a register or one of their elements.
std::string Niespojnosc(const Tablica_obiektow& tablica);
// Every element of the five registers, printed with its own output operator (no key waits).
std::string Wydruk_rejestrow();

// Runs demo_odczyt's script (Skrypt_odczytu) in the current folder on the empty registers: it
// loads "prob1.txt", saves the table to "prob2.txt", prints and clears the registers. Its step
// checks the loaded registers and the table, and every key wait of its printout checks the
// registers again; its output and its messages are kept from the console. Returns the first
// fault found (also shown on the error output at once), or an empty text. wynik receives the
// load's result and powod the reason the script gave for a load that failed (empty otherwise);
// `dodatkowe`, when given, runs in the step after the checks, on the loaded registers before
// their printout, and returns a fault of its own or an empty text.
std::string Wczytaj_jak_demo_odczyt(int* wynik = nullptr, std::string (*dodatkowe)(const Tablica_obiektow&) = nullptr,
                                    std::string* powod = nullptr);

// Key waits that do nothing.
void Bez_czekania();
