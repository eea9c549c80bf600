// A client's data, its loans and its reservations in the shared collections: adding and ending
// them, the links kept in step with the copy, other clients' elements left alone, and the
// failure paths of adding.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Srodowisko.h"
#include "wspolne/Liczone_czekanie.h"
#include "wspolne/Straz_przydzialu.h"
#include "wspolne/Straz_realokatora.h"

namespace {

using Wektor = std::vector<std::int16_t>;

using WypozyczeniaKlienta = Biblioteka;
using RezerwacjeKlienta = Biblioteka;

// The copy numbers of the loans, in collection order.
Wektor Numery_wypozyczen(const TKol1<TWypozyczenie>& k) {
    Wektor wynik;
    for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
        // Every loan in the collection must have a copy, because the link is followed without a
        // null test.
        wynik.push_back(k.Element(i)->Podaj_pozycje()->Podaj_Numer());
    }
    return wynik;
}

// A new loan goes to the front: lending copy 5 and then copy 2 gives the order 2, 5. Each copy
// must point to its own loan, not to the latest one.
TEST_F(WypozyczeniaKlienta, NajnowszeWypozyczenieJestPierwszeAKazdaPozycjaWskazujeSwoje) {
    Dodaj_pozycje(tytul_a, {5, 2});
    TPozycja* piec = Pozycja_nr(pozycje, 5);
    TPozycja* dwa = Pozycja_nr(pozycje, 2);

    klient_a.Dodaj_wypozyczenie(piec);
    klient_a.Dodaj_wypozyczenie(dwa);

    // Fatal on a mismatch, because the next checks read elements 0 and 1.
    ASSERT_EQ(Numery_wypozyczen(wypozyczenia), (Wektor{2, 5}));
    EXPECT_EQ(dwa->Podaj_wypozyczenie(), wypozyczenia.Element(0));
    EXPECT_EQ(piec->Podaj_wypozyczenie(), wypozyczenia.Element(1));
    EXPECT_EQ(wypozyczenia.Element(0)->Podaj_klienta(), &klient_a);

    // Has to exist before the collection is printed, so that it counts the key waits: two loans,
    // two waits.
    const Liczone_czekanie czekania;
    const std::string wypozyczenie_dwa = "wypozyczony Numer: 2\n" + TEKST_TYTULU_A + TEKST_KLIENTA_A + "\n";
    const std::string wypozyczenie_piec = "wypozyczony Numer: 5\n" + TEKST_TYTULU_A + TEKST_KLIENTA_A + "\n";
    EXPECT_EQ(Jako_tekst_konsoli(wypozyczenia), wypozyczenie_dwa + wypozyczenie_piec);
    EXPECT_EQ(czekania.Ile(), 2);
}

// A loan is ended by its copy's number. Of the loans 2, 5 the second goes, and the array shrinks
// from two places to one.
TEST_F(WypozyczeniaKlienta, KoniecWypozyczeniaZwalniaPozycjeIZostawiaInne) {
    Dodaj_pozycje(tytul_a, {5, 2});
    TPozycja* piec = Pozycja_nr(pozycje, 5);
    TPozycja* dwa = Pozycja_nr(pozycje, 2);
    klient_a.Dodaj_wypozyczenie(piec);
    klient_a.Dodaj_wypozyczenie(dwa);

    klient_a.Usun_wypozyczenie(5);

    EXPECT_EQ(Numery_wypozyczen(wypozyczenia), (Wektor{2}));
    EXPECT_EQ(wypozyczenia.Podaj_pojemnosc(), 1);
    EXPECT_EQ(piec->Podaj_wypozyczenie(), nullptr);
    // The freed copy prints without the "wypozyczony" prefix and without the client's data, so its
    // text also shows that the link is gone.
    EXPECT_EQ(Jako_tekst(*piec), "Numer: 5\n" + TEKST_TYTULU_A);
    EXPECT_EQ(dwa->Podaj_wypozyczenie(), wypozyczenia.Element(0));

    klient_a.Usun_wypozyczenie(2);
    // Removing the last loan releases the array itself, not just its final element.
    EXPECT_FALSE(wypozyczenia.Ma_tablice());
    EXPECT_EQ(dwa->Podaj_wypozyczenie(), nullptr);
}

// Ending a loan needs both the client and the copy number to match. The first call has the right
// number but the wrong client, the second the right client but no such number.
TEST_F(WypozyczeniaKlienta, InnyKlientLubNieznanyNumerNiczegoNieZmienia) {
    Dodaj_pozycje(tytul_a, {2});
    TPozycja* dwa = Pozycja_nr(pozycje, 2);
    klient_a.Dodaj_wypozyczenie(dwa);
    // Kept so that the checks can tell the same loan object from an equal replacement.
    TWypozyczenie* wypozyczenie = wypozyczenia.Element(0);

    klient_b.Usun_wypozyczenie(2);
    klient_a.Usun_wypozyczenie(3);

    ASSERT_EQ(wypozyczenia.Podaj_ile(), 1);
    EXPECT_EQ(wypozyczenia.Element(0), wypozyczenie);
    EXPECT_EQ(dwa->Podaj_wypozyczenie(), wypozyczenie);
}

TEST_F(WypozyczeniaKlienta, SprawdzaneJestTylkoWypozyczenieNajblizejKonca) {
    // Lending does not check that the copy is free: the same copy on two loans.
    Dodaj_pozycje(tytul_a, {5});
    TPozycja* piec = Pozycja_nr(pozycje, 5);
    klient_b.Dodaj_wypozyczenie(piec);
    klient_a.Dodaj_wypozyczenie(piec);
    // The second lending went to the front and took over the copy's link, so klient_b's older loan
    // is now at position 1 with no copy pointing to it.
    TWypozyczenie* wypozyczenie_a = wypozyczenia.Element(0);
    ASSERT_EQ(piec->Podaj_wypozyczenie(), wypozyczenie_a);

    // The loan nearest the end is klient_b's, so klient_a's call is refused.
    klient_a.Usun_wypozyczenie(5);
    EXPECT_EQ(wypozyczenia.Podaj_ile(), 2);

    // Ending klient_b's loan keeps the copy's link to klient_a's, which is still alive.
    klient_b.Usun_wypozyczenie(5);
    ASSERT_EQ(wypozyczenia.Podaj_ile(), 1);
    EXPECT_EQ(wypozyczenia.Element(0), wypozyczenie_a);
    EXPECT_EQ(piec->Podaj_wypozyczenie(), wypozyczenie_a);

    // With klient_b's loan gone, klient_a's is the one nearest the end, so the call refused before
    // now succeeds and clears the copy's link.
    klient_a.Usun_wypozyczenie(5);
    EXPECT_EQ(wypozyczenia.Podaj_ile(), 0);
    EXPECT_EQ(piec->Podaj_wypozyczenie(), nullptr);
}

TEST_F(WypozyczeniaKlienta, WypozyczenieBezPozycjiNigdyNiePasuje) {
    Dodaj_pozycje(tytul_a, {1});
    klient_a.Dodaj_wypozyczenie(Pozycja_nr(pozycje, 1));
    // Placed at position 1, behind the real loan, so a search from the end meets the loan without
    // a copy first and has to pass over it without following its null link.
    ASSERT_EQ(wypozyczenia.Wstaw_nowy(new TWypozyczenie(nullptr, &klient_a), 1), 1);

    klient_a.Usun_wypozyczenie(1);

    ASSERT_EQ(wypozyczenia.Podaj_ile(), 1);
    // The loan left is the one without a copy, which shows that the real loan at position 0 was
    // ended.
    EXPECT_EQ(wypozyczenia.Element(0)->Podaj_pozycje(), nullptr);
}

TEST_F(WypozyczeniaKlienta, PustaPozycjaNiczegoNieDodaje) {
    // Reading the next id uses one up, so a difference of 1 between two readings means that no
    // object took an id in between.
    const std::int16_t przed = Nastepny_ID();
    klient_a.Dodaj_wypozyczenie(nullptr);
    EXPECT_EQ(wypozyczenia.Podaj_ile(), 0);
    EXPECT_EQ(Nastepny_ID(), przed + 1);
}

// When the loan cannot be allocated its constructor never runs: no id is used and the copy keeps
// its null link.
TEST_F(WypozyczeniaKlienta, NieudanyPrzydzialZostawiaPozycjeWolna) {
    Dodaj_pozycje(tytul_a, {1});
    TPozycja* jeden = Pozycja_nr(pozycje, 1);
    const std::int16_t przed = Nastepny_ID();
    {
        // The guard lasts only for this block, so allocation works again before the checks.
        Straz_przydzialu straz;
        klient_a.Dodaj_wypozyczenie(jeden);
    }
    EXPECT_EQ(wypozyczenia.Podaj_ile(), 0);
    EXPECT_EQ(jeden->Podaj_wypozyczenie(), nullptr);
    EXPECT_EQ(Nastepny_ID(), przed + 1);
}

// Here the loan is created but the collection cannot grow to take it. The loan must then be
// destroyed, with no link to it left in the copy.
TEST_F(WypozyczeniaKlienta, KolekcjaBezWzrostuNiszczyWypozyczenieIZostawiaPozycjeWolna) {
    Dodaj_pozycje(tytul_a, {1});
    TPozycja* jeden = Pozycja_nr(pozycje, 1);
    const std::int16_t przed = Nastepny_ID();
    {
        Straz_realokatora straz(Odmawiajacy_realokator);
        klient_a.Dodaj_wypozyczenie(jeden);
    }
    EXPECT_EQ(wypozyczenia.Podaj_ile(), 0);
    EXPECT_FALSE(wypozyczenia.Ma_tablice());
    EXPECT_EQ(jeden->Podaj_wypozyczenie(), nullptr);
    // One step is the reading itself, the other the id spent on the destroyed loan; ids are not
    // given back.
    EXPECT_EQ(Nastepny_ID(), przed + 2);
}

// A reservation is found by title and client together. After the three calls the order is klient_a
// with tytul_b, klient_b with tytul_a, klient_a with tytul_a, and the first removal takes the last
// of them.
TEST_F(RezerwacjeKlienta, KoniecRezerwacjiZabieraTylkoRezerwacjeTegoTytuluIKlienta) {
    klient_a.Dodaj_rezerwacje(&tytul_a);
    klient_b.Dodaj_rezerwacje(&tytul_a);
    klient_a.Dodaj_rezerwacje(&tytul_b);
    ASSERT_EQ(rezerwacje.Podaj_ile(), 3);
    TRezerwacja* a_tytul_b = rezerwacje.Element(0);
    TRezerwacja* b_tytul_a = rezerwacje.Element(1);
    EXPECT_EQ(a_tytul_b->Podaj_tytul(), &tytul_b);
    EXPECT_EQ(a_tytul_b->Podaj_klienta(), &klient_a);

    klient_a.Usun_rezerwacje(&tytul_a);
    ASSERT_EQ(rezerwacje.Podaj_ile(), 2);
    EXPECT_EQ(rezerwacje.Element(0), a_tytul_b);
    EXPECT_EQ(rezerwacje.Element(1), b_tytul_a);

    // Three calls that match nothing: klient_b never reserved tytul_b, klient_a's reservation of
    // tytul_a is already gone, and a null title fits no reservation.
    klient_b.Usun_rezerwacje(&tytul_b);
    klient_a.Usun_rezerwacje(&tytul_a);
    klient_a.Usun_rezerwacje(nullptr);
    EXPECT_EQ(rezerwacje.Podaj_ile(), 2);

    klient_b.Usun_rezerwacje(&tytul_a);
    klient_a.Usun_rezerwacje(&tytul_b);
    EXPECT_EQ(rezerwacje.Podaj_ile(), 0);
    EXPECT_FALSE(rezerwacje.Ma_tablice());
}

// Adding does not look for an equal reservation, and each removal takes one match only, so two
// additions need two removals.
TEST_F(RezerwacjeKlienta, TenSamTytulDwaRazyDajeDwieRezerwacjeUsuwanePoJednej) {
    klient_a.Dodaj_rezerwacje(&tytul_a);
    klient_a.Dodaj_rezerwacje(&tytul_a);
    klient_a.Usun_rezerwacje(&tytul_a);
    EXPECT_EQ(rezerwacje.Podaj_ile(), 1);
    klient_a.Usun_rezerwacje(&tytul_a);
    EXPECT_EQ(rezerwacje.Podaj_ile(), 0);
}

// The null title and the failed allocation stop before an object exists and use no id; the refused
// growth comes after creation and costs one.
TEST_F(RezerwacjeKlienta, PustyTytulNieudanyPrzydzialIBrakWzrostuNiczegoNieDodaja) {
    const std::int16_t przed = Nastepny_ID();
    klient_a.Dodaj_rezerwacje(nullptr);
    {
        Straz_przydzialu straz;
        klient_a.Dodaj_rezerwacje(&tytul_a);
    }
    EXPECT_EQ(rezerwacje.Podaj_ile(), 0);
    EXPECT_EQ(Nastepny_ID(), przed + 1);

    // A new starting point is needed, because the check above has itself used an id.
    const std::int16_t potem = Nastepny_ID();
    {
        Straz_realokatora straz(Odmawiajacy_realokator);
        klient_a.Dodaj_rezerwacje(&tytul_a);
    }
    EXPECT_EQ(rezerwacje.Podaj_ile(), 0);
    EXPECT_FALSE(rezerwacje.Ma_tablice());
    EXPECT_EQ(Nastepny_ID(), potem + 2);
}

// A client with null collections must ignore all four calls. The copy and the title are real, so
// only the missing collections can stop them.
TEST(KlientBezKolekcji, NiczegoNieRobi) {
    TKol3<TPozycja> pozycje;
    TTytul tytul("T", "", "", &pozycje, nullptr);
    TPozycja pozycja(1, &tytul, nullptr);
    TDane_klienta klient(1, "K", "", "", "", nullptr, nullptr);
    // Read after the set-up, whose objects take ids too.
    const std::int16_t przed = Nastepny_ID();

    klient.Dodaj_wypozyczenie(&pozycja);
    klient.Usun_wypozyczenie(1);
    klient.Dodaj_rezerwacje(&tytul);
    klient.Usun_rezerwacje(&tytul);

    EXPECT_EQ(pozycja.Podaj_wypozyczenie(), nullptr);
    EXPECT_EQ(Nastepny_ID(), przed + 1);
}

TEST(DaneKlienta, OdczytaneINadaneInnemuKlientowiDrukujaSieTakSamo) {
    const TDane_klienta zrodlo(3, "Trelicz", "4", "4", "4", nullptr, nullptr);
    // Differs from the source in every field, so a field left uncopied would show in the printed
    // text.
    TDane_klienta cel(9, "Inny", "Adres", "Miasto", "00-000", nullptr, nullptr);
    std::int16_t n = 0;
    // The caller supplies the buffers, each DL_TEKSTU characters long, and the client copies its
    // texts into them.
    char a[DL_TEKSTU], b[DL_TEKSTU], c[DL_TEKSTU], d[DL_TEKSTU];

    zrodlo.Podaj_dane_klienta(n, a, b, c, d);
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(a, "Trelicz");
    cel.Nadaj_dane_klienta(n, a, b, c, d);

    EXPECT_EQ(Jako_tekst(cel), Jako_tekst(zrodlo));
    EXPECT_EQ(Jako_tekst(cel), TEKST_KLIENTA_A);
    EXPECT_EQ(cel.Podaj_numer(), 3);
}

TEST(DaneKlienta, DlugieTekstyPrzycinaneDoDziewietnastuZnakowAPusteSaPuste) {
    const char* dlugi = "Abcdefghijklmnopqrstuvwxyz";  // 26 characters
    TDane_klienta klient(1, dlugi, dlugi, dlugi, dlugi, nullptr, nullptr);
    // The first 19 of the 26 letters, a to s.
    const std::string obciety = "Abcdefghijklmnopqrs";
    const std::string wydruk_obcietych =
        "Nazwisko: " + obciety + "\nAdres: " + obciety + "\nMiasto: " + obciety + "\nKod: " + obciety + "\nnumer: 1\n";
    EXPECT_EQ(Jako_tekst(klient), wydruk_obcietych);

    // Null and the empty string both give an empty field, the 20 digits lose their last one, and
    // the number is the lowest a 16-bit integer holds.
    klient.Nadaj_dane_klienta(-32768, "12345678901234567890", nullptr, "", dlugi);
    EXPECT_EQ(Jako_tekst(klient),
              "Nazwisko: 1234567890123456789\nAdres: \nMiasto: \nKod: " + obciety + "\nnumer: -32768\n");
}

TEST(DaneKlienta, NadanieKlientowiJegoWlasnychPolJeZachowuje) {
    TDane_klienta klient(4, "Trelicz", "4", "4", "4", nullptr, nullptr);
    // The surname passed in is the client's own, so setting it must not clear or overwrite the
    // text before it has been read.
    klient.Nadaj_dane_klienta(klient.Podaj_numer(), klient.Podaj_nazwisko(), "4", "4", "4");
    EXPECT_STREQ(klient.Podaj_nazwisko(), "Trelicz");
}

}  // namespace
