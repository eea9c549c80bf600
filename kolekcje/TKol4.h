// TKol4<T>: a collection with checked access by position. It owns its elements as TKol1 does.
#pragma once

#include <cstdint>

#include "kolekcje/TKol3.h"

template <class T>
class TKol4 : public TKol3<T> {
public:
    // The element at indeks, or null outside 0..ile-1.
    T* Podaj(std::int16_t indeks) const { return this->Element(indeks); }
};
