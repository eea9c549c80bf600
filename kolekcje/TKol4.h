// TKol4<T>: a collection with checked access by position; Podaj gives null outside 0..ile-1.
#pragma once

#include <cstdint>

#include "kolekcje/TKol3.h"

template <class T>
class TKol4 : public TKol3<T> {
public:
    T* Podaj(std::int16_t indeks) const { return this->Element(indeks); }
};
