// The text of a loaded file held in memory: read like a stream, repositioned anywhere within
// the text and nowhere outside it, and only for reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ios>
#include <istream>
#include <string>

#include "trwalosc/Tekst_w_pamieci.h"
#include "wspolne/Strumienie.h"

namespace {

// A text holding `tresc` in a room of `rozmiar` characters.
void Wypelnij(Tekst_w_pamieci& tekst, const std::string& tresc, std::size_t rozmiar) {
    ASSERT_TRUE(tekst.Przydziel(rozmiar));
    std::memcpy(tekst.Miejsce(), tresc.data(), tresc.size() < rozmiar ? tresc.size() : rozmiar);
    tekst.Nadaj_dlugosc(tresc.size());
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
    ASSERT_TRUE(pusty.Przydziel(0));
    pusty.Nadaj_dlugosc(0);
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

}  // namespace
