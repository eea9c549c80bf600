// Sorting: the result is in order, keeps exactly the same element objects, deletes nothing, keeps
// equal elements in their order, and the comparator is handed pointers to slots that hold the
// collection's elements; a comparator that is no consistent ordering, or no memory for the
// merge, still leaves the same elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "Liczba.h"
#include "Pomocnicze.h"
#include "kolekcje/TKol2.h"
#include "kolekcje/TKol3.h"
#include "wspolne/Straz_przydzialu.h"

namespace {

using Wektor = std::vector<std::int16_t>;

int wywolania_porownania = 0;
int zle_argumenty = 0;
const std::set<const Liczba*>* elementy_kolekcji = nullptr;

// Compares by number and counts the calls whose arguments are not element pointers of the
// collection being sorted.
std::int16_t Porownaj_sprawdzajac(const Liczba** a, const Liczba** b) {
    ++wywolania_porownania;
    if (a == nullptr || b == nullptr || elementy_kolekcji == nullptr || elementy_kolekcji->count(*a) == 0 ||
        elementy_kolekcji->count(*b) == 0) {
        ++zle_argumenty;
        return 0;
    }
    return Porownaj_wg_wartosci(a, b);
}

class Sortowanie : public ::testing::Test {
protected:
    void SetUp() override {
        Liczba::Zeruj_liczniki();
        wywolania_porownania = 0;
        zle_argumenty = 0;
    }
    void TearDown() override { elementy_kolekcji = nullptr; }
};

Wektor Przetasowane_1_do_40() {
    Wektor w;
    for (int i = 1; i <= 40; ++i) {
        w.push_back(static_cast<std::int16_t>(i * 17 % 41));  // a permutation of 1..40
    }
    return w;
}

TEST_F(Sortowanie, PustaKolekcjaNieWolaPorownania) {
    Kolekcja_testowa<TKol2<Liczba>> k;
    k.Sortuj(Porownaj_sprawdzajac);
    EXPECT_EQ(wywolania_porownania, 0);
    EXPECT_EQ(k.Podaj_ile(), 0);
    EXPECT_FALSE(k.Ma_tablice());
}

TEST_F(Sortowanie, WynikJestUporzadkowanyZTymiSamymiElementami) {
    const Wektor przypadki[] = {
        {1},
        {2, 1},
        {3, 1, 2},
        {5, 4, 3, 2, 1},
        {2, 2, 1, 1, 2},
        {-3, 7, INT16_MIN, INT16_MAX, 0},
        Przetasowane_1_do_40(),
    };
    for (const auto& ciag : przypadki) {
        SCOPED_TRACE(::testing::PrintToString(ciag));
        Liczba::Zeruj_liczniki();
        zle_argumenty = 0;
        Kolekcja_testowa<TKol2<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, ciag));
        std::set<const Liczba*> przed;
        for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
            przed.insert(k.Element(i));
        }
        elementy_kolekcji = &przed;

        k.Sortuj(Porownaj_sprawdzajac);

        Wektor oczekiwane = ciag;
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(Wartosci(k), oczekiwane);
        std::set<const Liczba*> po;
        for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
            po.insert(k.Element(i));
        }
        EXPECT_EQ(po, przed);
        EXPECT_EQ(zle_argumenty, 0);
        EXPECT_EQ(Liczba::usuniete, 0);
        elementy_kolekcji = nullptr;
    }
}

TEST_F(Sortowanie, PoSortowaniuWyszukiwanieBinarneZnajdujeKazdyKlucz) {
    Kolekcja_testowa<TKol3<Liczba>> k;
    ASSERT_TRUE(Wypelnij(k, Przetasowane_1_do_40()));
    k.Sortuj(Porownaj_wg_wartosci);

    for (std::int16_t klucz = 0; klucz <= 41; ++klucz) {
        SCOPED_TRACE(klucz);
        const bool jest = klucz >= 1 && klucz <= 40;
        std::int16_t ktory = -1;
        const Liczba* binarne = k.Szukaj(Szukaj_wg_wartosci, ktory, &klucz);
        EXPECT_EQ(binarne != nullptr, jest);
        if (jest) {
            EXPECT_EQ(ktory, klucz - 1);
        }
        const Liczba* dolna = k.TKol2<Liczba>::Szukaj(Szukaj_wg_wartosci, ktory, &klucz);
        EXPECT_EQ(dolna != nullptr, jest);
        EXPECT_EQ(ktory, std::clamp<int>(klucz - 1, 0, 40));
    }
}

// Equal elements keep their order, for sizes around the merge's runs and their powers of two,
// with many equal numbers; every comparison is of two elements of the collection.
TEST_F(Sortowanie, RowneZachowujaKolejnosc) {
    for (const int n : {2, 3, 7, 8, 9, 16, 17, 33, 64, 65, 100, 257}) {
        SCOPED_TRACE(n);
        Liczba::Zeruj_liczniki();
        zle_argumenty = 0;
        Kolekcja_testowa<TKol2<Liczba>> k;
        Wektor ciag;
        for (int i = 0; i < n; ++i) {
            ciag.push_back(static_cast<std::int16_t>(i * 7 % 5));  // 0..4, shuffled, each many times
        }
        ASSERT_TRUE(Wypelnij(k, ciag));
        std::vector<const Liczba*> przed;
        for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
            przed.push_back(k.Element(i));
        }
        const std::set<const Liczba*> elementy(przed.begin(), przed.end());
        elementy_kolekcji = &elementy;

        k.Sortuj(Porownaj_sprawdzajac);

        EXPECT_EQ(zle_argumenty, 0);
        std::stable_sort(przed.begin(), przed.end(),
                         [](const Liczba* a, const Liczba* b) { return a->Podaj_wartosc() < b->Podaj_wartosc(); });
        std::vector<const Liczba*> po;
        for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
            po.push_back(k.Element(i));
        }
        EXPECT_EQ(po, przed);
        elementy_kolekcji = nullptr;
    }
}

// A comparator that answers at random, and one that always says "before": no read outside the
// elements (the sanitizers watch), and the same elements afterwards.
TEST_F(Sortowanie, NiespojnePorownanieZostawiaTeSameElementy) {
    static unsigned stan = 1;
    const TKol2<Liczba>::Porownanie porownania[] = {
        [](const Liczba**, const Liczba**) {
            stan = stan * 1103515245U + 12345U;
            return static_cast<std::int16_t>(static_cast<int>((stan >> 16) % 3) - 1);
        },
        [](const Liczba**, const Liczba**) { return std::int16_t{-1}; },
    };
    for (const auto porownanie : porownania) {
        Liczba::Zeruj_liczniki();
        Kolekcja_testowa<TKol2<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, Przetasowane_1_do_40()));
        std::set<const Liczba*> przed;
        for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
            przed.insert(k.Element(i));
        }
        k.Sortuj(porownanie);
        std::set<const Liczba*> po;
        for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
            po.insert(k.Element(i));
        }
        EXPECT_EQ(po, przed);
        EXPECT_EQ(k.Podaj_ile(), 40);
        EXPECT_EQ(Liczba::usuniete, 0);
    }
}

// Without memory for its work the sort takes its way in place: the same order, as stable.
TEST_F(Sortowanie, BezPamieciSortujeWMiejscu) {
    Kolekcja_testowa<TKol2<Liczba>> k;
    Wektor ciag = Przetasowane_1_do_40();
    ciag.insert(ciag.end(), {7, 7, 3});
    ASSERT_TRUE(Wypelnij(k, ciag));
    const Liczba* pierwsza_siodemka = nullptr;
    for (std::int16_t i = 0; i < k.Podaj_ile() && pierwsza_siodemka == nullptr; ++i) {
        if (k.Element(i)->Podaj_wartosc() == 7) {
            pierwsza_siodemka = k.Element(i);
        }
    }
    {
        const Straz_przydzialu bez_pamieci;
        k.Sortuj(Porownaj_wg_wartosci);
    }
    Wektor oczekiwane = ciag;
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(Wartosci(k), oczekiwane);
    std::int16_t ktory = -1;
    const std::int16_t siedem = 7;
    EXPECT_EQ(k.Szukaj(Szukaj_wg_wartosci, ktory, &siedem), pierwsza_siodemka);
    EXPECT_EQ(Liczba::usuniete, 0);
}

}  // namespace
