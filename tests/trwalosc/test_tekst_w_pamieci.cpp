// The text of a loaded file held in memory: read like a stream, repositioned anywhere within
// the text and nowhere outside it, and only for reading; what is left of it is seen whole and
// consumed in steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ios>
#include <istream>
#include <sstream>
#include <string>

#include "trwalosc/Tekst_w_pamieci.h"
#include "wspolne/Strumienie.h"

namespace {

// A text holding `tresc` in a room of `rozmiar` characters.
void Wypelnij(Tekst_w_pamieci& tekst, const std::string& tresc, std::size_t rozmiar) {
    char* miejsce = tekst.Miejsce_na(rozmiar);
    ASSERT_NE(miejsce, nullptr);
    const std::size_t dlugosc = tresc.size() < rozmiar ? tresc.size() : rozmiar;
    std::copy_n(tresc.data(), dlugosc, miejsce);
    tekst.Dopisane(dlugosc);
    tekst.Czytaj_od_poczatku();
}

TEST(TekstWPamieci, CzytanyJakStrumienDoKonca) {
    for (const std::size_t rozmiar : {std::size_t{5}, std::size_t{8}, std::size_t{3}}) {
        SCOPED_TRACE(rozmiar);
        Tekst_w_pamieci tekst;
        Wypelnij(tekst, "ab<cd", rozmiar);
        std::istream we(&tekst);
        EXPECT_EQ(Reszta(we), std::string("ab<cd").substr(0, rozmiar));
    }
    Tekst_w_pamieci pusty;
    pusty.Oproznij();
    pusty.Czytaj_od_poczatku();
    std::istream we(&pusty);
    EXPECT_EQ(Reszta(we), "");
    EXPECT_EQ(pusty.pubseekoff(0, std::ios_base::cur, std::ios_base::in), std::streampos(0));
}

TEST(TekstWPamieci, PozycjaTylkoWObrebieTekstuITylkoDoCzytania) {
    Tekst_w_pamieci tekst;
    Wypelnij(tekst, "0123456789", 10);
    const std::streampos zla(std::streamoff(-1));
    // Each case starts at position 2; a refused one leaves the position there.
    const struct {
        std::streamoff przesuniecie;
        std::ios_base::seekdir kierunek;
        std::ios_base::openmode tryb;
        std::streampos wynik;
        int znak;  // the character read at the position afterwards
    } przypadki[] = {
        {0, std::ios_base::cur, std::ios_base::in, 2, '2'},
        {3, std::ios_base::cur, std::ios_base::in, 5, '5'},
        {-2, std::ios_base::cur, std::ios_base::in, 0, '0'},
        {-2, std::ios_base::end, std::ios_base::in, 8, '8'},
        {4, std::ios_base::beg, std::ios_base::in, 4, '4'},
        {0, std::ios_base::end, std::ios_base::in, 10, std::char_traits<char>::eof()},
        {-3, std::ios_base::cur, std::ios_base::in, zla, '2'},
        {11, std::ios_base::beg, std::ios_base::in, zla, '2'},
        {-1, std::ios_base::beg, std::ios_base::in, zla, '2'},
        {1, std::ios_base::end, std::ios_base::in, zla, '2'},
        {INT64_MAX, std::ios_base::cur, std::ios_base::in, zla, '2'},
        {INT64_MIN, std::ios_base::cur, std::ios_base::in, zla, '2'},
        {0, std::ios_base::beg, std::ios_base::out, zla, '2'},
        {0, std::ios_base::beg, std::ios_base::in | std::ios_base::out, zla, '2'},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.przesuniecie) + " " + std::to_string(p.kierunek));
        ASSERT_EQ(tekst.pubseekpos(2, std::ios_base::in), std::streampos(2));
        EXPECT_EQ(tekst.pubseekoff(p.przesuniecie, p.kierunek, p.tryb), p.wynik);
        EXPECT_EQ(tekst.sgetc(), p.znak);
    }
    EXPECT_EQ(tekst.pubseekpos(7, std::ios_base::in), std::streampos(7));
    EXPECT_EQ(tekst.sgetc(), '7');
    EXPECT_EQ(tekst.pubseekpos(11, std::ios_base::in), zla);
}

// Only a text in memory is taken for one; what is left is the text from the read position on,
// and consuming stops at its end.
TEST(TekstWPamieci, ResztaWidocznaCalaIZabieranaDoKonca) {
    Tekst_w_pamieci tekst;
    Wypelnij(tekst, "<id>7\n", 6);
    EXPECT_EQ(Tekst_w_pamieci::Z_bufora(&tekst), &tekst);
    std::stringbuf inny("<id>7\n");
    EXPECT_EQ(Tekst_w_pamieci::Z_bufora(&inny), nullptr);
    EXPECT_EQ(Tekst_w_pamieci::Z_bufora(nullptr), nullptr);

    EXPECT_EQ(tekst.Reszta(), "<id>7\n");
    tekst.Przesun(4);
    EXPECT_EQ(tekst.Reszta(), "7\n");
    EXPECT_EQ(tekst.sgetc(), '7');
    tekst.Przesun(100);
    EXPECT_EQ(tekst.Reszta(), "");
    EXPECT_EQ(tekst.sgetc(), std::char_traits<char>::eof());
    EXPECT_EQ(tekst.pubseekoff(0, std::ios_base::cur, std::ios_base::in), std::streampos(6));

    Tekst_w_pamieci pusty;
    EXPECT_EQ(pusty.Reszta(), "");
    pusty.Przesun(1);
    EXPECT_EQ(pusty.Reszta(), "");
}

}  // namespace
