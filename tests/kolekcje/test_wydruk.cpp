// Printing a collection: each element with its own printer, then, on the console's stream alone,
// one key wait per element.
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
#include "konsola/Strumienie_konsoli.h"
#include "wspolne/Straz_czekania.h"

namespace {

const std::ostringstream* wydruk = nullptr;
std::vector<std::string> stany_przy_czekaniu;  // what had been printed at each key wait

void Zapamietaj_stan() { stany_przy_czekaniu.push_back(wydruk != nullptr ? wydruk->str() : std::string("?")); }

// The console's standard output stream printing into a string stream for the life of the object,
// so that a test sees what the console had printed at each wait.
struct Konsola_w_tekscie {
    Konsola_w_tekscie() : poprzedni(konsola::Wyjscie().rdbuf(tekst.rdbuf())) {}
    ~Konsola_w_tekscie() { konsola::Wyjscie().rdbuf(poprzedni); }
    Konsola_w_tekscie(const Konsola_w_tekscie&) = delete;
    Konsola_w_tekscie& operator=(const Konsola_w_tekscie&) = delete;
    std::ostringstream tekst;
    std::streambuf* poprzedni;
};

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

// On the console, a wait after every element, each seeing the elements printed so far; into any
// other stream the same text and no wait.
TEST_F(Wydruk, KazdyElementPotemJednoCzekanieTylkoNaKonsoli) {
    const Przypadek_wydruku przypadki[] = {
        {{}, {}},
        {{7}, {"[7]"}},
        {{1, 2, 3}, {"[1]", "[1][2]", "[1][2][3]"}},
    };
    for (const bool na_konsoli : {true, false}) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(::testing::PrintToString(p.ciag) + (na_konsoli ? " na konsoli" : " w strumieniu tekstu"));
            stany_przy_czekaniu.clear();
            Kolekcja_testowa<TKol3<Liczba>> k;
            ASSERT_TRUE(Wypelnij(k, p.ciag));
            Konsola_w_tekscie przechwyt;
            std::ostringstream inny;
            std::ostream& strumien = na_konsoli ? konsola::Wyjscie() : inny;
            const std::ostringstream& tekst = na_konsoli ? przechwyt.tekst : inny;
            wydruk = &tekst;

            std::ostream& zwrocony = strumien << k;

            EXPECT_EQ(&zwrocony, &strumien);
            EXPECT_EQ(stany_przy_czekaniu, na_konsoli ? p.stany : std::vector<std::string>{});
            EXPECT_EQ(tekst.str(), p.stany.empty() ? std::string() : p.stany.back());
        }
    }
}

TEST_F(Wydruk, ElementyBezWlasnegoWydrukuTylkoCzekaja) {
    Kolekcja_testowa<TKol4<Format_obiektow>> formaty;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(formaty.Wstaw_nowy(new Format_obiektow, 0), 1);
    }
    Konsola_w_tekscie przechwyt;
    wydruk = &przechwyt.tekst;

    konsola::Wyjscie() << formaty;

    EXPECT_EQ(przechwyt.tekst.str(), "");
    EXPECT_EQ(stany_przy_czekaniu, (std::vector<std::string>{"", ""}));
}

}  // namespace
