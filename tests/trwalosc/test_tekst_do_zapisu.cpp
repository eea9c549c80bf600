// The text of a save gathered in memory: whole and in order whatever way it is written, and
// filled in place by a writer that asks for room.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

#include "trwalosc/Tekst_do_zapisu.h"

namespace {

// Characters, pieces and flushes in any mix, far beyond the first room, come out whole and in
// order; an empty text has no characters.
TEST(TekstDoZapisu, ZbieraCalyTekstWKolejnosci) {
    Tekst_do_zapisu pusty;
    EXPECT_EQ(pusty.Dlugosc(), 0u);

    Tekst_do_zapisu tekst;
    std::ostream wy(&tekst);
    std::string oczekiwany;
    for (int i = 0; i < 5000; ++i) {
        const std::string kawalek = "<Obiekt_ID><id>" + std::to_string(i);
        wy.write(kawalek.data(), static_cast<std::streamsize>(kawalek.size()));
        wy << std::endl;
        oczekiwany += kawalek + "\n";
        if (i % 1000 == 0) {
            const std::string duzy(20000, static_cast<char>('a' + i / 1000));
            wy << duzy;
            oczekiwany += duzy;
        }
    }
    EXPECT_TRUE(wy.good());
    EXPECT_EQ(std::string(tekst.Dane(), tekst.Dlugosc()), oczekiwany);
}

// Room asked for and filled in place joins what was written before; only a text of a save is
// taken for one.
TEST(TekstDoZapisu, MiejsceNaKoncuWypelnianeWMiejscu) {
    Tekst_do_zapisu tekst;
    EXPECT_EQ(Tekst_do_zapisu::Z_bufora(&tekst), &tekst);
    std::stringbuf inny;
    EXPECT_EQ(Tekst_do_zapisu::Z_bufora(&inny), nullptr);
    EXPECT_EQ(Tekst_do_zapisu::Z_bufora(nullptr), nullptr);

    std::ostream wy(&tekst);
    wy << "<id>";
    std::string oczekiwany = "<id>";
    for (const std::size_t ile : {std::size_t{3}, std::size_t{0}, std::size_t{20000}}) {
        char* miejsce = tekst.Miejsce_na(ile);
        ASSERT_NE(miejsce, nullptr);
        const std::string kawalek(ile, 'x');
        std::memcpy(miejsce, kawalek.data(), ile);
        tekst.Dopisane(ile);
        oczekiwany += kawalek;
        wy << '\n';
        oczekiwany += '\n';
    }
    EXPECT_TRUE(wy.good());
    EXPECT_EQ(std::string(tekst.Dane(), tekst.Dlugosc()), oczekiwany);
}

}  // namespace
