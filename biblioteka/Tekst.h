// Text fields of the library's objects. Every text is an array of DL_TEKSTU characters: at most
// DL_TEKSTU - 1 characters and the terminating zero. Kopiuj_tekst is the one way such a field is
// filled: it copies at most DL_TEKSTU - 1 characters of the source (a longer text is cut), always
// terminates the field, gives an empty text for a null source, and never reads the source past
// its terminating zero. The source may be the field itself or lie within it. Klucz_tekstu is the
// key of a search by such a field: the text cut in the same way, so that a search compares what
// an insert stored.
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

// A search key for a text field: the text as Kopiuj_tekst stores it in a field, so that a text
// longer than a field holds finds the object inserted with it (both are cut to the same first
// DL_TEKSTU - 1 characters). A null text gives no key: Podaj returns null, which the library's
// predicates match with nothing.
class Klucz_tekstu {
public:
    explicit Klucz_tekstu(const char* tekst) : jest(tekst != nullptr) { Kopiuj_tekst(pole, tekst); }
    Klucz_tekstu(const Klucz_tekstu&) = delete;
    Klucz_tekstu& operator=(const Klucz_tekstu&) = delete;

    // The cut text, or null when the key was made from a null text.
    const char* Podaj() const { return jest ? pole : nullptr; }

private:
    char pole[DL_TEKSTU];
    bool jest;
};
