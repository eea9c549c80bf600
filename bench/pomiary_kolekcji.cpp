// The operations of a collection at the sizes a collection can have, from 8 elements up to the
// largest count a 16-bit count allows (32767). The elements are copies (TPozycja) numbered
// 0..n-1; the searches look for every number in turn, in a scattered order, with the library's
// predicate, and the sort starts each time from the same shuffled order. "na_operacje" is the
// time of one insertion, one search or one sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Kolekcja_pomiarowa.h"
#include "biblioteka/TPozycja.h"
#include "kolekcje/TKol_baza.h"

namespace {

void Rozmiary(benchmark::internal::Benchmark* b) {
    for (std::int64_t n : {8, 64, 512, 4096, static_cast<int>(TKol_baza::MAX_ILE)}) {
        b->Arg(n);
    }
}

// n copies numbered 0..n-1, owned here.
struct Egzemplarze {
    explicit Egzemplarze(std::int64_t n) {
        for (std::int64_t i = 0; i < n; ++i) {
            wlasne.push_back(std::make_unique<TPozycja>(static_cast<std::int16_t>(i), nullptr, nullptr));
            wskazniki.push_back(wlasne.back().get());
        }
    }
    std::vector<std::unique_ptr<TPozycja>> wlasne;
    std::vector<TPozycja*> wskazniki;
};

void Na_operacje(benchmark::State& stan, double operacji_na_iteracje) {
    stan.counters["na_operacje"] = benchmark::Counter(
        operacji_na_iteracje, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Fills an empty collection with n elements, each inserted at the front by the two steps of
// every insertion (Zmien(1), Wstaw(x, 0); Wstaw_nowy takes them for a new element, but these
// elements stay the benchmark's), the way every register is filled.
void Wstaw_na_poczatek(benchmark::State& stan) {
    Egzemplarze e(stan.range(0));
    Kolekcja_pomiarowa<TPozycja> kolekcja;
    for (auto _ : stan) {
        for (TPozycja* x : e.wskazniki) {
            if (kolekcja.Zmien(1) == 0 || kolekcja.Wstaw(x, 0) == 0) {
                stan.SkipWithError("insertion refused");
                break;
            }
        }
        benchmark::DoNotOptimize(kolekcja.Element(0));
        kolekcja.Zapomnij();
    }
    Na_operacje(stan, static_cast<double>(stan.range(0)));
}
BENCHMARK(Wstaw_na_poczatek)->Apply(Rozmiary)->Unit(benchmark::kMicrosecond);

// The keys 0..n-1 in a scattered order, so that neither the branch predictor nor the cache learns
// one path through the search.
std::vector<std::int16_t> Klucze(std::int64_t n) {
    std::vector<std::int16_t> klucze;
    for (std::int64_t i = 0; i < n; ++i) {
        klucze.push_back(static_cast<std::int16_t>(i));
    }
    std::shuffle(klucze.begin(), klucze.end(), std::mt19937(12345));
    return klucze;
}

template <class Szukanie>
void Szukaj(benchmark::State& stan, Szukanie szukaj) {
    Egzemplarze e(stan.range(0));
    Kolekcja_pomiarowa<TPozycja> kolekcja;
    kolekcja.Ustaw(e.wskazniki);
    const std::vector<std::int16_t> klucze = Klucze(stan.range(0));
    std::size_t i = 0;
    for (auto _ : stan) {
        std::int16_t ktory = 0;
        const TPozycja* znaleziona = szukaj(kolekcja, ktory, &klucze[i]);
        if (znaleziona == nullptr) {
            stan.SkipWithError("key not found");
            break;
        }
        benchmark::DoNotOptimize(znaleziona);
        i = i + 1 == klucze.size() ? 0 : i + 1;
    }
    Na_operacje(stan, 1);
}

void Szukaj_liniowo(benchmark::State& stan) {
    Szukaj(stan, [](Kolekcja_pomiarowa<TPozycja>& k, std::int16_t& ktory, const std::int16_t* klucz) {
        return k.TKol1<TPozycja>::Szukaj(Szukaj_wg_Numeru, ktory, klucz);
    });
}
BENCHMARK(Szukaj_liniowo)->Apply(Rozmiary);

void Szukaj_dolnej_granicy(benchmark::State& stan) {
    Szukaj(stan, [](Kolekcja_pomiarowa<TPozycja>& k, std::int16_t& ktory, const std::int16_t* klucz) {
        return k.TKol2<TPozycja>::Szukaj(Szukaj_wg_Numeru, ktory, klucz);
    });
}
BENCHMARK(Szukaj_dolnej_granicy)->Apply(Rozmiary);

void Szukaj_binarnie(benchmark::State& stan) {
    Szukaj(stan, [](Kolekcja_pomiarowa<TPozycja>& k, std::int16_t& ktory, const std::int16_t* klucz) {
        return k.TKol3<TPozycja>::Szukaj(Szukaj_wg_Numeru, ktory, klucz);
    });
}
BENCHMARK(Szukaj_binarnie)->Apply(Rozmiary);

// Sorts n copies by number from the same shuffled order every time; putting that order back
// (a copy of n pointers) is part of the time, and small beside the sort.
void Sortuj(benchmark::State& stan) {
    Egzemplarze e(stan.range(0));
    std::vector<TPozycja*> pomieszane = e.wskazniki;
    std::shuffle(pomieszane.begin(), pomieszane.end(), std::mt19937(54321));
    Kolekcja_pomiarowa<TPozycja> kolekcja;
    for (auto _ : stan) {
        kolekcja.Ustaw(pomieszane);
        kolekcja.Sortuj(Porownaj_wg_Numeru);
        benchmark::DoNotOptimize(kolekcja.Element(0));
    }
    if (stan.range(0) > 1 && kolekcja.Element(0)->Podaj_Numer() != 0) {
        stan.SkipWithError("not sorted");
    }
    Na_operacje(stan, 1);
}
BENCHMARK(Sortuj)->Apply(Rozmiary)->Unit(benchmark::kMicrosecond);

}  // namespace
