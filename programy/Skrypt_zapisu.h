// The whole run of the build-and-save program, from the cleared screen to the final key wait:
// the catalogue, client, lending and reservation phases with their printouts
// (programy/Biblioteka_skryptu.h), the save of the library to "prob1.txt" in the current folder,
// and the clearing of the registers. A failed save is reported on standard error
// (programy/Komunikaty.h). It runs once per program run: it expects empty registers and a fresh
// id counter.
#pragma once

// The program's exit status: 0 when the library was saved, 1 otherwise.
int Skrypt_zapisu();
// Saves the five registers, each followed by its elements, in the order in which loading binds
// them again, to `plik` through a new table with the program's class map; a failure is
// reported under the program's name. 1 when saved.
int Zapisz_biblioteke(const char* program, const char* plik);
