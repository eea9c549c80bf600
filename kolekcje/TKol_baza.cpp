/*
 * Routes slot array resizes through one shared function pointer, which a caller can swap and later
 * put back.
 */
#include "kolekcje/TKol_baza.h"

#include <cstdlib>

namespace {

void* Realokuj_standardowo(void* blok, std::size_t bajty) { return std::realloc(blok, bajty); }

TKol_baza::Realokator biezacy_realokator = Realokuj_standardowo;

}  // namespace

TKol_baza::Realokator TKol_baza::Nadaj_realokator(Realokator realokator) {
    Realokator poprzedni = biezacy_realokator;
    // Null is replaced here, so Realokuj can call the pointer unchecked.
    biezacy_realokator = realokator != nullptr ? realokator : Realokuj_standardowo;
    return poprzedni;
}

void* TKol_baza::Realokuj(void* blok, std::size_t bajty) { return biezacy_realokator(blok, bajty); }
