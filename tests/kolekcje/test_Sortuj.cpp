// Sorting: the result is in order, keeps exactly the same element objects, deletes nothing, and
// the comparator is handed pointers to the collection's own slots' element pointers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "Liczba.h"
#include "Pomocnicze.h"
#include "kolekcje/TKol2.h"
#include "kolekcje/TKol3.h"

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

}  // namespace
