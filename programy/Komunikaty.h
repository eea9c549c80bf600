// The programs' messages about their files, on standard error: standard output carries the
// library alone, as it always has. Every message is one line that names the program and the
// file. The loads and saves themselves report nothing; these functions tell the user what the
// object table says about them.
#pragma once

class Tablica_obiektow;

// Loads `plik` into the table. On a failure writes "<program>: <plik>: <reason>; nothing
// loaded"; after a load that placed fewer entries than the file lists or dropped links, writes
// how many of each, for example "<program>: <plik>: 17 of 19 entries loaded; 2 links dropped".
// 1 when the file was loaded (also in the second case), 0 when not.
int Wczytaj_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik);
// Saves the table to `plik`. On a failure writes "<program>: <plik>: <reason>; not saved".
// 1 when the file was saved, 0 when not.
int Zapisz_zglaszajac(Tablica_obiektow& tablica, const char* program, const char* plik);
