// The timed loop of the load benchmarks: every iteration loads into a fresh table of the given
// capacity, over the same registers and class map, which are cleared afterwards without being
// timed (the registers destroy what the load made, the map forgets its counters), so that the
// next load starts as the first did.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Biblioteka_pomiarowa.h"
#include "trwalosc/Tablica_obiektow.h"

// Runs wczytaj(tablica) (1 on success) for every iteration of `stan`; a load that fails or gives
// another number of objects than the table's capacity ends the benchmark as failed.
template <class Wczytanie>
void Odczytuj_w_petli(benchmark::State& stan, std::int16_t pojemnosc, Wczytanie wczytaj) {
    Rejestry_pomiarowe rejestry;
    Mapa_pomiarowa mapa(rejestry);
    for (auto _ : stan) {
        Tablica_obiektow tablica(pojemnosc);
        tablica.Nadaj_mape_klas(&mapa);
        if (wczytaj(tablica) != 1 || tablica.Podaj_ile() != pojemnosc) {
            stan.SkipWithError("load failed");
            break;
        }
        stan.PauseTiming();
        rejestry.Wyczysc();
        mapa.Zeruj();
        stan.ResumeTiming();
    }
}
