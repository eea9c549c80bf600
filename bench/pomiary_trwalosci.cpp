// Saving and loading a full object table: 100 objects of the library (five registers and 95
// titles, copies, clients, loans and reservations, every link set). Each benchmark reports the
// time of one whole save or load and the bytes of the file written or read per second.
//
//   Zapisz_plik        Tablica_obiektow::Zapisz: the file, through a temporary file that replaces it
//   Zapisz_ofstream    the two save passes into a std::ofstream opened on the file (open, write, close)
//   Zapisz_pamiec      the two save passes into memory, gathered as the table gathers a file it
//                      saves (Tekst_do_zapisu): the formatting alone, no system call
//   Odczytaj_plik      Tablica_obiektow::Odczytaj of the file into empty registers
//   Odczytaj_pamiec    the two load passes from the same text in memory, held as the table holds
//                      a file it loads (Tekst_w_pamieci), copied in at every load as the peer's
//                      string stream copies it
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "Biblioteka_pomiarowa.h"
#include "Folder_pomiarowy.h"
#include "Petla_odczytu.h"
#include "trwalosc/Tekst_do_zapisu.h"
#include "trwalosc/Tekst_w_pamieci.h"

namespace {

// The library, registered in a table, with the text its save writes.
struct Zapisana_biblioteka {
    Zapisana_biblioteka() : mapa(rejestry) {
        rejestry.Zbuduj();
        tablica.Nadaj_mape_klas(&mapa);
        rejestry.Zarejestruj(tablica);
        std::ostringstream wy;
        tablica.Zapisz_do(wy);
        tekst = wy.str();
    }
    Rejestry_pomiarowe rejestry;
    Mapa_pomiarowa mapa;
    Tablica_obiektow tablica;
    std::string tekst;
};

Zapisana_biblioteka& Biblioteka() {
    static Zapisana_biblioteka biblioteka;
    return biblioteka;
}

void Sprawdz_tablice(benchmark::State& stan, const Tablica_obiektow& tablica) {
    if (tablica.Podaj_ile() != Tablica_obiektow::MAX_OB) {
        stan.SkipWithError("the table does not hold 100 objects");
    }
}

void Zapisz_plik(benchmark::State& stan) {
    Zapisana_biblioteka& b = Biblioteka();
    Sprawdz_tablice(stan, b.tablica);
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("prob1.txt");
    for (auto _ : stan) {
        if (b.tablica.Zapisz(plik.c_str()) != 1) {
            stan.SkipWithError("save failed");
            break;
        }
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(b.tekst.size()));
}
BENCHMARK(Zapisz_plik)->Unit(benchmark::kMicrosecond);

void Zapisz_ofstream(benchmark::State& stan) {
    Zapisana_biblioteka& b = Biblioteka();
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("prob1_ofstream.txt");
    for (auto _ : stan) {
        std::ofstream plik_wy(plik);
        if (b.tablica.Zapisz_do(plik_wy) != 1) {
            stan.SkipWithError("save failed");
            break;
        }
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(b.tekst.size()));
}
BENCHMARK(Zapisz_ofstream)->Unit(benchmark::kMicrosecond);

void Zapisz_pamiec(benchmark::State& stan) {
    Zapisana_biblioteka& b = Biblioteka();
    for (auto _ : stan) {
        Tekst_do_zapisu tekst;
        std::ostream plik_wy(&tekst);
        b.tablica.Zapisz_do(plik_wy);
        benchmark::DoNotOptimize(tekst.Dlugosc());
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(b.tekst.size()));
}
BENCHMARK(Zapisz_pamiec)->Unit(benchmark::kMicrosecond);

// Loads `wczytaj` into fresh registers every iteration; clearing them is not timed.
template <class Wczytanie>
void Odczytaj(benchmark::State& stan, Wczytanie wczytaj) {
    Odczytuj_w_petli(stan, Tablica_obiektow::MAX_OB, wczytaj);
    const std::size_t bajty = Biblioteka().tekst.size();
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(bajty));
}

void Odczytaj_plik(benchmark::State& stan) {
    const std::string plik = Folder_pomiarowy::Wspolny().Sciezka("prob1_odczyt.txt");
    std::ofstream(plik) << Biblioteka().tekst;
    Odczytaj(stan, [&plik](Tablica_obiektow& tablica) { return tablica.Odczytaj(plik.c_str()); });
}
BENCHMARK(Odczytaj_plik)->Unit(benchmark::kMicrosecond);

void Odczytaj_pamiec(benchmark::State& stan) {
    const std::string& tekst = Biblioteka().tekst;
    Odczytaj(stan, [&tekst](Tablica_obiektow& tablica) {
        Tekst_w_pamieci w_pamieci;
        char* miejsce = w_pamieci.Miejsce_na(tekst.size());
        if (miejsce == nullptr) {
            return 0;
        }
        std::copy(tekst.begin(), tekst.end(), miejsce);
        w_pamieci.Dopisane(tekst.size());
        w_pamieci.Czytaj_od_poczatku();
        std::istream plik_we(&w_pamieci);
        return tablica.Odczytaj_z(plik_we);
    });
}
BENCHMARK(Odczytaj_pamiec)->Unit(benchmark::kMicrosecond);

}  // namespace
