// Saving and loading graphs of 1 000, 4 000 and 32 000 objects (half titles, half copies, each
// copy linked to its title; Graf_skali) in an object table of their size, beside the same graphs
// through the peer, Boost.Serialization's text archive. Each benchmark reports the time of one
// whole save or load and the time per object (na_obiekt); a save or load in linear time costs
// the same per object at every size.
//
//   Skala_zapisz_pamiec        the two save passes into memory (Tekst_do_zapisu)
//   Skala_zapisz_plik          Tablica_obiektow::Zapisz: the file, durably
//   Skala_odczytaj_pamiec      the two load passes from the text in memory (Tekst_w_pamieci),
//                              copied in at every load as the peer's string stream copies it
//   Skala_odczytaj_plik        Tablica_obiektow::Odczytaj of the file
// and the peer's of each, the same name with "_boost" (as in pomiary_boost.cpp: the file saved
// in the table's durable steps, read through a std::ifstream).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "Biblioteka_pomiarowa.h"
#include "Folder_pomiarowy.h"
#include "Graf_boost.h"
#include "Graf_skali.h"
#include "Graf_z_biblioteki.h"
#include "Petla_odczytu.h"
#include "Zapis_trwaly.h"
#include "trwalosc/Tekst_do_zapisu.h"
#include "trwalosc/Tekst_w_pamieci.h"

namespace {

// One graph of the benchmarks of scale, registered in a table of its size, with the text the
// table saves, and its copy as the peer holds it, with the text of the peer's archive.
struct Graf_pomiarowy {
    explicit Graf_pomiarowy(int _obiekty)
        : obiekty(_obiekty), pojemnosc(static_cast<std::int16_t>(_obiekty + 5)), mapa(rejestry), tablica(pojemnosc) {
        if (!Zbuduj_graf_skali(rejestry, obiekty)) {
            return;
        }
        tablica.Nadaj_mape_klas(&mapa);
        rejestry.Zarejestruj(tablica);
        std::ostringstream wy;
        if (tablica.Podaj_ile() != pojemnosc || tablica.Zapisz_do(wy) != 1) {
            return;
        }
        tekst = wy.str();
        Przepisz_graf(rejestry, graf);
        std::ostringstream wy_boost;
        if (graf_boost::Zapisz_do(wy_boost, graf) != 1) {
            return;
        }
        tekst_boost = wy_boost.str();
        gotowy = true;
    }

    const int obiekty;
    const std::int16_t pojemnosc;
    Rejestry_pomiarowe rejestry;
    Mapa_pomiarowa mapa;
    Tablica_obiektow tablica;
    std::string tekst;
    graf_boost::Rejestry graf;
    std::string tekst_boost;
    bool gotowy = false;
};

// The graph of the benchmark's size (its argument), made at the first call for that size; null,
// with the benchmark skipped, when it could not be made.
Graf_pomiarowy* Graf(benchmark::State& stan) {
    static std::map<int, std::unique_ptr<Graf_pomiarowy>> grafy;
    const int obiekty = static_cast<int>(stan.range(0));
    std::unique_ptr<Graf_pomiarowy>& graf = grafy[obiekty];
    if (graf == nullptr) {
        graf = std::make_unique<Graf_pomiarowy>(obiekty);
    }
    if (!graf->gotowy) {
        stan.SkipWithError("the graph could not be built and saved");
        return nullptr;
    }
    return graf.get();
}

// The time per object of the graph, beside the time of the whole run.
void Na_obiekt(benchmark::State& stan, const Graf_pomiarowy& g) {
    stan.counters["na_obiekt"] = benchmark::Counter(
        static_cast<double>(g.obiekty), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Rozmiary(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(4000)->Arg(32000)->Unit(benchmark::kMicrosecond); }

// Saves through `zapisz` every iteration; a failed save ends the benchmark.
template <class Zapis>
void Skala_zapisz(benchmark::State& stan, Zapis zapisz) {
    Graf_pomiarowy* g = Graf(stan);
    if (g == nullptr) {
        return;
    }
    for (auto _ : stan) {
        if (zapisz(*g) != 1) {
            stan.SkipWithError("save failed");
            break;
        }
    }
    Na_obiekt(stan, *g);
}

void Skala_zapisz_pamiec(benchmark::State& stan) {
    Skala_zapisz(stan, [](Graf_pomiarowy& g) {
        Tekst_do_zapisu tekst;
        std::ostream plik_wy(&tekst);
        const int wynik = g.tablica.Zapisz_do(plik_wy);
        benchmark::DoNotOptimize(tekst.Dlugosc());
        return wynik;
    });
}
BENCHMARK(Skala_zapisz_pamiec)->Apply(Rozmiary);

void Skala_zapisz_plik(benchmark::State& stan) {
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("skala.txt");
    Skala_zapisz(stan, [&plik](Graf_pomiarowy& g) { return g.tablica.Zapisz(plik.c_str()); });
}
BENCHMARK(Skala_zapisz_plik)->Apply(Rozmiary);

// Loads through `wczytaj` into a fresh table and fresh registers every iteration; clearing the
// registers is not timed.
template <class Wczytanie>
void Skala_odczytaj(benchmark::State& stan, Wczytanie wczytaj) {
    Graf_pomiarowy* g = Graf(stan);
    if (g == nullptr) {
        return;
    }
    Odczytuj_w_petli(stan, g->pojemnosc, [g, &wczytaj](Tablica_obiektow& tablica) { return wczytaj(*g, tablica); });
    Na_obiekt(stan, *g);
}

void Skala_odczytaj_pamiec(benchmark::State& stan) {
    Skala_odczytaj(stan, [](const Graf_pomiarowy& g, Tablica_obiektow& tablica) {
        Tekst_w_pamieci w_pamieci;
        char* miejsce = w_pamieci.Miejsce_na(g.tekst.size());
        if (miejsce == nullptr) {
            return 0;
        }
        std::copy(g.tekst.begin(), g.tekst.end(), miejsce);
        w_pamieci.Dopisane(g.tekst.size());
        w_pamieci.Czytaj_od_poczatku();
        std::istream plik_we(&w_pamieci);
        return tablica.Odczytaj_z(plik_we);
    });
}
BENCHMARK(Skala_odczytaj_pamiec)->Apply(Rozmiary);

void Skala_odczytaj_plik(benchmark::State& stan) {
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("skala_odczyt.txt");
    Skala_odczytaj(stan, [&plik](const Graf_pomiarowy& g, Tablica_obiektow& tablica) {
        static int zapisany = 0;
        if (zapisany != g.obiekty) {
            std::ofstream(plik) << g.tekst;
            zapisany = g.obiekty;
        }
        return tablica.Odczytaj(plik.c_str());
    });
}
BENCHMARK(Skala_odczytaj_plik)->Apply(Rozmiary);

void Skala_zapisz_pamiec_boost(benchmark::State& stan) {
    std::ostringstream wy;
    Skala_zapisz(stan, [&wy](Graf_pomiarowy& g) {
        wy.str(std::string());
        const int wynik = graf_boost::Zapisz_do(wy, g.graf);
        benchmark::DoNotOptimize(wy.tellp());
        return wynik;
    });
}
BENCHMARK(Skala_zapisz_pamiec_boost)->Apply(Rozmiary);

void Skala_zapisz_plik_boost(benchmark::State& stan) {
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("skala_boost.txt");
    Skala_zapisz(stan, [&plik](Graf_pomiarowy& g) {
        std::ostringstream wy;
        return graf_boost::Zapisz_do(wy, g.graf) == 1 && Zapisz_trwale(plik.c_str(), wy.view()) == 1 ? 1 : 0;
    });
}
BENCHMARK(Skala_zapisz_plik_boost)->Apply(Rozmiary);

// Loads through `wczytaj` into fresh registers every iteration; destroying them is not timed.
template <class Wczytanie>
void Skala_odczytaj_boost(benchmark::State& stan, Wczytanie wczytaj) {
    Graf_pomiarowy* g = Graf(stan);
    if (g == nullptr) {
        return;
    }
    graf_boost::Rejestry graf;
    for (auto _ : stan) {
        if (wczytaj(*g, graf) != 1 || graf.Liczba_obiektow() != static_cast<std::size_t>(g->pojemnosc)) {
            stan.SkipWithError("load failed");
            break;
        }
        stan.PauseTiming();
        graf.Wyczysc();
        stan.ResumeTiming();
    }
    Na_obiekt(stan, *g);
}

void Skala_odczytaj_pamiec_boost(benchmark::State& stan) {
    Skala_odczytaj_boost(stan, [](const Graf_pomiarowy& g, graf_boost::Rejestry& graf) {
        std::istringstream plik_we(g.tekst_boost);
        return graf_boost::Odczytaj_z(plik_we, graf);
    });
}
BENCHMARK(Skala_odczytaj_pamiec_boost)->Apply(Rozmiary);

void Skala_odczytaj_plik_boost(benchmark::State& stan) {
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("skala_boost_odczyt.txt");
    Skala_odczytaj_boost(stan, [&plik](const Graf_pomiarowy& g, graf_boost::Rejestry& graf) {
        static int zapisany = 0;
        if (zapisany != g.obiekty) {
            std::ofstream(plik) << g.tekst_boost;
            zapisany = g.obiekty;
        }
        std::ifstream plik_we(plik);
        return graf_boost::Odczytaj_z(plik_we, graf);
    });
}
BENCHMARK(Skala_odczytaj_plik_boost)->Apply(Rozmiary);

}  // namespace
