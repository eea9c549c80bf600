// Liczba: the element type of the collection tests. A persistent object holding one number; it
// counts its destructions and records the numbers of destroyed objects in order, so a test can
// see which elements a collection deleted and in what order. Prints as "[number]".
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "kolekcje/PDC_Obiekt.h"

class Liczba final : public PDC_Obiekt {
public:
    explicit Liczba(std::int16_t _wartosc) : wartosc(_wartosc) {}
    ~Liczba() {
        ++usuniete;
        kolejnosc_usuwania.push_back(wartosc);
    }

    std::int16_t Podaj_kod_klasy() const override { return 7; }
    std::int16_t Podaj_wartosc() const { return wartosc; }

    static void Zeruj_liczniki() {
        usuniete = 0;
        kolejnosc_usuwania.clear();
    }

    static inline int usuniete = 0;
    static inline std::vector<std::int16_t> kolejnosc_usuwania;

private:
    std::int16_t wartosc;
};

inline std::ostream& operator<<(std::ostream& a, const Liczba& k) { return a << '[' << k.Podaj_wartosc() << ']'; }

// Orders by number; the key is a const std::int16_t*. Only the sign is returned.
inline std::int16_t Szukaj_wg_wartosci(const Liczba* a, const void* b) {
    const std::int16_t klucz = *static_cast<const std::int16_t*>(b);
    return static_cast<std::int16_t>((a->Podaj_wartosc() > klucz) - (a->Podaj_wartosc() < klucz));
}

inline std::int16_t Porownaj_wg_wartosci(const Liczba** a, const Liczba** b) {
    const std::int16_t x = (*a)->Podaj_wartosc();
    const std::int16_t y = (*b)->Podaj_wartosc();
    return static_cast<std::int16_t>((x > y) - (x < y));
}
