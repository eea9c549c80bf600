// The part of every collection that does not depend on its element type: the element count, the
// number of slots in the slot array, and the class code KOD_KOLEKCJI (1) that all collections
// share. Code that does not name a collection's element type (the collection format) reads the
// count through this base. The slot array is resized through one replaceable function with the
// semantics of realloc, so that tests can make a resize fail; by default it is std::realloc.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kolekcje/PDC_Obiekt.h"

class TKol_baza : public PDC_Obiekt {
public:
    // A function with the contract of std::realloc: a null block gets a fresh one, a failure
    // returns null and leaves the old block as it was. Blocks are released with std::free.
    using Realokator = void* (*)(void* blok, std::size_t bajty);

    // The largest number of elements a collection holds: its count is a 16-bit signed integer.
    static constexpr std::int16_t MAX_ILE = INT16_MAX;

    // KOD_KOLEKCJI: every collection has the one class code.
    std::int16_t Podaj_kod_klasy() const override { return KOD_KOLEKCJI; }

    // This collection.
    const TKol_baza* Jako_kolekcja() const final { return this; }

    // The number of elements.
    std::int16_t Podaj_ile() const { return ile; }
    // The number of slots of the slot array, 0 when there is none; never less than Podaj_ile().
    std::int16_t Podaj_pojemnosc() const { return pojemnosc; }

    // Replaces the resize function for every collection; null restores std::realloc.
    // Returns the previous function.
    static Realokator Nadaj_realokator(Realokator realokator);

protected:
    TKol_baza() = default;
    ~TKol_baza() = default;

    // Resizes a slot array through the current resize function.
    static void* Realokuj(void* blok, std::size_t bajty);

    std::int16_t ile = 0;
    std::int16_t pojemnosc = 0;
};
