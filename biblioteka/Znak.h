// Signs of comparisons for the library's comparison functions and search predicates: -1, 0 or 1,
// never a difference, so that no comparison of 16-bit numbers overflows and a text comparison
// keeps its sign whatever the size of strcmp's result.
#pragma once

#include <cstdint>
#include <cstring>

inline std::int16_t Znak_roznicy(std::int16_t x, std::int16_t y) {
    return static_cast<std::int16_t>((x > y) - (x < y));
}

inline std::int16_t Znak_porownania(const char* x, const char* y) {
    const int wynik = std::strcmp(x, y);
    return static_cast<std::int16_t>((wynik > 0) - (wynik < 0));
}
