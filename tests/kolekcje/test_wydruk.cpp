// Printing a collection: each element with its own printer, then one key wait per element.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Liczba.h"
#include "Pomocnicze.h"
#include "format_tekstu/Format_obiektow.h"
#include "kolekcje/TKol1.h"
#include "kolekcje/TKol3.h"
#include "kolekcje/TKol4.h"
#include "wspolne/Straz_czekania.h"

namespace {

const std::ostringstream* wydruk = nullptr;
std::vector<std::string> stany_przy_czekaniu;  // what had been printed at each key wait

void Zapamietaj_stan() { stany_przy_czekaniu.push_back(wydruk != nullptr ? wydruk->str() : std::string("?")); }

class Wydruk : public ::testing::Test {
protected:
    void SetUp() override { stany_przy_czekaniu.clear(); }
    void TearDown() override { wydruk = nullptr; }
    Straz_czekania straz{Zapamietaj_stan};
};

struct Przypadek_wydruku {
    std::vector<std::int16_t> ciag;
    std::vector<std::string> stany;
};

TEST_F(Wydruk, KazdyElementPotemJednoCzekanie) {
    const Przypadek_wydruku przypadki[] = {
        {{}, {}},
        {{7}, {"[7]"}},
        {{1, 2, 3}, {"[1]", "[1][2]", "[1][2][3]"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::PrintToString(p.ciag));
        stany_przy_czekaniu.clear();
        Kolekcja_testowa<TKol3<Liczba>> k;
        ASSERT_TRUE(Wypelnij(k, p.ciag));
        std::ostringstream strumien;
        wydruk = &strumien;

        std::ostream& zwrocony = strumien << k;

        EXPECT_EQ(&zwrocony, &strumien);
        EXPECT_EQ(stany_przy_czekaniu, p.stany);
        EXPECT_EQ(strumien.str(), p.stany.empty() ? std::string() : p.stany.back());
    }
}

TEST_F(Wydruk, ElementyBezWlasnegoWydrukuTylkoCzekaja) {
    Kolekcja_testowa<TKol4<Format_obiektow>> formaty;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(formaty.Wstaw_nowy(new Format_obiektow, 0), 1);
    }
    std::ostringstream strumien;
    wydruk = &strumien;

    strumien << formaty;

    EXPECT_EQ(strumien.str(), "");
    EXPECT_EQ(stany_przy_czekaniu, (std::vector<std::string>{"", ""}));
}

}  // namespace
