// The programs' messages about their files, on standard error: standard output carries the
// library alone, as it always has. Every message is one line that names the program and the
// file. The loads and saves themselves report nothing; these functions tell the user what the
// object table says about them.
#pragma once

#include <cstdint>

class Tablica_obiektow;

// The most findings of a load that are written one by one.
inline constexpr std::int16_t POKAZANE_USTALENIA = 10;

// Loads `plik` into the table. On a failure writes "<program>: <plik>: <reason>; nothing
// loaded". After a load that left something out or mended a link (the table's findings), writes
// one line per finding, up to POKAZANE_USTALENIA, in the form "<program>: <plik>:<line>: <what>"
// ("demo_odczyt: prob1.txt:57: 1 line skipped in the definition of TTytul 7"), then
// "<program>: <plik>: ... and N more" for the rest; after a load that placed fewer entries than
// the file lists or dropped links in the repair, writes how many of each, for example
// "<program>: <plik>: 17 of 19 entries loaded; 2 links dropped". 1 when the file was loaded
// (also in the later cases), 0 when not.
int Wczytaj_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik);
// Saves the table to `plik`. On a failure writes "<program>: <plik>: <reason>; not saved".
// 1 when the file was saved, 0 when not.
int Zapisz_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik);
