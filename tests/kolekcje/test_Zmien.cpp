// Resizing the slot array: accepted and refused sizes, and a resize that fails in the allocator.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Liczba.h"
#include "Pomocnicze.h"
#include "kolekcje/TKol1.h"
#include "kolekcje/TKol3.h"
#include "wspolne/Straz_realokatora.h"

namespace {

using Wektor = std::vector<std::int16_t>;

// Shared by both reallocators below, which are plain functions and have no object to keep a count
// in.
int wywolania_realokatora = 0;

void* Liczacy_realokator(void* blok, std::size_t bajty) {
    ++wywolania_realokatora;
    return std::realloc(blok, bajty);
}

// Behaves like a failed realloc: it returns null and leaves the old block untouched, so the
// collection's array must stay valid.
void* Liczacy_odmawiajacy_realokator(void*, std::size_t) {
    ++wywolania_realokatora;
    return nullptr;
}

class ZmianaRozmiaru : public ::testing::Test {
protected:
    void SetUp() override {
        Liczba::Zeruj_liczniki();
        wywolania_realokatora = 0;
    }
};

struct Przypadek_zmiany {
    const char* opis;
    Wektor elementy;
    bool usun_jedyny;  // empty the collection with Usun first, so it keeps one spare slot
    std::int16_t delta;
    // 1 when the resize is accepted, 0 when refused. It also serves as the expected number of
    // reallocator calls, since an accepted resize makes exactly one.
    std::int16_t wynik;
    std::int16_t pojemnosc_po;
};

// The new size is capacity plus delta and has to lie between the element count and INT16_MAX. One
// element with delta INT16_MAX - 1 gives 1 + 32766 = 32767, which is accepted; delta INT16_MAX
// gives 32768 and is refused, though it would no longer fit in 16 bits.
TEST_F(ZmianaRozmiaru, ZmienPrzyjmujeTylkoRozmiaryOdIleDoMaksimum) {
    const Przypadek_zmiany przypadki[] = {
        {"jeden slot wiecej", {1, 2}, false, 1, 1, 3},
        {"mniej slotow niz elementow", {1, 2}, false, -1, 0, 2},
        {"zero slotow przy elementach", {1, 2}, false, -2, 0, 2},
        {"najmniejsza delta", {1, 2}, false, INT16_MIN, 0, 2},
        {"zero slotow bez tablicy", {}, false, 0, 0, 0},
        {"ujemna delta bez tablicy", {}, false, -1, 0, 0},
        // A resize to zero bytes would release the block that elem still points to.
        {"zero slotow przy pustej tablicy", {1}, true, 0, 0, 1},
        {"dokladnie najwieksza liczba slotow", {1}, false, INT16_MAX - 1, 1, INT16_MAX},
        {"ponad najwieksza liczbe slotow", {1}, false, INT16_MAX, 0, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kolekcja_testowa<TKol1<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, p.elementy));
        if (p.usun_jedyny) {
            ASSERT_EQ(k.Usun(0), 1);
        }
        const Wektor przed = Wartosci(k);
        const bool mial_tablice = k.Ma_tablice();
        // Reset only after the collection is filled and perhaps emptied, as those steps may resize
        // too and would spoil the count.
        wywolania_realokatora = 0;
        Straz_realokatora straz(Liczacy_realokator);

        EXPECT_EQ(k.Zmien(p.delta), p.wynik);
        EXPECT_EQ(k.Podaj_pojemnosc(), p.pojemnosc_po);
        EXPECT_EQ(Wartosci(k), przed);
        // An accepted resize creates the array where there was none; a refused one neither creates
        // nor drops it.
        EXPECT_EQ(k.Ma_tablice(), mial_tablice || p.wynik == 1);
        // A refused size never reaches the allocator.
        EXPECT_EQ(wywolania_realokatora, p.wynik);
    }
}

TEST_F(ZmianaRozmiaru, NieudanaZmianaNiczegoNieZmienia) {
    Kolekcja_testowa<TKol3<Liczba>> k;
    ASSERT_TRUE(Wypelnij(k, {1, 2}));
    // The pointers are kept so that the checks prove the same objects are still in place, not just
    // equal numbers.
    Liczba* const pierwsza = k.Element(0);
    Liczba* const druga = k.Element(1);
    Kolekcja_testowa<TKol3<Liczba>> nowa;
    {
        Straz_realokatora straz(Liczacy_odmawiajacy_realokator);

        EXPECT_EQ(k.Zmien(1), 0);
        EXPECT_EQ(k.Podaj_ile(), 2);
        EXPECT_EQ(k.Podaj_pojemnosc(), 2);
        EXPECT_EQ(k.Element(0), pierwsza);
        EXPECT_EQ(k.Element(1), druga);
        // Without the slot the caller keeps its object: Wstaw refuses it.
        Liczba odrzucona(3);
        // The object lives on the stack, so a collection that took it would later delete memory
        // not from new. Its own destructor at the end of the block gives the single 3 in the
        // destruction record.
        EXPECT_EQ(k.Wstaw(&odrzucona, 0), 0);

        EXPECT_EQ(nowa.Zmien(1), 0);
        EXPECT_FALSE(nowa.Ma_tablice());
        EXPECT_EQ(nowa.Podaj_pojemnosc(), 0);
    }
    EXPECT_EQ(Liczba::kolejnosc_usuwania, (Wektor{3}));  // only the refused stack object
    // With the allocator back the collection grows normally.
    ASSERT_TRUE(Wypelnij(k, {4}));
    EXPECT_EQ(Wartosci(k), (Wektor{1, 2, 4}));
}

// Removal and shrinking are separate steps: the element is destroyed and the rest close up even
// when the smaller array is refused. That leaves two elements in three slots.
TEST_F(ZmianaRozmiaru, NieudanePrzyciecieZachowujeTablice) {
    Kolekcja_testowa<TKol1<Liczba>> k;
    ASSERT_TRUE(Wypelnij(k, {1, 2, 3}));
    {
        Straz_realokatora straz(Liczacy_odmawiajacy_realokator);
        k._Usun(0);
    }
    EXPECT_EQ(Liczba::kolejnosc_usuwania, (Wektor{1}));
    EXPECT_EQ(Wartosci(k), (Wektor{2, 3}));
    EXPECT_EQ(k.Podaj_pojemnosc(), 3);

    // The guard's block has ended, so shrinking works again and the capacity drops from 3 to 2.
    k._Usun(-1);
    EXPECT_EQ(k.Podaj_pojemnosc(), 2);
}

// Each call hands back the function set by the one before, which lets a caller restore it later.
// After null, a resize succeeds with the count still at 0, so neither counting function is in use.
TEST_F(ZmianaRozmiaru, NadajRealokatorZwracaPoprzedniAPustyPrzywracaStandardowy) {
    const TKol_baza::Realokator pierwotny = TKol_baza::Nadaj_realokator(Liczacy_realokator);
    EXPECT_EQ(TKol_baza::Nadaj_realokator(Liczacy_odmawiajacy_realokator), Liczacy_realokator);
    EXPECT_EQ(TKol_baza::Nadaj_realokator(nullptr), Liczacy_odmawiajacy_realokator);

    Kolekcja_testowa<TKol1<Liczba>> k;
    EXPECT_EQ(k.Zmien(1), 1);
    EXPECT_EQ(wywolania_realokatora, 0);

    // The reallocator is set for the class as a whole, so it's put back or later tests would run
    // with this test's choice.
    TKol_baza::Nadaj_realokator(pierwotny);
}

}  // namespace
