// Object ids and class codes. Other tests create objects too, so every check is relative to an
// id taken in the same test.
#include <gtest/gtest.h>

#include <cstdint>

#include "Liczba.h"
#include "format_tekstu/Format_obiektow.h"
#include "kolekcje/TKol1.h"
#include "kolekcje/TKol2.h"
#include "kolekcje/TKol3.h"
#include "kolekcje/TKol4.h"

namespace {

std::int16_t Plus(std::int16_t id, int ile) { return static_cast<std::int16_t>(id + ile); }

TEST(PDCObiekt, KazdyNowyObiektBierzeNastepnyIdentyfikator) {
    Liczba a(1);
    Liczba b(2);
    TKol1<Liczba> kolekcja;
    auto* c = new Liczba(3);

    EXPECT_EQ(b.Podaj_obiekt_ID(), Plus(a.Podaj_obiekt_ID(), 1));
    EXPECT_EQ(kolekcja.Podaj_obiekt_ID(), Plus(a.Podaj_obiekt_ID(), 2));
    EXPECT_EQ(c->Podaj_obiekt_ID(), Plus(a.Podaj_obiekt_ID(), 3));
    delete c;
}

TEST(PDCObiekt, NadanieIdentyfikatoraNiePrzesuwaLicznika) {
    Liczba a(1);
    Liczba b(2);
    const std::int16_t nadany = Plus(a.Podaj_obiekt_ID(), 50);
    b.Nadaj_obiekt_ID(nadany);
    Liczba c(3);

    EXPECT_EQ(b.Podaj_obiekt_ID(), nadany);
    EXPECT_EQ(c.Podaj_obiekt_ID(), Plus(a.Podaj_obiekt_ID(), 2));
    EXPECT_NE(c.Podaj_obiekt_ID(), Plus(nadany, 1));
}

TEST(PDCObiekt, ZniszczenieObiektuNieOddajeIdentyfikatora) {
    auto* tymczasowa = new Liczba(1);
    const std::int16_t id = tymczasowa->Podaj_obiekt_ID();
    delete tymczasowa;
    std::int16_t id_na_stosie = 0;
    {
        Liczba na_stosie(2);
        id_na_stosie = na_stosie.Podaj_obiekt_ID();
    }
    Liczba nastepna(3);

    EXPECT_EQ(id_na_stosie, Plus(id, 1));
    EXPECT_EQ(nastepna.Podaj_obiekt_ID(), Plus(id, 2));
}

// The counter wraps round after 32767 and passes over -1, the file's mark of a missing link: the
// object after the one with id -2 gets 0. Runs the counter once round from wherever it stands.
TEST(PDCObiekt, LicznikPoPrzekreceniuOmijaMinusJeden) {
    std::int16_t poprzedni = Liczba(0).Podaj_obiekt_ID();
    bool minus_dwa = false;
    for (int i = 0; i < 65536 && !minus_dwa; ++i) {
        const std::int16_t id = Liczba(0).Podaj_obiekt_ID();
        ASSERT_NE(id, -1);
        ASSERT_EQ(id, Plus(poprzedni, 1));
        poprzedni = id;
        minus_dwa = id == -2;
    }
    ASSERT_TRUE(minus_dwa);
    EXPECT_EQ(Liczba(0).Podaj_obiekt_ID(), 0);
    EXPECT_EQ(Liczba(0).Podaj_obiekt_ID(), 1);
    Liczba::Zeruj_liczniki();
}

TEST(PDCObiekt, KazdaKolekcjaMaKodKlasyJeden) {
    TKol1<Liczba> k1;
    TKol2<Liczba> k2;
    TKol3<Liczba> k3;
    TKol4<Format_obiektow> k4;
    Liczba element(1);
    const PDC_Obiekt* obiekty[] = {&k1, &k2, &k3, &k4};

    for (const PDC_Obiekt* obiekt : obiekty) {
        EXPECT_EQ(obiekt->Podaj_kod_klasy(), 1);
    }
    EXPECT_EQ(static_cast<const PDC_Obiekt&>(element).Podaj_kod_klasy(), 7);
}

// An object as a class of its own: the exact class for a final one (no cast through the class
// tree), the class or one derived from it otherwise; never another class, never from null.
TEST(JakoKlasa, DajeObiektTylkoJakoJegoWlasnaKlase) {
    Liczba liczba(1);
    TKol3<Liczba> kolekcja;
    PDC_Obiekt* jako_liczba = &liczba;
    PDC_Obiekt* jako_kolekcja = &kolekcja;

    EXPECT_EQ(Jako<Liczba>(jako_liczba), &liczba);
    EXPECT_EQ(Jako<Liczba>(jako_kolekcja), nullptr);
    EXPECT_EQ(Jako<Liczba>(nullptr), nullptr);
    EXPECT_EQ(Jako<TKol1<Liczba>>(jako_kolekcja), &kolekcja);
    EXPECT_EQ(Jako<TKol3<Liczba>>(jako_kolekcja), &kolekcja);
    EXPECT_EQ(Jako<TKol4<Liczba>>(jako_kolekcja), nullptr);
    EXPECT_EQ(Jako<TKol1<Liczba>>(jako_liczba), nullptr);
}

}  // namespace
