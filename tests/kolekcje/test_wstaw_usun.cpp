// Insertion and removal: positions, refusals, ownership of the removed elements and the state of
// the slot array afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Liczba.h"
#include "Pomocnicze.h"
#include "kolekcje/TKol1.h"
#include "kolekcje/TKol3.h"
#include "kolekcje/TKol4.h"
#include "wspolne/Straz_realokatora.h"

namespace {

using Wektor = std::vector<std::int16_t>;

// The deletion counters are static members of Liczba and so outlive a test; each test starts from
// zeroed ones, and the tests that loop over a table zero them again for every row.
class WstawianieUsuwanie : public ::testing::Test {
protected:
    void SetUp() override { Liczba::Zeruj_liczniki(); }
};

// One row: the position given to Wstaw, its expected result (1 held, 0 refused) and the expected
// values afterwards, starting from {1, 2, 3}.
struct Przypadek_wstawiania {
    std::int16_t ktory;
    std::int16_t wynik;
    Wektor po;
};

// Valid insertion positions run from 0 to the count inclusive: with three elements, 3 appends and
// 4 is refused.
TEST_F(WstawianieUsuwanie, WstawNaKazdejPozycjiIPozaZakresem) {
    const Przypadek_wstawiania przypadki[] = {
        {0, 1, {9, 1, 2, 3}}, {1, 1, {1, 9, 2, 3}}, {3, 1, {1, 2, 3, 9}},
        {-1, 0, {1, 2, 3}},   {4, 0, {1, 2, 3}},    {INT16_MIN, 0, {1, 2, 3}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ktory);
        // SetUp runs once per test, not per row, and the check for no deletions below must see
        // this row alone.
        Liczba::Zeruj_liczniki();
        Kolekcja_testowa<TKol1<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, {1, 2, 3}));
        // Wstaw does not grow the array itself, so the fourth slot has to be made first; the
        // capacity is then 4 whether the insertion is accepted or refused.
        ASSERT_EQ(k.Zmien(1), 1);
        auto* nowa = new Liczba(9);

        EXPECT_EQ(k.Wstaw(nowa, p.ktory), p.wynik);
        EXPECT_EQ(Wartosci(k), p.po);
        EXPECT_EQ(k.Podaj_pojemnosc(), 4);
        if (p.wynik == 0) {
            // The refused object is still the caller's, and the spare slot is still there.
            EXPECT_EQ(Liczba::usuniete, 0);
            // Reusing the pointer shows that the refusal left the object alive, and it gives the
            // object an owner.
            EXPECT_EQ(k.Wstaw(nowa, 0), 1);
            EXPECT_EQ(k.Podaj_ile(), 4);
        }
    }
}

// One row for Wstaw_nowy, starting from {1, 2}; odmowa_realokacji makes the array unable to grow
// during the call.
struct Przypadek_wstawiania_nowego {
    const char* opis;
    std::int16_t ktory;
    bool odmowa_realokacji;
    std::int16_t wynik;
    Wektor po;
};

// Unlike Wstaw, Wstaw_nowy makes its own slot and takes the object over whatever the outcome, so
// the caller must not use or delete the pointer after a refusal.
TEST_F(WstawianieUsuwanie, WstawNowyTrzymaElementAlboGoNiszczy) {
    const Przypadek_wstawiania_nowego przypadki[] = {
        {"na poczatek", 0, false, 1, {9, 1, 2}},    {"na koniec", 2, false, 1, {1, 2, 9}},
        {"poza zakresem", 3, false, 0, {1, 2}},     {"ujemna pozycja", -1, false, 0, {1, 2}},
        {"tablica nie rosnie", 0, true, 0, {1, 2}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kolekcja_testowa<TKol3<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, {1, 2}));
        Liczba::Zeruj_liczniki();
        std::int16_t wynik = 0;
        if (p.odmowa_realokacji) {
            // The guard covers this one call. Position 0 is valid in this row, so the refusal can
            // come only from the array failing to grow.
            const Straz_realokatora straz(Odmawiajacy_realokator);
            wynik = k.Wstaw_nowy(new Liczba(9), p.ktory);
        } else {
            wynik = k.Wstaw_nowy(new Liczba(9), p.ktory);
        }

        EXPECT_EQ(wynik, p.wynik);
        EXPECT_EQ(Wartosci(k), p.po);
        // A refused element is destroyed at once; a held one stays until the collection is cleared.
        EXPECT_EQ(Liczba::kolejnosc_usuwania, wynik == 1 ? Wektor{} : Wektor{9});
    }
    Liczba::Zeruj_liczniki();
    Kolekcja_testowa<TKol1<Liczba>> pusta;
    // A null pointer is refused even at a valid position, with nothing to destroy.
    EXPECT_EQ(pusta.Wstaw_nowy(nullptr, 0), 0);
    EXPECT_EQ(pusta.Podaj_ile(), 0);
    EXPECT_EQ(Liczba::usuniete, 0);
}

TEST_F(WstawianieUsuwanie, WstawNaPoczatekOdwracaKolejnoscDodawania) {
    Kolekcja_testowa<TKol3<Liczba>> k;
    // Each insertion at 0 moves the earlier elements up by one: {1}, then {2, 1}, then {3, 2, 1}.
    for (std::int16_t w : {1, 2, 3}) {
        ASSERT_EQ(k.Zmien(1), 1);
        ASSERT_EQ(k.Wstaw(new Liczba(w), 0), 1);
        // One slot per insertion: no reserve is kept.
        EXPECT_EQ(k.Podaj_pojemnosc(), k.Podaj_ile());
    }
    EXPECT_EQ(Wartosci(k), (Wektor{3, 2, 1}));
}

TEST_F(WstawianieUsuwanie, WstawOdmawiaPustegoWskaznika) {
    Kolekcja_testowa<TKol1<Liczba>> k;
    // With a free slot and a valid position, the null pointer is the only possible reason for the
    // refusal; the slot stays unused.
    ASSERT_EQ(k.Zmien(1), 1);

    EXPECT_EQ(k.Wstaw(nullptr, 0), 0);
    EXPECT_EQ(k.Podaj_ile(), 0);
    EXPECT_EQ(k.Podaj_pojemnosc(), 1);
}

TEST_F(WstawianieUsuwanie, WstawOdmawiaBezWolnegoSlotu) {
    Kolekcja_testowa<TKol1<Liczba>> k;
    // An object on the stack will do here because every insertion must be refused, which leaves
    // ownership with the caller; a collection that held it could later try to delete it.
    Liczba nowa(5);

    EXPECT_EQ(k.Wstaw(&nowa, 0), 0);
    EXPECT_FALSE(k.Ma_tablice());

    // Now one slot holds one element, so both valid positions, before it and after it, are refused
    // for lack of room.
    ASSERT_TRUE(Wypelnij(k, {1}));
    EXPECT_EQ(k.Wstaw(&nowa, 0), 0);
    EXPECT_EQ(k.Wstaw(&nowa, 1), 0);
    EXPECT_EQ(Wartosci(k), (Wektor{1}));
}

// The usuniete field lists the values of the destroyed elements in order, so it shows which object
// was deleted, not just how many.
struct Przypadek_usuwania {
    std::int16_t ktory;
    std::int16_t wynik;
    Wektor po;
    Wektor usuniete;
};

// Usun deletes the element and closes the gap but keeps the slot: removing position 1 from {1, 2,
// 3} leaves {1, 3} with capacity 3. Position 3, valid for insertion, is out of range here.
TEST_F(WstawianieUsuwanie, UsunUsuwaJedenElementIZostawiaTablice) {
    const Przypadek_usuwania przypadki[] = {
        {0, 1, {2, 3}, {1}}, {1, 1, {1, 3}, {2}}, {2, 1, {1, 2}, {3}}, {-1, 0, {1, 2, 3}, {}}, {3, 0, {1, 2, 3}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ktory);
        Kolekcja_testowa<TKol1<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, {1, 2, 3}));
        Liczba::Zeruj_liczniki();

        EXPECT_EQ(k.Usun(p.ktory), p.wynik);
        EXPECT_EQ(Wartosci(k), p.po);
        EXPECT_EQ(Liczba::kolejnosc_usuwania, p.usuniete);
        EXPECT_EQ(k.Podaj_pojemnosc(), 3);
    }
}

TEST_F(WstawianieUsuwanie, UsunOstatniegoZostawiaWolnySlot) {
    Kolekcja_testowa<TKol1<Liczba>> k;
    ASSERT_TRUE(Wypelnij(k, {1}));

    EXPECT_EQ(k.Usun(0), 1);
    EXPECT_EQ(Liczba::usuniete, 1);
    EXPECT_EQ(k.Podaj_ile(), 0);
    EXPECT_TRUE(k.Ma_tablice());
    EXPECT_EQ(k.Podaj_pojemnosc(), 1);
    // The spare slot takes one insertion without another Zmien.
    EXPECT_EQ(k.Wstaw(new Liczba(2), 0), 1);
    EXPECT_EQ(Wartosci(k), (Wektor{2}));
}

// There is no result field: _Usun is judged by the contents, the deletions and the capacity it
// leaves.
struct Przypadek_usuwania_z_przycieciem {
    std::int16_t ktory;
    Wektor po;
    Wektor usuniete;
};

TEST_F(WstawianieUsuwanie, UsunZPrzycieciemZawszePrzycinaTablice) {
    // Each collection starts with three elements and one spare slot; out-of-range positions
    // remove nothing but still trim the array.
    const Przypadek_usuwania_z_przycieciem przypadki[] = {
        {0, {2, 3}, {1}},    {1, {1, 3}, {2}},   {2, {1, 2}, {3}},
        {-1, {1, 2, 3}, {}}, {3, {1, 2, 3}, {}}, {INT16_MAX, {1, 2, 3}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ktory);
        Kolekcja_testowa<TKol1<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, {1, 2, 3}));
        // The spare slot makes trimming visible even when nothing is removed: capacity 4 falls to
        // 2 after a removal and to 3 for an out-of-range position.
        ASSERT_EQ(k.Zmien(1), 1);
        Liczba::Zeruj_liczniki();

        k._Usun(p.ktory);
        EXPECT_EQ(Wartosci(k), p.po);
        EXPECT_EQ(Liczba::kolejnosc_usuwania, p.usuniete);
        EXPECT_EQ(k.Podaj_pojemnosc(), k.Podaj_ile());
        EXPECT_TRUE(k.Ma_tablice());
    }
}

// Trimming to zero elements frees the array altogether, whereas Usun would leave an empty slot
// behind.
TEST_F(WstawianieUsuwanie, UsunZPrzycieciemZwalniaTabliceGdyKolekcjaPusta) {
    Kolekcja_testowa<TKol1<Liczba>> jeden;
    ASSERT_TRUE(Wypelnij(jeden, {1}));
    jeden._Usun(0);
    EXPECT_EQ(Liczba::usuniete, 1);
    EXPECT_FALSE(jeden.Ma_tablice());
    EXPECT_EQ(jeden.Podaj_pojemnosc(), 0);

    // Empty, but with a spare slot left by Usun: an out-of-range _Usun releases it.
    Kolekcja_testowa<TKol1<Liczba>> z_wolnym;
    ASSERT_TRUE(Wypelnij(z_wolnym, {1}));
    ASSERT_EQ(z_wolnym.Usun(0), 1);
    z_wolnym._Usun(0);
    EXPECT_FALSE(z_wolnym.Ma_tablice());
    EXPECT_EQ(z_wolnym.Podaj_pojemnosc(), 0);

    // With neither elements nor an array, _Usun must change nothing.
    Kolekcja_testowa<TKol1<Liczba>> nowa;
    nowa._Usun(0);
    EXPECT_FALSE(nowa.Ma_tablice());
    EXPECT_EQ(nowa.Podaj_ile(), 0);
}

// The deletion order is part of what is checked: a clearing loop that ran from the first element
// up would fail here.
TEST_F(WstawianieUsuwanie, UsunKolekcjeUsuwaOdOstatniegoDoPierwszego) {
    Kolekcja_testowa<TKol3<Liczba>> k;
    ASSERT_TRUE(Wypelnij(k, {1, 2, 3, 4}));

    k.Usun_kolekcje();
    EXPECT_EQ(Liczba::kolejnosc_usuwania, (Wektor{4, 3, 2, 1}));
    EXPECT_EQ(k.Podaj_ile(), 0);
    EXPECT_FALSE(k.Ma_tablice());
    EXPECT_EQ(k.Podaj_pojemnosc(), 0);

    // A cleared collection is a new one again.
    ASSERT_TRUE(Wypelnij(k, {5}));
    EXPECT_EQ(Wartosci(k), (Wektor{5}));
}

TEST_F(WstawianieUsuwanie, UsunKolekcjeNaNowejIZWolnymSlotem) {
    Kolekcja_testowa<TKol1<Liczba>> nowa;
    nowa.Usun_kolekcje();
    EXPECT_EQ(nowa.Podaj_ile(), 0);
    EXPECT_FALSE(nowa.Ma_tablice());

    Kolekcja_testowa<TKol1<Liczba>> z_wolnym;
    // This allocates an array without elements, which clearing must still release although it has
    // nothing to delete.
    ASSERT_EQ(z_wolnym.Zmien(1), 1);
    z_wolnym.Usun_kolekcje();
    EXPECT_FALSE(z_wolnym.Ma_tablice());
    EXPECT_EQ(Liczba::usuniete, 0);
}

// Destroying a collection does not delete its elements; only an explicit Usun_kolekcje, or a
// removal, does.
TEST_F(WstawianieUsuwanie, ZniszczenieKolekcjiZostawiaElementy) {
    auto* a = new Liczba(1);
    auto* b = new Liczba(2);
    {
        // The template is used directly, without the test wrapper, so that its own destructor is
        // what gets checked.
        TKol3<Liczba> k;
        ASSERT_EQ(k.Zmien(1), 1);
        ASSERT_EQ(k.Wstaw(a, 0), 1);
        ASSERT_EQ(k.Zmien(1), 1);
        ASSERT_EQ(k.Wstaw(b, 1), 1);
    }
    EXPECT_EQ(Liczba::usuniete, 0);
    EXPECT_EQ(a->Podaj_wartosc(), 1);
    EXPECT_EQ(b->Podaj_wartosc(), 2);
    // The test still owns both objects after the collection is gone, so it has to delete them.
    delete a;
    delete b;
}

// Access is narrower than insertion: valid positions end at the count minus one, so 3 is refused
// for three elements, and 0 is refused when empty.
TEST_F(WstawianieUsuwanie, DostepWedlugPozycji) {
    Kolekcja_testowa<TKol4<Liczba>> pusta;
    EXPECT_EQ(pusta.Zakres(0), 0);
    EXPECT_EQ(pusta.Podaj(0), nullptr);

    Kolekcja_testowa<TKol4<Liczba>> k;
    ASSERT_TRUE(Wypelnij(k, {10, 20, 30}));
    for (const std::int16_t poza :
         {std::int16_t{-1}, std::int16_t{3}, std::int16_t{INT16_MIN}, std::int16_t{INT16_MAX}}) {
        SCOPED_TRACE(poza);
        EXPECT_EQ(k.Zakres(poza), 0);
        EXPECT_EQ(k.Podaj(poza), nullptr);
        EXPECT_EQ(k.Element(poza), nullptr);
    }
    for (std::int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(k.Zakres(i), 1);
        // This has to stop the test on null, because the next check dereferences the pointer; the
        // values follow 10 * (i + 1), so position 2 holds 30.
        ASSERT_NE(k.Podaj(i), nullptr);
        EXPECT_EQ(k.Podaj(i)->Podaj_wartosc(), 10 * (i + 1));
    }
}

}  // namespace
