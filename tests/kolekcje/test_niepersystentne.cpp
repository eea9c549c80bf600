// Collections of element types that are not persistent objects: every member of every template
// compiles for them, and registering such a collection's contents touches nothing.
#include <gtest/gtest.h>

#include <cstdint>

#include "format_tekstu/Format_obiektow.h"
#include "kolekcje/TKol1.h"
#include "kolekcje/TKol2.h"
#include "kolekcje/TKol3.h"
#include "kolekcje/TKol4.h"

struct Zwykly {
    std::int16_t x;
};

// Instantiates every member, the registration override included.
template class TKol1<Zwykly>;
template class TKol2<Zwykly>;
template class TKol3<Zwykly>;
template class TKol4<Zwykly>;

namespace {

TEST(Niepersystentne, RejestracjaNiczegoNieDotyka) {
    TKol4<Zwykly> zwykle;
    ASSERT_EQ(zwykle.Wstaw_nowy(new Zwykly{5}, 0), 1);
    TKol4<Format_obiektow> formaty;
    ASSERT_EQ(formaty.Wstaw_nowy(new Format_obiektow, 0), 1);

    // No table is given: the elements are not objects a table could hold.
    zwykle.Zarejestruj_powiazania(nullptr);
    formaty.Zarejestruj_powiazania(nullptr);

    ASSERT_NE(zwykle.Podaj(0), nullptr);
    EXPECT_EQ(zwykle.Podaj(0)->x, 5);
    EXPECT_EQ(formaty.Podaj_ile(), 1);
    zwykle.Usun_kolekcje();
    formaty.Usun_kolekcje();
}

}  // namespace
