// Writing primitives: the exact text of every line kind, and that each end of line reaches the
// file at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Tekst_do_zapisu.h"
#include "wspolne/Folder_tymczasowy.h"

namespace {

using F = Format_obiektow;

// The values cover both ends of the 16-bit range, zero, both signs and widths of one to five
// digits. Each goes through two different stream buffers, so the digits can't depend on where the
// text ends up.
TEST(ZachowajID, PiszeLinieIdZLiczbaDziesietna) {
    const struct {
        std::int16_t id;
        const char* linia;
    } przypadki[] = {
        {-1, "<id>-1\n"},       {0, "<id>0\n"},   {7, "<id>7\n"},           {10, "<id>10\n"},
        {32767, "<id>32767\n"}, {-9, "<id>-9\n"}, {-32768, "<id>-32768\n"}, {10000, "<id>10000\n"},
    };
    for (const auto& p : przypadki) {
        std::ostringstream wy;
        F::Zachowaj_ID(wy, p.id);
        EXPECT_EQ(wy.str(), p.linia) << "id " << p.id;
        // The text of a save takes the digits straight into its room.
        Tekst_do_zapisu tekst;
        // The stream only borrows the buffer, so tekst is declared first and outlives it.
        std::ostream do_tekstu(&tekst);
        F::Zachowaj_ID(do_tekstu, p.id);
        // The string is built from pointer and length, so the check doesn't rely on a terminating
        // zero after the text.
        EXPECT_EQ(std::string(tekst.Dane(), tekst.Dlugosc()), p.linia) << "id " << p.id << " in a save's text";
    }
}

TEST(Zapis, KazdyRodzajLinii) {
    const struct {
        const char* opis;
        // A lambda without captures converts to a plain function pointer, so a row can hold any
        // sequence of writes. The loop gives each row a fresh stream, so no text or error state
        // carries over.
        void (*pisz)(std::ostream&);
        const char* tekst;
    } przypadki[] = {
        {"naglowek", [](std::ostream& wy) { F::Zachowaj_naglowek(wy, "Kod_klasy", "3"); }, "<Kod_klasy>3\n"},
        {"etykieta bez konca linii", [](std::ostream& wy) { F::Zachowaj_etykiete(wy, "Obiekt_ID"); }, "<Obiekt_ID>"},
        {"etykieta i id w jednej linii",
         [](std::ostream& wy) {
             // The label ends no line, so the id that follows lands right behind it and closes the
             // line for both.
             F::Zachowaj_etykiete(wy, "Obiekt_ID");
             F::Zachowaj_ID(wy, 7);
         },
         "<Obiekt_ID><id>7\n"},
        {"nazwa", [](std::ostream& wy) { F::Zachowaj_nazwe(wy, "Tytul1"); }, "Tytul1\n"},
        {"slowo", [](std::ostream& wy) { F::Zachowaj_slowo(wy, "Tytul1"); }, "Tytul1\n"},
        {"slowo z 19 znakow i bajtami spoza ASCII",
         [](std::ostream& wy) {
             // The literal is split because a hex escape takes in every hex digit that follows:
             // without the break, the e would be read as part of \xbc. The bytes add up to 4 + 6 +
             // 1 + 2 + 1 + 5 = 19.
             F::Zachowaj_slowo(wy,
                               "Gr\xc5\xbc"
                               "egorz-\x7f<>\\12345");
         },
         "Gr\xc5\xbc"
         "egorz-\x7f<>\\12345\n"},
        {"poczatek definicji", [](std::ostream& wy) { F::Zachowaj_poczatek_def(wy); }, "<Definicja_obiektu>\n"},
        {"koniec definicji", [](std::ostream& wy) { F::Zachowaj_koniec_def(wy); }, "<\\Definicja_obiektu>\n"},
        {"pusty tekst zamiast braku tekstu",
         [](std::ostream& wy) {
             // A null label still gives its brackets and a null name still ends its line, so
             // together they make "<>\n".
             F::Zachowaj_etykiete(wy, nullptr);
             F::Zachowaj_nazwe(wy, nullptr);
         },
         "<>\n"},
    };
    for (const auto& p : przypadki) {
        std::ostringstream wy;
        p.pisz(wy);
        EXPECT_EQ(wy.str(), p.tekst) << p.opis;
        EXPECT_TRUE(wy.good()) << p.opis;
    }
}

// A word is read back up to the next white space, after skipping white space: an empty text or
// one holding any white space would come back as other values, so writing it fails the stream.
TEST(Zapis, SlowoPusteLubZBialymZnakiemPsujeStrumien) {
    const char* const teksty[] = {nullptr, "",     "Pan Tadeusz", " Tytul", "Tytul ",
                                  "a\tb",  "a\nb", "a\rb",        "a\vb",   "a\fb"};
    for (const char* tekst : teksty) {
        const std::string opis = tekst == nullptr ? "null" : std::string("\"") + tekst + "\"";
        std::ostringstream wy;
        F::Zachowaj_slowo(wy, tekst);
        // fail() is also true when badbit is set, so the bad() check below is what shows that only
        // failbit was raised.
        EXPECT_TRUE(wy.fail()) << opis;
        EXPECT_FALSE(wy.bad()) << opis;
        // A failed stream drops later output, so nothing written after a refused word may show up
        // in the text.
        F::Zachowaj_nazwe(wy, "dalej");
        EXPECT_EQ(wy.str().find("dalej"), std::string::npos) << opis;
    }
}

using ZapisDoPliku = Folder_tymczasowy;

TEST_F(ZapisDoPliku, KoniecLiniiOprozniaStrumienDoPliku) {
    const std::string sciezka = Sciezka("zapis_linii.txt");
    std::ofstream wy(sciezka);
    ASSERT_TRUE(wy.is_open()) << sciezka;
    F::Zachowaj_naglowek(wy, "Nazwa_klasy", "TKol1");
    F::Zachowaj_etykiete(wy, "Obiekt_ID");
    {
        std::ifstream we(sciezka);  // read while the writer is still open
        const std::string tekst((std::istreambuf_iterator<char>(we)), std::istreambuf_iterator<char>());
        // Only the finished line is compared: 13 characters of label, 5 of value and the line end
        // make 19. The label written after it has no line end yet and may still sit in the
        // writer's buffer.
        EXPECT_EQ(tekst.substr(0, 19), "<Nazwa_klasy>TKol1\n");
    }
    wy.close();
}

}  // namespace
