// What every domain object is at construction: its class code, the next object id, the links it
// was given, and text fields that are cut to 19 characters and never filled beyond 20.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "Srodowisko.h"
#include "biblioteka/Tekst.h"

namespace {

// Ids are handed out in construction order, so the title, copy, client, loan and reservation must
// be built in exactly this sequence for the offsets 0 to 4 below to hold.
TEST(ObiektyBiblioteki, BioraKolejneIdentyfikatoryIPodajaSwojeKodyKlas) {
    TKol3<TPozycja> pozycje;
    TKol3<TWypozyczenie> wypozyczenia;
    TKol3<TRezerwacja> rezerwacje;
    // Asking for an id uses one up, so the first object gets the probe's value plus one. The
    // collections are built before the probe, which keeps them out of the count.
    const std::int16_t pierwszy = Nastepny_ID() + 1;
    TTytul tytul("T", "A", "I", &pozycje, &rezerwacje);
    TPozycja pozycja(1, &tytul, nullptr);
    TDane_klienta klient(2, "N", "A", "M", "K", &wypozyczenia, &rezerwacje);
    const TWypozyczenie wypozyczenie(&pozycja, &klient);
    const TRezerwacja rezerwacja(&tytul, &klient);

    EXPECT_EQ(tytul.Podaj_obiekt_ID(), pierwszy);
    EXPECT_EQ(pozycja.Podaj_obiekt_ID(), pierwszy + 1);
    EXPECT_EQ(klient.Podaj_obiekt_ID(), pierwszy + 2);
    EXPECT_EQ(wypozyczenie.Podaj_obiekt_ID(), pierwszy + 3);
    EXPECT_EQ(rezerwacja.Podaj_obiekt_ID(), pierwszy + 4);

    EXPECT_EQ(tytul.Podaj_kod_klasy(), 2);
    EXPECT_EQ(pozycja.Podaj_kod_klasy(), 3);
    EXPECT_EQ(klient.Podaj_kod_klasy(), 4);
    EXPECT_EQ(wypozyczenie.Podaj_kod_klasy(), 5);
    EXPECT_EQ(rezerwacja.Podaj_kod_klasy(), 6);

    EXPECT_EQ(tytul.Podaj_kolekcje_pozycji(), &pozycje);
    EXPECT_EQ(tytul.Podaj_kolekcje_rezerwacji(), &rezerwacje);
    EXPECT_EQ(klient.Podaj_kolekcje_wypozyczen(), &wypozyczenia);
    EXPECT_EQ(klient.Podaj_kolekcje_rezerwacji(), &rezerwacje);
    EXPECT_EQ(wypozyczenie.Podaj_pozycje(), &pozycja);
    EXPECT_EQ(wypozyczenie.Podaj_klienta(), &klient);
    EXPECT_EQ(rezerwacja.Podaj_tytul(), &tytul);
    EXPECT_EQ(rezerwacja.Podaj_klienta(), &klient);
}

TEST(ObiektyBiblioteki, TekstyTytuluPrzycinaneDoDziewietnastuZnakow) {
    // The three texts have 19, 20 and 26 characters: the first fits whole, the second loses its
    // last digit, the third stops at 's'.
    const TTytul tytul("1234567890123456789", "12345678901234567890", "Abcdefghijklmnopqrstuvwxyz", nullptr, nullptr);
    EXPECT_STREQ(tytul.Podaj_nazwe(), "1234567890123456789");
    EXPECT_STREQ(tytul.Podaj_autora(), "1234567890123456789");
    EXPECT_STREQ(tytul.Podaj_ISBN(), "Abcdefghijklmnopqrs");

    // Null texts act as empty ones, so just the labels are printed.
    const TTytul pusty(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Jako_tekst(pusty), "Tytul: \nAutor: \nISBN: \n");
}

TEST(KopiujTekst, KopiujeNajwyzejDziewietnascieZnakowIZawszeKonczyTekst) {
    char pole[DL_TEKSTU];
    // Filling the field with 'x' first makes a missing terminator visible, as leftover letters
    // would follow the copied text.
    std::memset(pole, 'x', sizeof pole);
    Kopiuj_tekst(pole, "abc");
    EXPECT_STREQ(pole, "abc");

    // A source of 19 characters with no terminator: nothing past it is read.
    char bez_zera[DL_TEKSTU - 1];
    std::memset(bez_zera, 'q', sizeof bez_zera);
    std::memset(pole, 'x', sizeof pole);
    Kopiuj_tekst(pole, bez_zera);
    EXPECT_EQ(std::strlen(pole), DL_TEKSTU - 1);
    EXPECT_EQ(pole[DL_TEKSTU - 2], 'q');

    // A null source empties the field instead of leaving the 19 letters from the previous copy.
    Kopiuj_tekst(pole, nullptr);
    EXPECT_STREQ(pole, "");
}

TEST(KopiujTekst, ZrodloWewnatrzPolaKopiowaneBezpiecznie) {
    char pole[DL_TEKSTU] = "abcdef";
    Kopiuj_tekst(pole, pole);
    EXPECT_STREQ(pole, "abcdef");
    // Source and target overlap here, so the copy has to work where memcpy or strcpy would be
    // undefined. Dropping the first two letters of "abcdef" leaves "cdef".
    Kopiuj_tekst(pole, pole + 2);
    EXPECT_STREQ(pole, "cdef");
}

}  // namespace
