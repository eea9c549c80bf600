// Comparison functions and search predicates: only the sign is returned, without 16-bit
// overflow at the extremes, and with the binary searches they find every element of a register
// sorted by the matching comparison. The match-only predicates never match through a null link.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Srodowisko.h"

namespace {

// One pair of numbers with the sign expected from comparing x to y: 1 when x is greater, -1 when
// it is smaller, 0 when they are equal.
struct Para_liczb {
    std::int16_t x;
    std::int16_t y;
    std::int16_t znak;
};

// The first four pairs catch a comparison done by 16-bit subtraction. 32767 - (-32768) is 65535,
// which wraps to -1 and would turn the sign round; 32767 - (-1) is 32768, which wraps to -32768.
const Para_liczb PARY_LICZB[] = {
    {32767, -32768, 1}, {-32768, 32767, -1}, {32767, -1, 1}, {-32768, 1, -1}, {-32768, -32768, 0},
    {32767, 32767, 0},  {0, 0, 0},           {10, 3, 1},     {3, 10, -1},
};

// Each pair goes through the sorting comparison and the search predicate of both copies and
// clients, because a register sorted by one and searched by the other works only if they agree on
// the order.
TEST(PorownaniaLiczb, PozycjeIKlienciDajaZnakRoznicy) {
    for (const Para_liczb& p : PARY_LICZB) {
        const TPozycja px(p.x, nullptr, nullptr);
        const TPozycja py(p.y, nullptr, nullptr);
        // The sorting comparisons receive the addresses of pointers to objects, in the style of
        // qsort over an array of pointers, hence these extra variables. The search predicates take
        // the object itself and a pointer to the key.
        const TPozycja* ax = &px;
        const TPozycja* ay = &py;
        const TDane_klienta kx(p.x, "", "", "", "", nullptr, nullptr);
        const TDane_klienta ky(p.y, "", "", "", "", nullptr, nullptr);
        const TDane_klienta* bx = &kx;
        const TDane_klienta* by = &ky;
        const std::string opis = std::to_string(p.x) + " vs " + std::to_string(p.y);

        EXPECT_EQ(Porownaj_wg_Numeru(&ax, &ay), p.znak) << opis;
        EXPECT_EQ(Szukaj_wg_Numeru(&px, &p.y), p.znak) << opis;
        EXPECT_EQ(Porownaj_wg_Numeru(&bx, &by), p.znak) << opis;
        EXPECT_EQ(Szukaj_wg_Numeru(&kx, &p.y), p.znak) << opis;
    }
}

// One pair of texts with the sign expected from comparing x to y. The sign must be exactly -1, 0
// or 1, since the checks use equality and a raw strcmp result may have another magnitude.
struct Para_tekstow {
    const char* x;
    const char* y;
    std::int16_t znak;
};

// A text that is a prefix of another sorts before it, and digits compare as characters, so
// "Tytul2" comes after "Tytul10" because '2' is greater than '1'. In the last pair 0xC5 is 197,
// above 'z' at 122; read as a signed char it would be -59 and the sign would flip.
const Para_tekstow PARY_TEKSTOW[] = {
    {"Tytul1", "Tytul1", 0},
    {"Tytul1", "Tytul10", -1},
    {"Tytul2", "Tytul10", 1},
    {"a", "z", -1},
    {"z", "a", 1},
    {"", "a", -1},
    {"", "", 0},
    {"\xC5\x81", "z", 1},  // bytes compare as unsigned characters
};

TEST(PorownaniaTekstow, TytulyIKlienciDajaZnakPorownaniaBajtPoBajcie) {
    for (const Para_tekstow& p : PARY_TEKSTOW) {
        const TTytul tx(p.x, "", "", nullptr, nullptr);
        const TTytul ty(p.y, "", "", nullptr, nullptr);
        const TTytul* ax = &tx;
        const TTytul* ay = &ty;
        // Both clients have number 0 and differ in the surname alone, so the sign can come from
        // nothing else.
        const TDane_klienta kx(0, p.x, "", "", "", nullptr, nullptr);
        const TDane_klienta ky(0, p.y, "", "", "", nullptr, nullptr);
        const TDane_klienta* bx = &kx;
        const TDane_klienta* by = &ky;
        const std::string opis = std::string(p.x) + " vs " + p.y;

        EXPECT_EQ(Porownaj_wg_Tytulu(&ax, &ay), p.znak) << opis;
        EXPECT_EQ(Szukaj_wg_Tytulu(&tx, p.y), p.znak) << opis;
        EXPECT_EQ(Porownaj_wg_Nazwiska(&bx, &by), p.znak) << opis;
        EXPECT_EQ(Szukaj_wg_Nazwiska(&kx, p.y), p.znak) << opis;
    }
}

// The whole path of a numeric register: insert in mixed order, sort, then find each number again.
// The extremes are included because a wrapped comparison would both sort them wrongly and steer
// the binary search to the wrong half.
TEST(PorownaniaLiczb, PosortowaneRejestryPrzeszukiwaneBinarnieWCalymZakresie) {
    const std::int16_t numery[] = {0, 32767, -32768, 1, -1, 32766};
    TKol3<TPozycja> pozycje;
    TKol3<TDane_klienta> klienci;
    for (const std::int16_t n : numery) {
        // A result of 1 means that the element was inserted. The test stops on a refusal, since
        // the positions checked below assume all six numbers are present.
        ASSERT_EQ(pozycje.Wstaw_nowy(new TPozycja(n, nullptr, nullptr), 0), 1);
        ASSERT_EQ(klienci.Wstaw_nowy(new TDane_klienta(n, "", "", "", "", nullptr, nullptr), 0), 1);
    }
    // Sorting has to come before the searches and use the same key as they do. The order becomes
    // -32768, -1, 0, 1, 32766, 32767, so the extremes sit at positions 0 and 5.
    pozycje.Sortuj(Porownaj_wg_Numeru);
    klienci.Sortuj(Porownaj_wg_Numeru);

    EXPECT_EQ(pozycje.Element(0)->Podaj_Numer(), -32768);
    EXPECT_EQ(pozycje.Element(5)->Podaj_Numer(), 32767);
    // Searching for each inserted number reaches both ends and the middle of the register, where
    // an error in the bounds of a binary search would show.
    for (const std::int16_t n : numery) {
        std::int16_t ktory = -1;
        const TPozycja* pozycja = pozycje.Szukaj(Szukaj_wg_Numeru, ktory, &n);
        ASSERT_NE(pozycja, nullptr) << n;
        EXPECT_EQ(pozycja->Podaj_Numer(), n);
        const TDane_klienta* klient = klienci.Szukaj(Szukaj_wg_Numeru, ktory, &n);
        ASSERT_NE(klient, nullptr) << n;
        EXPECT_EQ(klient->Podaj_numer(), n);
    }
    // The elements were created with new and no other pointers to them are kept, so the registers
    // are emptied explicitly before they go out of scope.
    pozycje.Usun_kolekcje();
    klienci.Usun_kolekcje();
}

TEST(PorownaniaTekstow, PosortowaneRejestryPrzeszukiwaneBinarnie) {
    // The names mix a prefix pair with a non-ASCII one. Sorted by bytes they are "Abc", "Tytul1",
    // "Tytul10", "Tytul3" and last the name that starts with 0xC5. All are shorter than 19
    // characters, so the stored text equals the key.
    const char* nazwy[] = {"Tytul3", "Tytul1", "Tytul10", "Abc", "\xC5\x81"};
    TKol3<TTytul> zasoby;
    TKol3<TDane_klienta> klienci;
    for (const char* n : nazwy) {
        ASSERT_EQ(zasoby.Wstaw_nowy(new TTytul(n, "", "", nullptr, nullptr), 0), 1);
        ASSERT_EQ(klienci.Wstaw_nowy(new TDane_klienta(0, n, "", "", "", nullptr, nullptr), 0), 1);
    }
    zasoby.Sortuj(Porownaj_wg_Tytulu);
    klienci.Sortuj(Porownaj_wg_Nazwiska);

    for (const char* n : nazwy) {
        std::int16_t ktory = -1;
        const TTytul* tytul = zasoby.Szukaj(Szukaj_wg_Tytulu, ktory, n);
        ASSERT_NE(tytul, nullptr) << n;
        EXPECT_STREQ(tytul->Podaj_nazwe(), n);
        const TDane_klienta* klient = klienci.Szukaj(Szukaj_wg_Nazwiska, ktory, n);
        ASSERT_NE(klient, nullptr) << n;
        EXPECT_STREQ(klient->Podaj_nazwisko(), n);
    }
    std::int16_t ktory = -1;
    // The absent key falls between "Tytul10" and "Tytul3", so the search has to give up inside the
    // register and not just past one of its ends.
    EXPECT_EQ(zasoby.Szukaj(Szukaj_wg_Tytulu, ktory, "Tytul2"), nullptr);
    zasoby.Usun_kolekcje();
    klienci.Usun_kolekcje();
}

// The objects hold number 0 and empty texts, the values that a null key could be mistaken for. The
// answer must still be 1, meaning no match, and not 0.
TEST(Predykaty, PustyKluczNiczegoNieZnajduje) {
    const TTytul tytul("", "", "", nullptr, nullptr);
    const TPozycja pozycja(0, nullptr, nullptr);
    const TDane_klienta klient(0, "", "", "", "", nullptr, nullptr);
    EXPECT_EQ(Szukaj_wg_Tytulu(&tytul, nullptr), 1);
    EXPECT_EQ(Szukaj_wg_Numeru(&pozycja, nullptr), 1);
    EXPECT_EQ(Szukaj_wg_Numeru(&klient, nullptr), 1);
    EXPECT_EQ(Szukaj_wg_Nazwiska(&klient, nullptr), 1);
}

// Unlike the ordering predicates, this one answers just 0 for a match or 1 for none, so it gives
// no direction and suits a linear search. A match needs the same title object and no loan on the
// copy.
TEST(Predykaty, TylkoWolnaPozycjaTegoTytulu) {
    const TTytul a("A", "", "", nullptr, nullptr);
    const TTytul b("B", "", "", nullptr, nullptr);
    TWypozyczenie wypozyczenie(nullptr, nullptr);
    // The copy's constructor takes a non-const title pointer while the predicate's key may be
    // const, so the cast lets the same const title serve as both.
    const TPozycja wolna(1, const_cast<TTytul*>(&a), nullptr);
    const TPozycja wypozyczona(2, const_cast<TTytul*>(&a), &wypozyczenie);
    const TPozycja bez_tytulu(3, nullptr, nullptr);

    EXPECT_EQ(Szukaj_wg_Wolny(&wolna, &a), 0);
    EXPECT_EQ(Szukaj_wg_Wolny(&wolna, &b), 1);
    EXPECT_EQ(Szukaj_wg_Wolny(&wolna, nullptr), 1);
    EXPECT_EQ(Szukaj_wg_Wolny(&wypozyczona, &a), 1);
    EXPECT_EQ(Szukaj_wg_Wolny(&bez_tytulu, &a), 1);
    // The copy's title and the key are both null here. A bare pointer comparison would call them
    // equal, so null has to be ruled out first.
    EXPECT_EQ(Szukaj_wg_Wolny(&bez_tytulu, nullptr), 1);
}

// A loan has no number of its own here: the predicate reaches through the loan to its copy and
// compares that copy's number with the key. A loan without a copy therefore cannot match.
TEST(Predykaty, WypozyczenieWgNumeruJegoPozycji) {
    TPozycja pozycja(5, nullptr, nullptr);
    const TWypozyczenie wypozyczenie(&pozycja, nullptr);
    const TWypozyczenie bez_pozycji(nullptr, nullptr);
    const std::int16_t piec = 5;
    const std::int16_t cztery = 4;

    EXPECT_EQ(Szukaj_wg_Pozycji(&wypozyczenie, &piec), 0);
    EXPECT_EQ(Szukaj_wg_Pozycji(&wypozyczenie, &cztery), 1);
    EXPECT_EQ(Szukaj_wg_Pozycji(&wypozyczenie, nullptr), 1);
    EXPECT_EQ(Szukaj_wg_Pozycji(&bez_pozycji, &piec), 1);
}

// Title and client must both be the same objects as in the key. Changing either one alone, as in
// the second and third keys, is enough to lose the match.
TEST(Predykaty, RezerwacjaWgTytuluIKlientaRazem) {
    TTytul a("A", "", "", nullptr, nullptr);
    TTytul b("B", "", "", nullptr, nullptr);
    TDane_klienta k1(1, "", "", "", "", nullptr, nullptr);
    TDane_klienta k2(2, "", "", "", "", nullptr, nullptr);
    const TRezerwacja rezerwacja(&a, &k1);
    const TRezerwacja bez_tytulu(nullptr, &k1);
    const TRezerwacja bez_klienta(&a, nullptr);

    const Klucz_rezerwacji a_k1{&a, &k1};
    const Klucz_rezerwacji a_k2{&a, &k2};
    const Klucz_rezerwacji b_k1{&b, &k1};
    const Klucz_rezerwacji brak_k1{nullptr, &k1};
    const Klucz_rezerwacji a_brak{&a, nullptr};

    EXPECT_EQ(Szukaj_wg_Tytulu(&rezerwacja, &a_k1), 0);
    EXPECT_EQ(Szukaj_wg_Tytulu(&rezerwacja, &a_k2), 1);
    EXPECT_EQ(Szukaj_wg_Tytulu(&rezerwacja, &b_k1), 1);
    EXPECT_EQ(Szukaj_wg_Tytulu(&rezerwacja, nullptr), 1);
    // In this check and the next, the reservation and the key lack the same link, so the pairs
    // would be equal by plain comparison, yet they must not match.
    EXPECT_EQ(Szukaj_wg_Tytulu(&bez_tytulu, &brak_k1), 1);
    EXPECT_EQ(Szukaj_wg_Tytulu(&bez_klienta, &a_brak), 1);
}

}  // namespace
