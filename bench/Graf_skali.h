// The graphs of the benchmarks of scale: a given even number of objects, half titles and half
// copies, copy i a copy of title i, built straight into the registers of a Rejestry_pomiarowe
// (the library's operations search a register at every insertion, which a graph of 32 000 objects
// would wait for). With the five registers a graph of n objects fills a table of n + 5 entries.
#pragma once

#include "Biblioteka_pomiarowa.h"

// Fills the empty registers with `obiekty` / 2 titles and as many copies, each copy linked to
// its title; false when an allocation failed or a register is full.
bool Zbuduj_graf_skali(Rejestry_pomiarowe& rejestry, int obiekty);
