// Readers of a collection of copies for the checks of the library tests: the copy numbers in
// collection order, and the copy with a given number (part of the support that needs the
// library domain).
#pragma once

#include <cstdint>
#include <vector>

#include "biblioteka/TPozycja.h"
#include "kolekcje/TKol1.h"

std::vector<std::int16_t> Numery_pozycji(const TKol1<TPozycja>& k);

// The first copy numbered `numer` in k, or null.
TPozycja* Pozycja_nr(const TKol1<TPozycja>& k, std::int16_t numer);
