// Scenarios of the property test of the round trip: random sequences of the library's
// operations on the five registers, as RapidCheck generates, shows, shrinks and replays them.
//
// A scenario is a pool of texts, a pool of numbers and a sequence of the catalogue, client,
// lending, return and reservation operations, whose arguments are positions in the pools. The
// texts are single words of 1 to 40 bytes of any value but white space and zero: some are longer
// than a text field holds, some share their first 19 bytes, some hold control bytes. The numbers
// include the 16-bit limits. An operation may run many times in a row on consecutive numbers,
// which makes libraries larger than the object table holds. An operation that searches a register
// binary is, as a rule, preceded by the sort that its search needs; copies are removed, loans
// returned and reservations ended in any order. A scenario passes to the child process that runs
// it as bytes (Na_bajty, Z_bajtow).
#pragma once

#include <rapidcheck.h>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

enum class Rodzaj_operacji {
    Wstaw_tytul,
    Zwieksz_zasob,
    Zmniejsz_zasob,
    Szukaj_wyswietl_zasob,
    Wstaw_klienta,
    Szukaj_klienta_wg_numeru,
    Szukaj_klienta_wg_nazwiska,
    Wypozycz_zasob,
    Zwroc_zasob,
    Wypozycz_zasob_lub_zarezerwuj,
    Wypozycz_zarezerwowany_zasob,
    Sortuj_pozycje,
    Sortuj_klientow_wg_nazwiska,
};

// One operation: which one, and its arguments as positions in the scenario's pools (taken modulo
// the pool's size). The texts of the operation are the pool's texts with `dopisek` appended, so
// that keys longer than a field, and keys that differ after the 19th byte, come up often.
struct Operacja {
    Rodzaj_operacji rodzaj = Rodzaj_operacji::Wstaw_tytul;
    std::size_t tekst = 0;
    std::size_t tekst2 = 0;
    std::size_t tekst3 = 0;
    std::size_t liczba = 0;
    std::size_t liczba2 = 0;
    std::string dopisek;
    bool sortuj = true;  // first the sorts that the operation's searches need
    // How many times the operation runs in a row; the i-th run (from 0) adds i to the number of
    // the copy or client that the operation makes, removes or returns (16-bit, so 32767 + 1 is
    // -32768). Long runs make libraries larger than the object table holds from few operations.
    std::int16_t powtorzenia = 1;
};

struct Scenariusz {
    std::vector<std::string> teksty;   // never empty
    std::vector<std::int16_t> liczby;  // never empty
    std::vector<Operacja> operacje;
};

rc::Gen<Scenariusz> Losowy_scenariusz();

// Runs the scenario's operations on the five registers, which should be empty.
void Wykonaj(const Scenariusz& s);

// RapidCheck shows a scenario as the calls it makes, one operation a line.
void showValue(const Scenariusz& s, std::ostream& os);

// The scenario as bytes, and back.
std::string Na_bajty(const Scenariusz& s);
Scenariusz Z_bajtow(const std::string& bajty);

// The text as a C++ literal: printable bytes as they are, the others in octal.
std::string Jako_literal(const std::string& tekst);
