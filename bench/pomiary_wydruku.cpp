// Printing a register with the collection's output operator, the key wait after every element
// replaced by a function that returns at once. Two registers: copies (a number line and the three
// lines of the copy's title) and clients (five lines). Two destinations:
//
//   _pusty      a stream buffer that takes every character and keeps none: the formatting alone
//   _dev_null   a std::ofstream on /dev/null: every end of line flushes, one write per line,
//               as on the console
//
// "bytes_per_second" counts the characters printed; "na_element" is the time of one element.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "Kolekcja_pomiarowa.h"
#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TTytul.h"
#include "konsola/Konsola.h"

namespace {

// Takes every character, keeps none, counts them.
class Bufor_pusty final : public std::streambuf {
public:
    std::int64_t ile = 0;

protected:
    int_type overflow(int_type znak) override {
        ++ile;
        return traits_type::not_eof(znak);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        ile += n;
        return n;
    }
};

void Bez_czekania() {}

// Replaces the key wait for the lifetime of one benchmark.
class Bez_klawisza {
public:
    Bez_klawisza() : poprzednie(konsola::Nadaj_czekanie(Bez_czekania)) {}
    ~Bez_klawisza() { konsola::Nadaj_czekanie(poprzednie); }

private:
    konsola::Czekanie poprzednie;
};

void Rozmiary(benchmark::internal::Benchmark* b) {
    for (std::int64_t n : {8, 512, 32767}) {
        b->Arg(n);
    }
}

struct Rejestr_pozycji {
    explicit Rejestr_pozycji(std::int64_t n) : tytul("Tytul1", "Autor1", "83-01-00000-0", &pozycje, nullptr) {
        for (std::int64_t i = 0; i < n; ++i) {
            pozycje.Wstaw_nowy(new TPozycja(static_cast<std::int16_t>(i), &tytul, nullptr), pozycje.Podaj_ile());
        }
    }
    ~Rejestr_pozycji() { pozycje.Wyczysc(); }
    Kolekcja_pomiarowa<TPozycja> pozycje;
    TTytul tytul;
    const Kolekcja_pomiarowa<TPozycja>& Rejestr() const { return pozycje; }
};

struct Rejestr_klientow {
    explicit Rejestr_klientow(std::int64_t n) {
        for (std::int64_t i = 0; i < n; ++i) {
            klienci.Wstaw_nowy(new TDane_klienta(static_cast<std::int16_t>(i), "Gryzecki", "Ulica1", "Miasto", "00-950",
                                                 nullptr, nullptr),
                               klienci.Podaj_ile());
        }
    }
    ~Rejestr_klientow() { klienci.Wyczysc(); }
    Kolekcja_pomiarowa<TDane_klienta> klienci;
    const Kolekcja_pomiarowa<TDane_klienta>& Rejestr() const { return klienci; }
};

// Prints the register as the programs do (the register, then one end of line).
template <class Rejestr>
void Wypisz(benchmark::State& stan, std::ostream& wy) {
    Bez_klawisza bez_klawisza;
    Rejestr r(stan.range(0));
    Bufor_pusty licznik;
    std::ostream policz(&licznik);
    policz << r.Rejestr() << std::endl;
    for (auto _ : stan) {
        wy << r.Rejestr() << std::endl;
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * licznik.ile);
    stan.counters["na_element"] =
        benchmark::Counter(static_cast<double>(stan.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Rejestr>
void Wypisz_pusty(benchmark::State& stan) {
    Bufor_pusty bufor;
    std::ostream wy(&bufor);
    Wypisz<Rejestr>(stan, wy);
}

template <class Rejestr>
void Wypisz_dev_null(benchmark::State& stan) {
    std::ofstream wy("/dev/null");
    Wypisz<Rejestr>(stan, wy);
}

BENCHMARK(Wypisz_pusty<Rejestr_pozycji>)->Name("Wypisz_pozycje_pusty")->Apply(Rozmiary)->Unit(benchmark::kMicrosecond);
BENCHMARK(Wypisz_dev_null<Rejestr_pozycji>)
    ->Name("Wypisz_pozycje_dev_null")
    ->Apply(Rozmiary)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Wypisz_pusty<Rejestr_klientow>)
    ->Name("Wypisz_klientow_pusty")
    ->Apply(Rozmiary)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Wypisz_dev_null<Rejestr_klientow>)
    ->Name("Wypisz_klientow_dev_null")
    ->Apply(Rozmiary)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
