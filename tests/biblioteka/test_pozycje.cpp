// A title's copies: adding them to the shared copy collection, finding a free one and removing
// one by number, including the refusals and the failure paths of adding.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Srodowisko.h"
#include "wspolne/Straz_przydzialu.h"
#include "wspolne/Straz_realokatora.h"

namespace {

using Wektor = std::vector<std::int16_t>;

using PozycjeTytulu = Biblioteka;

// Each new copy goes in at position 0, so adding 1, 2, 3 leaves 3, 2, 1. The capacity of 3 shows
// that the array has grown to just the size needed.
TEST_F(PozycjeTytulu, NowePozycjeNaPoczatkuWolneIZeSwoimTytulem) {
    Dodaj_pozycje(tytul_a, {1, 2, 3});

    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{3, 2, 1}));
    for (std::int16_t i = 0; i < pozycje.Podaj_ile(); ++i) {
        EXPECT_EQ(pozycje.Element(i)->Podaj_tytul(), &tytul_a);
        EXPECT_EQ(pozycje.Element(i)->Podaj_wypozyczenie(), nullptr);
    }
    EXPECT_EQ(pozycje.Podaj_pojemnosc(), 3);
}

TEST_F(PozycjeTytulu, PodaneWypozyczenieStajeSieWypozyczeniemNowejPozycji) {
    TWypozyczenie wypozyczenie(nullptr, nullptr);
    tytul_a.Wstaw_pozycje(&wypozyczenie, 4);

    ASSERT_EQ(pozycje.Podaj_ile(), 1);
    EXPECT_EQ(pozycje.Element(0)->Podaj_wypozyczenie(), &wypozyczenie);
}

// The collection is shared by the titles, so a number taken by one title is refused to all. The
// refusal has to come before the copy is constructed, or the next id would be more than one above
// the probe.
TEST_F(PozycjeTytulu, NumerUzytyPrzezDowolnyTytulOdrzuconyBezZuzyciaIdentyfikatora) {
    tytul_a.Wstaw_pozycje(nullptr, 1);
    const std::int16_t przed = Nastepny_ID();

    tytul_b.Wstaw_pozycje(nullptr, 1);
    tytul_a.Wstaw_pozycje(nullptr, 1);

    EXPECT_EQ(Nastepny_ID(), przed + 1);
    ASSERT_EQ(pozycje.Podaj_ile(), 1);
    EXPECT_EQ(pozycje.Element(0)->Podaj_tytul(), &tytul_a);
}

TEST_F(PozycjeTytulu, NieudanyPrzydzialNiczegoNieDodajeINieZuzywaIdentyfikatora) {
    const std::int16_t przed = Nastepny_ID();
    {
        // The guard makes allocation fail for the insertion alone. Its block ends before the
        // checks, so they run with normal allocation again.
        Straz_przydzialu straz;
        tytul_a.Wstaw_pozycje(nullptr, 1);
    }
    EXPECT_EQ(pozycje.Podaj_ile(), 0);
    EXPECT_FALSE(pozycje.Ma_tablice());
    EXPECT_EQ(Nastepny_ID(), przed + 1);
}

TEST_F(PozycjeTytulu, KolekcjaBezWzrostuNiszczyNowaPozycjeAJejIdentyfikatorNieWraca) {
    Dodaj_pozycje(tytul_a, {1});
    const std::int16_t przed = Nastepny_ID();
    {
        // The one slot is already taken, so the second copy needs a larger array, which the
        // reallocator refuses. By then the copy has been constructed, so it must be destroyed
        // again.
        Straz_realokatora straz(Odmawiajacy_realokator);
        tytul_a.Wstaw_pozycje(nullptr, 2);
    }
    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{1}));
    EXPECT_EQ(pozycje.Podaj_pojemnosc(), 1);
    // The probe, then the destroyed copy, took ids: the next object gets the one after both.
    EXPECT_EQ(Nastepny_ID(), przed + 2);

    // The same number is accepted once growth works, so the failed attempt left no trace of copy 2
    // behind.
    tytul_a.Wstaw_pozycje(nullptr, 2);
    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{2, 1}));
}

// The search runs from the end of the collection. With 1, 2, 5 in it, title A first gets 5; once
// that is lent it gets 1, passing over 2 because that copy belongs to title B.
TEST_F(PozycjeTytulu, WolnaPozycjaToPozycjaTegoTytuluNajblizejKonca) {
    Dodaj_pozycje(tytul_a, {5});
    Dodaj_pozycje(tytul_b, {2});
    Dodaj_pozycje(tytul_a, {1});
    ASSERT_EQ(Numery_pozycji(pozycje), (Wektor{1, 2, 5}));
    TPozycja* piec = Pozycja_nr(pozycje, 5);
    TPozycja* jeden = Pozycja_nr(pozycje, 1);

    EXPECT_EQ(tytul_a.Szukaj_pozycje(), piec);
    klient_a.Dodaj_wypozyczenie(piec);
    EXPECT_EQ(tytul_a.Szukaj_pozycje(), jeden);
    klient_a.Dodaj_wypozyczenie(jeden);
    EXPECT_EQ(tytul_a.Szukaj_pozycje(), nullptr);
    EXPECT_EQ(tytul_b.Szukaj_pozycje(), Pozycja_nr(pozycje, 2));
}

TEST_F(PozycjeTytulu, UsuwanieZnajdujeNumerTylkoWPosortowanymRejestrze) {
    Dodaj_pozycje(tytul_a, {1, 2, 3, 4, 5});
    ASSERT_EQ(Numery_pozycji(pozycje), (Wektor{5, 4, 3, 2, 1}));

    // The register is searched by halves and expects ascending numbers. In 5, 4, 3, 2, 1 the
    // middle copy 3 is greater than 1, so the search turns left, away from it, and nothing is
    // removed.
    tytul_a.Usun_pozycje(1);
    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{5, 4, 3, 2, 1}));

    pozycje.Sortuj(Porownaj_wg_Numeru);
    ASSERT_EQ(Numery_pozycji(pozycje), (Wektor{1, 2, 3, 4, 5}));
    tytul_a.Usun_pozycje(1);
    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{2, 3, 4, 5}));
    // The array shrinks with the removal, from 5 slots to 4.
    EXPECT_EQ(pozycje.Podaj_pojemnosc(), 4);

    tytul_a.Usun_pozycje(9);
    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{2, 3, 4, 5}));
}

// TKol1 looks at its elements one after another, so copy 1 is found at the end of 3, 2, 1 without
// sorting. The list is local to this test and must be emptied here.
TEST_F(PozycjeTytulu, UsuwanieWZwyklejKolekcjiSzukaLiniowo) {
    TKol1<TPozycja> lista;
    TTytul tytul("Lista", "", "", &lista, nullptr);
    Dodaj_pozycje(tytul, {1, 2, 3});

    tytul.Usun_pozycje(1);
    EXPECT_EQ(Numery_pozycji(lista), (Wektor{3, 2}));
    lista.Usun_kolekcje();
}

// Removal matches on the number alone and does not check whose copy it is, so title A can remove a
// copy of title B. Callers that care about the owner must check it first.
TEST_F(PozycjeTytulu, UsuwanieZabieraPozycjeInnegoTytuluWgNumeru) {
    Dodaj_pozycje(tytul_b, {2});
    Dodaj_pozycje(tytul_a, {1});
    pozycje.Sortuj(Porownaj_wg_Numeru);

    tytul_a.Usun_pozycje(2);

    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{1}));
    EXPECT_EQ(tytul_b.Szukaj_pozycje(), nullptr);
}

// A copy on loan is kept, so the loan's pointer to it stays valid. Once the client gives back copy
// 3, the same call removes it.
TEST_F(PozycjeTytulu, WypozyczonaPozycjaNieJestUsuwanaPrzedZwrotem) {
    Dodaj_pozycje(tytul_a, {3, 2, 1});
    pozycje.Sortuj(Porownaj_wg_Numeru);
    TPozycja* trzy = Pozycja_nr(pozycje, 3);
    klient_a.Dodaj_wypozyczenie(trzy);

    tytul_a.Usun_pozycje(3);
    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{1, 2, 3}));
    ASSERT_EQ(wypozyczenia.Podaj_ile(), 1);
    EXPECT_EQ(wypozyczenia.Element(0)->Podaj_pozycje(), trzy);

    klient_a.Usun_wypozyczenie(3);
    tytul_a.Usun_pozycje(3);
    EXPECT_EQ(Numery_pozycji(pozycje), (Wektor{1, 2}));
}

// A single element is already in order, so the search finds it without a sort. Removing it frees
// the array instead of keeping an empty one.
TEST_F(PozycjeTytulu, UsuniecieOstatniejPozycjiZwalniaTabliceSlotow) {
    Dodaj_pozycje(tytul_a, {1});
    tytul_a.Usun_pozycje(1);
    EXPECT_EQ(pozycje.Podaj_ile(), 0);
    EXPECT_FALSE(pozycje.Ma_tablice());
}

// With no collection there is nowhere to put a copy, so none is constructed and the id counter
// moves by the probe alone.
TEST(TytulBezKolekcji, NiczegoNieRobi) {
    TTytul tytul("Sam", "", "", nullptr, nullptr);
    const std::int16_t przed = Nastepny_ID();
    tytul.Wstaw_pozycje(nullptr, 1);
    tytul.Usun_pozycje(1);
    EXPECT_EQ(tytul.Szukaj_pozycje(), nullptr);
    EXPECT_EQ(Nastepny_ID(), przed + 1);
}

}  // namespace
