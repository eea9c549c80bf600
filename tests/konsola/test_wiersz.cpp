// Lines of text put into a stream in one piece: the same characters and the same stream state as
// the insertions and std::endl they stand for (a text shown as the console shows it), on every kind of stream: plain,
// formatting with a width or flags, flushed at every insertion, tied, already failed, or over a buffer that refuses the
// text or its flush.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>

#include "konsola/Tekst_konsoli.h"
#include "konsola/Wiersz.h"
#include "trwalosc/Bufor_z_miejscem.h"

namespace {

// A buffer that takes nothing (a full disk), or takes everything and fails every flush.
class Bufor_odmawiajacy final : public std::stringbuf {
public:
    explicit Bufor_odmawiajacy(bool _odmawia_tekstu) : odmawia_tekstu(_odmawia_tekstu) {}

protected:
    std::streamsize xsputn(const char* znaki, std::streamsize ile) override {
        return odmawia_tekstu ? 0 : std::stringbuf::xsputn(znaki, ile);
    }
    int_type overflow(int_type znak) override {
        return odmawia_tekstu ? traits_type::eof() : std::stringbuf::overflow(znak);
    }
    int sync() override { return -1; }

private:
    bool odmawia_tekstu;
};

struct Przypadek_strumienia {
    const char* opis;
    std::function<void(std::ostream&)> przygotuj;
    int bufor;  // 0 a string's buffer, 1 one that refuses the text, 2 one that fails the flush
};

// Runs the same printing once through the insertions and once through the line writers: the
// texts and the states must agree.
void Porownaj(const std::function<void(std::ostream&)>& wstawienia, const std::function<void(std::ostream&)>& wiersze) {
    std::ostringstream powiazany;
    const Przypadek_strumienia przypadki[] = {
        {"zwykly", [](std::ostream&) {}, 0},
        {"szerokosc pola", [](std::ostream& a) { a.width(12); }, 0},
        {"szesnastkowo z podstawa",
         [](std::ostream& a) {
             a.setf(std::ios_base::hex | std::ios_base::showbase, std::ios_base::basefield | std::ios_base::showbase);
         },
         0},
        {"ze znakiem plus", [](std::ostream& a) { a.setf(std::ios_base::showpos); }, 0},
        {"oprozniany po kazdym wstawieniu", [](std::ostream& a) { a.setf(std::ios_base::unitbuf); }, 0},
        {"powiazany", [&powiazany](std::ostream& a) { a.tie(&powiazany); }, 0},
        {"juz zepsuty", [](std::ostream& a) { a.setstate(std::ios_base::failbit); }, 0},
        {"bufor odmawia tekstu", [](std::ostream&) {}, 1},
        {"bufor odmawia oproznienia", [](std::ostream&) {}, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::stringbuf zwykly_a, zwykly_b;
        Bufor_odmawiajacy odmowa_a(p.bufor == 1), odmowa_b(p.bufor == 1);
        std::ostream a(p.bufor == 0 ? static_cast<std::streambuf*>(&zwykly_a) : &odmowa_a);
        std::ostream b(p.bufor == 0 ? static_cast<std::streambuf*>(&zwykly_b) : &odmowa_b);
        p.przygotuj(a);
        p.przygotuj(b);
        wstawienia(a);
        wiersze(b);
        EXPECT_EQ(b.rdstate(), a.rdstate());
        EXPECT_EQ(p.bufor == 0 ? zwykly_b.str() : odmowa_b.str(), p.bufor == 0 ? zwykly_a.str() : odmowa_a.str());
    }
}

TEST(WypiszWiersz, TakJakWstawieniaIKoniecLinii) {
    // A text as the console shows it: every control byte as '?'.
    for (const char* tekst : {"Tytul1", "", "Ty\033[2Jtul\r",
                              "\x7f\x01"
                              "abc\xc5\x82",
                              "\xc2\x9b"
                              "2J\x9b\xc5\x9b"}) {
        SCOPED_TRACE(tekst);
        Porownaj([tekst](std::ostream& a) { a << "Tytul: " << konsola::Tekst_konsoli(tekst) << std::endl; },
                 [tekst](std::ostream& a) { konsola::Wypisz_wiersz(a, "Tytul: ", tekst); });
    }
    Porownaj(
        [](std::ostream& a) {
            a << "Kod: "
              << "" << std::endl;
        },
        [](std::ostream& a) { konsola::Wypisz_wiersz(a, "Kod: ", nullptr); });
    for (const std::int16_t liczba : {std::int16_t{0}, std::int16_t{7}, std::int16_t{-32768}, std::int16_t{32767}}) {
        SCOPED_TRACE(liczba);
        Porownaj([liczba](std::ostream& a) { a << "numer: " << liczba << std::endl; },
                 [liczba](std::ostream& a) { konsola::Wypisz_wiersz(a, "numer: ", liczba); });
    }
    const std::string dlugi(300, 'x');  // longer than a line printed in one piece
    Porownaj([&dlugi](std::ostream& a) { a << "Adres: " << dlugi << std::endl; },
             [&dlugi](std::ostream& a) { konsola::Wypisz_wiersz(a, "Adres: ", dlugi.c_str()); });
}

TEST(Wstaw, TakJakZapisIOproznienie) {
    Porownaj([](std::ostream& a) { a.write("<id>7\n", 6).flush(); },
             [](std::ostream& a) { Wstaw(a, "<id>7\n", 6, true); });
    Porownaj([](std::ostream& a) { a.write("<Obiekt_ID>", 11); },
             [](std::ostream& a) { Wstaw(a, "<Obiekt_ID>", 11, false); });
}

}  // namespace
