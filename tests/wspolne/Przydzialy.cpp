/*
 * Replaces the global operator new and delete with versions built on malloc and free. The nothrow
 * forms first ask Odmow, which counts the attempt and decides whether it fails; the throwing forms
 * skip that step. Single nothrow blocks also enter a table of live blocks, which Zwolnij searches
 * on every non-null delete and which Zywe, Zywy and Najmlodszy read.
 */
#include "wspolne/Przydzialy.h"

#include <cstdlib>
#include <new>

namespace przydzialy {
namespace {

struct Wpis {
    const void* obiekt;
    long numer;
};

// A fixed table: the allocator must not allocate to keep its books.
constexpr std::size_t MAX_ZYWYCH = 1 << 16;
Wpis zywe[MAX_ZYWYCH];
std::size_t ile_zywych = 0;
long ostatni_numer = 0;

long proby = 0;
long zawodzi_od = 0;
bool zawodzi_kazda_dalsza = false;
Obserwator obserwator = nullptr;

bool Odmow() {
    ++proby;
    if (zawodzi_od == 0) {
        return false;
    }
    // With zawodzi_od at 3, attempts 1 and 2 pass and 3 fails; attempt 4 fails only when
    // zawodzi_kazda_dalsza is set.
    return zawodzi_kazda_dalsza ? proby >= zawodzi_od : proby == zawodzi_od;
}

// malloc(0) may return null, which would look like a failed allocation.
void* Przydziel(std::size_t rozmiar) { return std::malloc(rozmiar != 0 ? rozmiar : 1); }

void* Przydziel_sledzac(std::size_t rozmiar) {
    void* blok = Przydziel(rozmiar);
    // A full table does not fail the allocation: the block is handed out untracked and takes no
    // number.
    if (blok != nullptr && ile_zywych < MAX_ZYWYCH) {
        zywe[ile_zywych++] = Wpis{blok, ++ostatni_numer};
    }
    return blok;
}

void Zwolnij(void* blok) {
    if (blok == nullptr) {
        return;
    }
    for (std::size_t i = ile_zywych; i-- > 0;) {
        if (zywe[i].obiekt == blok) {
            // The observer runs while the block is still in the table and its memory not yet
            // freed.
            if (obserwator != nullptr) {
                obserwator(blok);
            }
            // The last entry fills the gap, so table order stops matching age.
            zywe[i] = zywe[--ile_zywych];
            break;
        }
    }
    std::free(blok);
}

}  // namespace

// Attempts count afresh from this call, and n of 0 turns the failures off.
void Zawiedz(long n, bool kazda_dalsza) {
    proby = 0;
    zawodzi_od = n;
    zawodzi_kazda_dalsza = kazda_dalsza;
}

long Proby() { return proby; }
std::size_t Zywe() { return ile_zywych; }

bool Zywy(const void* obiekt) {
    for (std::size_t i = 0; i < ile_zywych; ++i) {
        if (zywe[i].obiekt == obiekt) {
            return true;
        }
    }
    return false;
}

// Compares numbers, not positions, because Zwolnij reorders the table. With no live block the
// result is null and the number 0.
const void* Najmlodszy(long* numer) {
    const Wpis* najmlodszy = nullptr;
    for (std::size_t i = 0; i < ile_zywych; ++i) {
        if (najmlodszy == nullptr || zywe[i].numer > najmlodszy->numer) {
            najmlodszy = &zywe[i];
        }
    }
    if (numer != nullptr) {
        *numer = najmlodszy != nullptr ? najmlodszy->numer : 0;
    }
    return najmlodszy != nullptr ? najmlodszy->obiekt : nullptr;
}

long Ostatni_numer() { return ostatni_numer; }

void Nadaj_obserwatora(Obserwator nowy) { obserwator = nowy; }

}  // namespace przydzialy

void* operator new(std::size_t rozmiar) {
    if (void* blok = przydzialy::Przydziel(rozmiar)) {
        return blok;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t rozmiar) {
    if (void* blok = przydzialy::Przydziel(rozmiar)) {
        return blok;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t rozmiar, const std::nothrow_t&) noexcept {
    return przydzialy::Odmow() ? nullptr : przydzialy::Przydziel_sledzac(rozmiar);
}

// Arrays are counted and can fail, but they are not tracked: they are read buffers, released
// right after use.
void* operator new[](std::size_t rozmiar, const std::nothrow_t&) noexcept {
    return przydzialy::Odmow() ? nullptr : przydzialy::Przydziel(rozmiar);
}

void operator delete(void* blok) noexcept { przydzialy::Zwolnij(blok); }
void operator delete[](void* blok) noexcept { przydzialy::Zwolnij(blok); }
void operator delete(void* blok, std::size_t) noexcept { przydzialy::Zwolnij(blok); }
void operator delete[](void* blok, std::size_t) noexcept { przydzialy::Zwolnij(blok); }
void operator delete(void* blok, const std::nothrow_t&) noexcept { przydzialy::Zwolnij(blok); }
void operator delete[](void* blok, const std::nothrow_t&) noexcept { przydzialy::Zwolnij(blok); }
