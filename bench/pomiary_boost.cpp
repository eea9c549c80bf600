// The peer of the save and load benchmarks of pomiary_trwalosci.cpp: the same library of 100
// objects (Biblioteka_pomiarowa), copied into plain structs with every link (Graf_z_biblioteki),
// saved and loaded with Boost.Serialization's text archive. Each benchmark reports the time of
// one whole save or load and the bytes of the archive written or read per second; set beside
// the object table's benchmark of the same name without "_boost".
//
//   Zapisz_plik_boost      the archive into memory, then the file saved in the object table's
//                          steps: a temporary file, the text in one write, fdatasync, the rename
//   Zapisz_pamiec_boost    the archive into memory: the formatting alone, no system call
//   Odczytaj_plik_boost    the archive read from the file through a std::ifstream into empty
//                          registers (the table reads its file whole and parses it in memory)
//   Odczytaj_pamiec_boost  the archive read from the same text in memory
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "Biblioteka_pomiarowa.h"
#include "Folder_pomiarowy.h"
#include "Graf_boost.h"
#include "Graf_z_biblioteki.h"
#include "Zapis_trwaly.h"

namespace {

// The library's graph as the peer holds it, with the text of its archive.
struct Zapisany_graf {
    Zapisany_graf() {
        Rejestry_pomiarowe rejestry;
        rejestry.Zbuduj();
        Przepisz_graf(rejestry, graf);
        std::ostringstream wy;
        graf_boost::Zapisz_do(wy, graf);
        tekst = wy.str();
    }
    graf_boost::Rejestry graf;
    std::string tekst;
};

Zapisany_graf& Graf() {
    static Zapisany_graf graf;
    return graf;
}

void Ustaw_bajty(benchmark::State& stan) {
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) *
                           static_cast<std::int64_t>(Graf().tekst.size()));
}

void Zapisz_plik_boost(benchmark::State& stan) {
    const Zapisany_graf& g = Graf();
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("boost1.txt");
    for (auto _ : stan) {
        std::ostringstream wy;
        if (graf_boost::Zapisz_do(wy, g.graf) != 1 || Zapisz_trwale(plik.c_str(), wy.view()) != 1) {
            stan.SkipWithError("save failed");
            break;
        }
    }
    Ustaw_bajty(stan);
}
BENCHMARK(Zapisz_plik_boost)->Unit(benchmark::kMicrosecond);

void Zapisz_pamiec_boost(benchmark::State& stan) {
    const Zapisany_graf& g = Graf();
    std::ostringstream wy;
    for (auto _ : stan) {
        wy.str(std::string());
        graf_boost::Zapisz_do(wy, g.graf);
        benchmark::DoNotOptimize(wy.tellp());
    }
    Ustaw_bajty(stan);
}
BENCHMARK(Zapisz_pamiec_boost)->Unit(benchmark::kMicrosecond);

// Loads through `wczytaj` into fresh registers every iteration; destroying them is not timed.
template <class Wczytanie>
void Odczytaj_boost(benchmark::State& stan, Wczytanie wczytaj) {
    const std::size_t obiekty = Graf().graf.Liczba_obiektow();
    graf_boost::Rejestry graf;
    for (auto _ : stan) {
        if (wczytaj(graf) != 1 || graf.Liczba_obiektow() != obiekty) {
            stan.SkipWithError("load failed");
            break;
        }
        stan.PauseTiming();
        graf.Wyczysc();
        stan.ResumeTiming();
    }
    Ustaw_bajty(stan);
}

void Odczytaj_plik_boost(benchmark::State& stan) {
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("boost1_odczyt.txt");
    std::ofstream(plik) << Graf().tekst;
    Odczytaj_boost(stan, [&plik](graf_boost::Rejestry& graf) {
        std::ifstream plik_we(plik);
        return graf_boost::Odczytaj_z(plik_we, graf);
    });
}
BENCHMARK(Odczytaj_plik_boost)->Unit(benchmark::kMicrosecond);

void Odczytaj_pamiec_boost(benchmark::State& stan) {
    const std::string& tekst = Graf().tekst;
    Odczytaj_boost(stan, [&tekst](graf_boost::Rejestry& graf) {
        std::istringstream plik_we(tekst);
        return graf_boost::Odczytaj_z(plik_we, graf);
    });
}
BENCHMARK(Odczytaj_pamiec_boost)->Unit(benchmark::kMicrosecond);

}  // namespace
