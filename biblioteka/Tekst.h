// Text fields of the library's objects. Every text is an array of DL_TEKSTU characters: at most
// DL_TEKSTU - 1 characters and the terminating zero. Kopiuj_tekst is the one way such a field is
// filled: it copies at most DL_TEKSTU - 1 characters of the source (a longer text is cut), always
// terminates the field, gives an empty text for a null source, and never reads the source past
// its terminating zero. The source may be the field itself or lie within it.
#pragma once

#include <cstddef>
#include <cstring>

inline constexpr std::size_t DL_TEKSTU = 20;

inline void Kopiuj_tekst(char (&pole)[DL_TEKSTU], const char* zrodlo) {
    if (zrodlo == nullptr) {
        pole[0] = '\0';
        return;
    }
    std::size_t dlugosc = 0;
    while (dlugosc < DL_TEKSTU - 1 && zrodlo[dlugosc] != '\0') {
        ++dlugosc;
    }
    std::memmove(pole, zrodlo, dlugosc);
    pole[dlugosc] = '\0';
}
