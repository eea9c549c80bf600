// The three search strategies on the same sequences, and which one a call runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Liczba.h"
#include "Pomocnicze.h"
#include "kolekcje/TKol1.h"
#include "kolekcje/TKol2.h"
#include "kolekcje/TKol3.h"
#include "kolekcje/TKol4.h"

namespace {

// The value put into ktory before each search, to see whether the search wrote it.
constexpr std::int16_t NIE_ZAPISANY = 99;

// The index is compared on a miss too, because each strategy leaves a different one there.
struct Wynik {
    bool znaleziony;
    std::int16_t ktory;
};

struct Przypadek_szukania {
    const char* opis;
    std::vector<std::int16_t> ciag;
    std::int16_t klucz;
    Wynik liniowe;
    Wynik dolna_granica;
    Wynik binarne;
};

// The pointer must be the element at the reported index, which tells equal elements apart where
// the number alone could not. ASSERT_NE leaves only this function, before the null pointer is
// read; the caller goes on to the next strategy.
void Sprawdz(const char* strategia, const Liczba* znaleziony, std::int16_t ktory, const Wynik& oczekiwany,
             const TKol1<Liczba>& k, std::int16_t klucz) {
    SCOPED_TRACE(strategia);
    EXPECT_EQ(ktory, oczekiwany.ktory);
    if (oczekiwany.znaleziony) {
        ASSERT_NE(znaleziony, nullptr);
        EXPECT_EQ(znaleziony, k.Element(ktory));
        EXPECT_EQ(znaleziony->Podaj_wartosc(), klucz);
    } else {
        EXPECT_EQ(znaleziony, nullptr);
    }
}

TEST(Szukaj, TrzyStrategieNaTychSamychCiagach) {
    // Equal keys separate the strategies: in 2,2,2 the linear search reports the last match, 2,
    // the lower bound the first, 0, and the binary search the middle one it meets first, 1. On a
    // miss the lower bound gives the insertion place and the binary search its last probe: key 8
    // in 1,3,5,7 probes indexes 1, 2 and 3, so it leaves 3 while the lower bound gives 4. An empty
    // collection has nothing to probe, so ktory keeps its old value.
    const Przypadek_szukania przypadki[] = {
        {"2,2,2 klucz 2", {2, 2, 2}, 2, {true, 2}, {true, 0}, {true, 1}},
        {"1,3,5,7 klucz 4", {1, 3, 5, 7}, 4, {false, 0}, {false, 2}, {false, 2}},
        {"1,3,5,7 klucz 8", {1, 3, 5, 7}, 8, {false, 0}, {false, 4}, {false, 3}},
        {"1,3,5,7 klucz 0", {1, 3, 5, 7}, 0, {false, 0}, {false, 0}, {false, 0}},
        {"1,3,3,5 klucz 3", {1, 3, 3, 5}, 3, {true, 2}, {true, 1}, {true, 1}},
        {"1,3,3,5 klucz 2", {1, 3, 3, 5}, 2, {false, 0}, {false, 1}, {false, 0}},
        {"5,4,3,2,1 klucz 1 (odwrotna kolejnosc)", {5, 4, 3, 2, 1}, 1, {true, 4}, {false, 0}, {false, 0}},
        {"pusta", {}, 1, {false, 0}, {false, 0}, {false, NIE_ZAPISANY}},
        {"jeden element trafiony", {4}, 4, {true, 0}, {true, 0}, {true, 0}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kolekcja_testowa<TKol3<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, p.ciag));
        // The comparator casts this pointer back to const std::int16_t*, so the key must be of
        // exactly that type.
        const void* klucz = &p.klucz;

        std::int16_t ktory = NIE_ZAPISANY;
        // A qualified name switches off virtual dispatch, so one TKol3 object can run the
        // inherited versions on the same elements.
        const Liczba* wynik = k.TKol1<Liczba>::Szukaj(Szukaj_wg_wartosci, ktory, klucz);
        Sprawdz("liniowe", wynik, ktory, p.liniowe, k, p.klucz);

        ktory = NIE_ZAPISANY;
        wynik = k.TKol2<Liczba>::Szukaj(Szukaj_wg_wartosci, ktory, klucz);
        Sprawdz("dolna granica", wynik, ktory, p.dolna_granica, k, p.klucz);

        ktory = NIE_ZAPISANY;
        wynik = k.Szukaj(Szukaj_wg_wartosci, ktory, klucz);
        Sprawdz("binarne", wynik, ktory, p.binarne, k, p.klucz);
    }
}

// In 2,2,2 the reported index alone reveals which search ran: 2 is linear, 0 the lower bound and 1
// binary. Calls through a TKol1 reference must still reach the version of the object's real class.
TEST(Szukaj, WywolanieBiegnieWersjaFaktycznegoSzablonu) {
    Kolekcja_testowa<TKol3<Liczba>> k3;
    Kolekcja_testowa<TKol4<Liczba>> k4;
    Kolekcja_testowa<TKol2<Liczba>> k2;
    ASSERT_TRUE(Wypelnij(k3, {2, 2, 2}));
    ASSERT_TRUE(Wypelnij(k4, {2, 2, 2}));
    ASSERT_TRUE(Wypelnij(k2, {2, 2, 2}));
    const std::int16_t klucz = 2;
    std::int16_t ktory = NIE_ZAPISANY;

    TKol1<Liczba>& przez_baze3 = k3;
    ASSERT_NE(przez_baze3.Szukaj(Szukaj_wg_wartosci, ktory, &klucz), nullptr);
    EXPECT_EQ(ktory, 1);

    TKol1<Liczba>& przez_baze4 = k4;
    ASSERT_NE(przez_baze4.Szukaj(Szukaj_wg_wartosci, ktory, &klucz), nullptr);
    EXPECT_EQ(ktory, 1);

    TKol1<Liczba>& przez_baze2 = k2;
    ASSERT_NE(przez_baze2.Szukaj(Szukaj_wg_wartosci, ktory, &klucz), nullptr);
    EXPECT_EQ(ktory, 0);

    // Naming the base version chooses the linear search explicitly.
    ASSERT_NE(k3.TKol1<Liczba>::Szukaj(Szukaj_wg_wartosci, ktory, &klucz), nullptr);
    EXPECT_EQ(ktory, 2);
}

}  // namespace
