// Kolekcja_pomiarowa<T>: a register (TKol3) that a benchmark can reset between iterations
// without touching the elements: Ustaw puts a given order of element pointers into the slot
// array (for a sort that must start from the same order every time), Zapomnij drops the slots
// without destroying the elements (the benchmark owns them). Wyczysc destroys the elements as
// the programs do.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kolekcje/TKol3.h"

template <class T>
class Kolekcja_pomiarowa final : public TKol3<T> {
public:
    ~Kolekcja_pomiarowa() { Zapomnij(); }

    // Makes the collection hold exactly `elementy`, in that order; false when no slot array could be made.
    bool Ustaw(const std::vector<T*>& elementy) {
        if (elementy.size() != static_cast<std::size_t>(this->ile)) {
            Zapomnij();
            for (std::size_t i = 0; i < elementy.size(); ++i) {
                if (this->Zmien(1) == 0 || this->Wstaw(elementy[i], this->ile) == 0) {
                    return false;
                }
            }
            return true;
        }
        if (!elementy.empty()) {
            std::memcpy(this->elem, elementy.data(), elementy.size() * sizeof(T*));
        }
        return true;
    }

    // Forgets the elements (which stay alive) and releases the slot array.
    void Zapomnij() {
        std::free(this->elem);
        this->elem = nullptr;
        this->ile = 0;
        this->pojemnosc = 0;
    }

    void Wyczysc() { this->Usun_kolekcje(); }
};
