// Object ids and class codes. Other tests create objects too, so every check is relative to an
// id taken in the same test.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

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

// Moves the counter on until the object just made took `id` (at most once round).
void Licznik_na(std::int16_t id) {
    for (int i = 0; i < 65536; ++i) {
        if (Liczba(0).Podaj_obiekt_ID() == id) {
            Liczba::Zeruj_liczniki();
            return;
        }
    }
    Liczba::Zeruj_liczniki();
    FAIL() << "the counter never reached " << id;
}

// A new object never takes an id that a live object holds, however that object came by it (as a
// loaded one takes its saved id): the counter passes over the live ids, over -1 too, at both ends
// of the 16-bit range, and an id that no live object holds any more is free again.
TEST(PDCObiekt, NowyObiektOmijaIdentyfikatoryZywychObiektow) {
    const struct Przypadek {
        const char* opis;
        std::int16_t licznik;                 // the id taken last before the live ids are given
        std::vector<std::int16_t> zywe;       // ids given to live objects
        std::vector<std::int16_t> zwolnione;  // of those, ids whose first holder is destroyed
        std::vector<std::int16_t> nowe;       // the ids of the next new objects
    } przypadki[] = {
        {"luki w identyfikatorach", 2000, {2001, 2003, 2004, 2007}, {}, {2002, 2005, 2006, 2008}},
        {"zywe przed licznikiem nie przeszkadzaja", 3000, {2999, 2000}, {}, {3001, 3002}},
        {"gorny koniec zakresu", 32765, {32767, -32768}, {}, {32766, -32767, -32766}},
        {"minus jeden omijany", -3, {}, {}, {-2, 0, 1}},
        {"minus jeden omijany i zero zywe", -3, {0, 1}, {}, {-2, 2, 3}},
        {"-2 zywe i zero zywe", -3, {-2, 0}, {}, {1, 2}},
        {"zniszczony przed licznikiem jest wolny", 4000, {4001, 4002}, {4001}, {4001, 4003}},
        {"id dwoch obiektow po zniszczeniu jednego", 5000, {5001, 5001}, {5001}, {5002}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Licznik_na(1000);  // the holders below take ids far from every case's
        std::vector<std::unique_ptr<Liczba>> zywe;
        for (std::size_t i = 0; i < p.zywe.size(); ++i) {
            zywe.push_back(std::make_unique<Liczba>(0));
        }
        Licznik_na(p.licznik);
        for (std::size_t i = 0; i < p.zywe.size(); ++i) {
            zywe[i]->Nadaj_obiekt_ID(p.zywe[i]);
        }
        for (const std::int16_t id : p.zwolnione) {
            for (auto& obiekt : zywe) {
                if (obiekt != nullptr && obiekt->Podaj_obiekt_ID() == id) {
                    obiekt.reset();
                    break;
                }
            }
        }
        std::vector<std::unique_ptr<Liczba>> nowe;
        for (const std::int16_t oczekiwany : p.nowe) {
            nowe.push_back(std::make_unique<Liczba>(0));
            EXPECT_EQ(nowe.back()->Podaj_obiekt_ID(), oczekiwany);
        }
    }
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
