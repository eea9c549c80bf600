/*
 * Counts findings by kind and stores them while the list has room, so the totals go on once it is
 * full.
 */
#include "trwalosc/Ustalenia_odczytu.h"

void Ustalenia_odczytu::Wyczysc() {
    // Stored entries need no clearing: Podaj gives null from ile on.
    ile = 0;
    for (std::int32_t& n : razem) {
        n = 0;
    }
}

void Ustalenia_odczytu::Dodaj(const Ustalenie& ustalenie) {
    const auto rodzaj = static_cast<int>(ustalenie.rodzaj);
    if (rodzaj < 0 || rodzaj >= static_cast<int>(Rodzaj::ILE)) {
        return;
    }
    if (razem[rodzaj] < INT32_MAX) {
        ++razem[rodzaj];
    }
    if (ile < MAX_USTALEN) {
        miejsce.lista[ile++] = ustalenie;
    }
}

std::int32_t Ustalenia_odczytu::Podaj_razem(Rodzaj rodzaj) const {
    const auto i = static_cast<int>(rodzaj);
    return i >= 0 && i < static_cast<int>(Rodzaj::ILE) ? razem[i] : 0;
}

std::int32_t Ustalenia_odczytu::Podaj_razem() const {
    // Summed in 64 bits, since two full totals would already overflow 32.
    std::int64_t suma = 0;
    for (const std::int32_t n : razem) {
        suma += n;
    }
    return suma < INT32_MAX ? static_cast<std::int32_t>(suma) : INT32_MAX;
}
