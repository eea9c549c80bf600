// Reading primitives: what each one returns and exactly what it leaves unread, on well-formed
// and on damaged text, at the end of the input, and on inputs that cannot go back. The tables run
// on a string stream and on a loaded file's text in memory, which the readers look ahead in
// instead of seeking: both give the same result for every case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <utility>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Tekst_w_pamieci.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Strumienie.h"

namespace {

using F = Format_obiektow;
using namespace std::string_literals;

// Runs czytaj on the text twice: through a string stream and as a loaded file's text in memory.
template <class Czytaj>
void Na_obu_wejsciach(const std::string& tresc, Czytaj czytaj) {
    {
        SCOPED_TRACE("strumien tekstu");
        std::istringstream we(tresc);
        czytaj(we);
    }
    {
        SCOPED_TRACE("tekst w pamieci");
        Tekst_w_pamieci tekst;
        if (!tresc.empty()) {
            char* miejsce = tekst.Miejsce_na(tresc.size());
            ASSERT_NE(miejsce, nullptr);
            std::copy(tresc.begin(), tresc.end(), miejsce);
            tekst.Dopisane(tresc.size());
        }
        tekst.Czytaj_od_poczatku();
        std::istream we(&tekst);
        czytaj(we);
    }
}

struct Przypadek_etykiety {
    std::string wejscie;
    std::string etykieta;
    std::int16_t wynik;
    std::string reszta;
};

TEST(OdtworzEtykiete, DopasowujeDokladnieIPrzywracaPozycjePrzyNiezgodnosci) {
    const Przypadek_etykiety przypadki[] = {
        {"<Nazwa_klasy>TKol1\n", "Nazwa_klasy", 1, "TKol1\n"},
        {"<Nazwa_klasy>TKol1\n", "Obiekt_ID", 0, "<Nazwa_klasy>TKol1\n"},
        {"<Obiekt_ID><id>7\n", "Obiekt_ID", 1, "<id>7\n"},
        {"<\\Definicja_obiektu>\n", "\\Definicja_obiektu", 1, "\n"},
        {"<ID>5\n", "id", 0, "<ID>5\n"},
        {"<id >5\n", "id", 0, "<id >5\n"},
        {"<id>5\n", "i", 0, "<id>5\n"},
        {"<i>5\n", "id", 0, "<i>5\n"},
        {"Xid>5\n<", "id", 1, "5\n<"},
        {"", "id", 0, ""},
        {"<id>", "id", 1, ""},
        {"<idx>5\n", "id", 0, "<idx>5\n"},
        {"<"s + std::string(78, 'x') + ">5", std::string(78, 'x'), 1, "5"},
        // The name ends at the end of the input as at a ">", and compares as a C string.
        {"<id", "id", 1, ""},
        {"<i", "id", 0, "<i"},
        {"<", "id", 0, "<"},
        {"<>x", "", 1, "x"},
        {"<id\0x>5\n"s, "id", 1, "5\n"},
        {"<i\0d>5\n"s, "id", 0, "<i\0d>5\n"s},
        // A name is at most 79 characters: the character after them is taken as the ">".
        {"<"s + std::string(79, 'x') + "yz", std::string(79, 'x'), 1, "z"},
        {"<"s + std::string(80, 'x') + ">", std::string(79, 'x'), 1, ">"},
        {"<"s + std::string(80, 'x') + ">", std::string(80, 'x'), 0, "<"s + std::string(80, 'x') + ">"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE("wejscie: " + p.wejscie + " etykieta: " + p.etykieta);
        Na_obu_wejsciach(p.wejscie, [&](std::istream& we) {
            EXPECT_EQ(F::Odtworz_etykiete(we, p.etykieta.c_str()), p.wynik);
            EXPECT_TRUE(we.good());
            EXPECT_EQ(Reszta(we), p.reszta);
        });
    }
}

TEST(OdtworzEtykiete, PoNiezgodnosciNastepneDopasowanieCzytaTenSamTekst) {
    Na_obu_wejsciach("<Nazwa_klasy>TKol1\n<Obiekt_ID>", [](std::istream& we) {
        EXPECT_EQ(F::Odtworz_etykiete(we, "Obiekt_ID"), 0);
        EXPECT_EQ(F::Odtworz_etykiete(we, "Nazwa_klasy"), 1);
        EXPECT_EQ(Reszta(we), "TKol1\n<Obiekt_ID>");
    });
}

// An input without a read position (a pipe) cannot undo a read: no tag matches and nothing is
// consumed, so the text stays for whoever reads next.
class Bufor_bez_pozycji final : public std::streambuf {
public:
    explicit Bufor_bez_pozycji(std::string _tekst) : tekst(std::move(_tekst)) {
        setg(tekst.data(), tekst.data(), tekst.data() + tekst.size());
    }

private:
    std::string tekst;
};

TEST(OdtworzEtykiete, WejscieBezPozycjiNieTraciZnakow) {
    Bufor_bez_pozycji bufor("<Nazwa_klasy>TKol1\n");
    std::istream we(&bufor);
    EXPECT_EQ(F::Odtworz_etykiete(we, "Obiekt_ID"), 0);
    EXPECT_EQ(F::Odtworz_etykiete(we, "Nazwa_klasy"), 0);
    EXPECT_EQ(Reszta(we), "<Nazwa_klasy>TKol1\n");
}

struct Przypadek_nazwy {
    std::string wejscie;
    std::string wartosc;
    std::string reszta;
};

TEST(OdtworzNazwe, CzytaDoNastepnegoZnakuOtwarciaIUsuwaJedenKoniecLinii) {
    const std::string x78(78, 'x');
    const std::string x79(79, 'x');
    const std::string x100(100, 'x');
    const Przypadek_nazwy przypadki[] = {
        {"12\n<", "12", "<"},
        {"12\n\n<", "12\n", "<"},
        {"12<", "12", "<"},
        {"12", "12", ""},
        {"\n<", "", "<"},
        {"<id>", "", "<id>"},
        {"", "", ""},
        {x78 + "\n<", x78, "<"},
        {x79 + "\n<", x79, "\n<"},
        {x100 + "\n<", x79, std::string(21, 'x') + "\n<"},
        {"12\r\n<", "12", "<"},
        {"\r\n<", "", "<"},
        {"12\n\r\n<", "12\n", "<"},
        {"1\0"
         "2\n<"s,
         "1", "<"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE("wejscie: " + p.wejscie);
        // Into the caller's buffer, and into a new array.
        Na_obu_wejsciach(p.wejscie, [&](std::istream& we) {
            char nazwa[F::DL_NAZWY];
            std::fill(std::begin(nazwa), std::end(nazwa), '?');
            F::Odtworz_nazwe(we, nazwa);
            EXPECT_EQ(std::string(nazwa), p.wartosc);
            EXPECT_TRUE(we.good());
            EXPECT_EQ(Reszta(we), p.reszta);
        });
        Na_obu_wejsciach(p.wejscie, [&](std::istream& we) {
            const std::unique_ptr<char[]> nazwa = F::Odtworz_nazwe(we);
            ASSERT_NE(nazwa, nullptr);
            EXPECT_EQ(std::string(nazwa.get()), p.wartosc);
            EXPECT_EQ(Reszta(we), p.reszta);
        });
    }
}

struct Przypadek_ID {
    const char* wejscie;
    std::int16_t id;
    const char* reszta;
};

TEST(OdtworzID, CzytaLiczbePoEtykiecieId) {
    const Przypadek_ID przypadki[] = {
        {"<id>12\n<", 12, "<"},
        {"<id><", 0, "<"},
        {"<id>12abc\n<", 12, "<"},
        {"<id>  7\n<", 7, "<"},
        {"<id>-1\n<", -1, "<"},
        {"<id>+3\n<", 3, "<"},
        {"<id>-32768\n<", -32768, "<"},
        {"<id>40000\n<", 32767, "<"},
        {"<id>-40000\n<", -32768, "<"},
        {"Xid>5\n<", 5, "<"},
        {"<Kod_klasy>3\n", -1, "<Kod_klasy>3\n"},
        {"<id>", 0, ""},
        {"", -1, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string("wejscie: ") + p.wejscie);
        Na_obu_wejsciach(p.wejscie, [&](std::istream& we) {
            EXPECT_EQ(F::Odtworz_ID(we), p.id);
            EXPECT_TRUE(we.good());
            EXPECT_EQ(Reszta(we), p.reszta);
        });
    }
}

struct Przypadek_liczby {
    const char* tekst;
    std::int16_t liczba;
};

TEST(NaLiczbe, ZamieniaTekstDziesietnyZNasyceniem) {
    const Przypadek_liczby przypadki[] = {
        {"12", 12},
        {"  -7x", -7},
        {"+5", 5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"0012", 12},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", 32767},
        {"-32769", -32768},
        {"99999999999999999999999", 32767},
        {"-99999999999999999999999", -32768},
        {"\n\t 4 5", 4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string("tekst: ") + p.tekst);
        EXPECT_EQ(F::Na_liczbe(p.tekst), p.liczba);
    }
}

struct Przypadek_definicji {
    void (*czytaj)(std::istream&);
    const char* wejscie;
    const char* reszta;
};

TEST(OdtworzPoczatekIKoniecDef, ZawszeCzytajaJedenZnakPoEtykiecie) {
    const Przypadek_definicji przypadki[] = {
        {F::Odtworz_poczatek_def, "<Definicja_obiektu>\n<Nazwa_klasy>", "<Nazwa_klasy>"},
        {F::Odtworz_poczatek_def, "<Nazwa_klasy>TKol1\n", "Nazwa_klasy>TKol1\n"},
        {F::Odtworz_poczatek_def, "<\\Definicja_obiektu>\n", "\\Definicja_obiektu>\n"},
        {F::Odtworz_koniec_def, "<\\Definicja_obiektu>\n<Definicja_obiektu>", "<Definicja_obiektu>"},
        {F::Odtworz_koniec_def, "<Definicja_obiektu>\n", "Definicja_obiektu>\n"},
        {F::Odtworz_poczatek_def, "", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string("wejscie: ") + p.wejscie);
        Na_obu_wejsciach(p.wejscie, [&](std::istream& we) {
            p.czytaj(we);
            EXPECT_TRUE(we.good());
            EXPECT_EQ(Reszta(we), p.reszta);
        });
    }
}

struct Przypadek_pominiecia {
    const char* opis;
    std::string wejscie;
    std::string reszta;
};

// One whole definition is skipped by its bounds, up to and including its end line, whatever it
// holds; a begin line before its end (a definition cut short) and the end of the input stop the
// skip.
TEST(PominDefinicje, CzytaJednaCalaDefinicjeDoLiniiKonca) {
    const std::string nastepna = "<Definicja_obiektu>\n<Nazwa_klasy>TTytul\n";
    const Przypadek_pominiecia przypadki[] = {
        {"zwykla definicja",
         "<Definicja_obiektu>\n<Nazwa_klasy>TTytul\n<Obiekt_ID><id>7\n<Tytul1\n1\n1\n<\\Definicja_obiektu>\n" +
             nastepna,
         nastepna},
        {"sama koperta", "<Definicja_obiektu>\n<\\Definicja_obiektu>\n" + nastepna, nastepna},
        {"konce linii CR LF", "<Definicja_obiektu>\r\n<Nazwa_klasy>TKol1\r\n<3\r\n<\\Definicja_obiektu>\r\n" + nastepna,
         nastepna},
        {"etykieta konca nie na poczatku linii",
         "<Definicja_obiektu>\n<x <\\Definicja_obiektu>\n<TTytul><id>7\n<\\Definicja_obiektu>\n" + nastepna, nastepna},
        {"wartosc dluzsza niz bufor",
         "<Definicja_obiektu>\n<" + std::string(300, 'a') + "\n<\\Definicja_obiektu>\n" + nastepna, nastepna},
        {"bez linii konca przed nastepna definicja", "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<3\n" + nastepna,
         nastepna},
        {"koniec wejscia w definicji", "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<3", ""},
        {"koniec wejscia po linii konca bez znaku konca linii", "<Definicja_obiektu>\n<\\Definicja_obiektu>", ""},
        {"puste wejscie", "", ""},
        // Only a line that is exactly the end line ends the definition; lines before a begin line
        // that comes before any end line belong to no definition and go with it.
        {"linia konca z dopiskiem",
         "<Definicja_obiektu>\n<\\Definicja_obiektu>x\n<3\n<\\Definicja_obiektu>\n" + nastepna, nastepna},
        {"linie przed linia poczatku", "x\ny\n<Definicja_obiektu>\n<3\n<\\Definicja_obiektu>\n" + nastepna, nastepna},
        // A first line that is not a begin line, with an end line before any begin line: it is
        // the begin line.
        {"pierwsza linia nie bedaca linia poczatku", "x\n<3\n<\\Definicja_obiektu>\n" + nastepna, nastepna},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Na_obu_wejsciach(p.wejscie, [&](std::istream& we) {
            F::Pomin_definicje(we);
            EXPECT_TRUE(we.good());
            EXPECT_EQ(Reszta(we), p.reszta);
        });
    }
}

TEST(OdtworzNazweKlasy, ZwracaWartoscTakzeGdyEtykietyBrak) {
    std::istringstream we("<Nazwa_klasy>TKol1\n<Obiekt_ID>");
    EXPECT_STREQ(F::Odtworz_nazwe_klasy(we).get(), "TKol1");
    EXPECT_EQ(Reszta(we), "<Obiekt_ID>");

    std::istringstream bez_etykiety("TTytul\n<Obiekt_ID>");
    EXPECT_STREQ(F::Odtworz_nazwe_klasy(bez_etykiety).get(), "TTytul");
    EXPECT_EQ(Reszta(bez_etykiety), "<Obiekt_ID>");
}

// Into the caller's buffer, or discarded: the same line is read.
TEST(OdtworzNazweKlasy, WBuforzeWywolujacegoIPominietaCzytaTeSamaLinie) {
    for (const std::string wejscie : {"<Nazwa_klasy>TKol1\n<Obiekt_ID>", "TTytul\n<Obiekt_ID>"}) {
        SCOPED_TRACE(wejscie);
        Na_obu_wejsciach(wejscie, [&](std::istream& we) {
            char nazwa[F::DL_NAZWY];
            F::Odtworz_nazwe_klasy(we, nazwa);
            EXPECT_STREQ(nazwa, wejscie[0] == '<' ? "TKol1" : "TTytul");
            EXPECT_EQ(Reszta(we), "<Obiekt_ID>");
        });
        Na_obu_wejsciach(wejscie, [](std::istream& we) {
            F::Pomin_nazwe_klasy(we);
            EXPECT_EQ(Reszta(we), "<Obiekt_ID>");
        });
    }
}

struct Przypadek_liczby_atrybutu {
    const char* wejscie;
    bool udana;
    std::int16_t wartosc;  // the variable holds 42 before the read
    const char* reszta;
};

TEST(OdtworzLiczbe, ZapisujeTylkoPrzeczytanaLiczbeIZostawiaStrumienCzytelny) {
    const Przypadek_liczby_atrybutu przypadki[] = {
        {"5\n<", true, 5, "\n<"},
        {"  -12\n<", true, -12, "\n<"},
        {"\n32767", true, 32767, ""},
        {"-32768\n", true, -32768, "\n"},
        {"abc\n", false, 42, "abc\n"},
        {"<\\Definicja_obiektu>\n", false, 42, "<\\Definicja_obiektu>\n"},
        {"40000\n<", false, 42, "\n<"},
        {"", false, 42, ""},
        {"   ", false, 42, ""},
        // As the stream's formatted input: a sign is taken only before the first digit, every
        // digit is consumed, and the first other character ends the number.
        {"+", false, 42, ""},
        {"- 5", false, 42, " 5"},
        {"--5", false, 42, "-5"},
        {"+7x", true, 7, "x"},
        {"000\n", true, 0, "\n"},
        {"-0\n", true, 0, "\n"},
        {"0x10", true, 0, "x10"},
        {"-32769 ", false, 42, " "},
        {"99999999999999999999\n", false, 42, "\n"},
        {"\t\v\f\r 3", true, 3, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string("wejscie: ") + p.wejscie);
        Na_obu_wejsciach(p.wejscie, [&](std::istream& we) {
            std::int16_t wartosc = 42;
            EXPECT_EQ(F::Odtworz_liczbe(we, wartosc), p.udana);
            EXPECT_EQ(wartosc, p.wartosc);
            EXPECT_TRUE(we.good());
            EXPECT_EQ(Reszta(we), p.reszta);
        });
    }
}

// A stream that is not good reads no number and is made readable again; a broken one stays
// broken.
TEST(OdtworzLiczbe, StrumienWStanieBleduNieCzytaLiczby) {
    for (const auto stan : {std::ios_base::failbit, std::ios_base::eofbit, std::ios_base::badbit}) {
        SCOPED_TRACE(stan);
        Na_obu_wejsciach("5\n", [&](std::istream& we) {
            we.setstate(stan);
            std::int16_t wartosc = 42;
            EXPECT_FALSE(F::Odtworz_liczbe(we, wartosc));
            EXPECT_EQ(wartosc, 42);
            EXPECT_EQ(we.rdstate(), stan & std::ios_base::badbit);
            we.clear();
            EXPECT_EQ(Reszta(we), "5\n");
        });
    }
}

struct Przypadek_slowa {
    const char* wejscie;
    const char* slowo;  // read into a buffer of 4 characters
    const char* reszta;
};

TEST(OdtworzSlowo, CzytaCaleSlowoIZachowujeCoSieMiesci) {
    const Przypadek_slowa przypadki[] = {
        {"abc def", "abc", " def"},
        {"  \n ab\n<", "ab", "\n<"},
        {"abcdef x", "abc", " x"},
        {"Jan<", "Jan", ""},
        {"", "", ""},
        {" \n\n", "", ""},
        // White space is the "C" locale's six characters, whatever the locale: a control byte
        // or a byte above 127 belongs to the word.
        {"\t\v\f\rab\x01"
         "c d",
         "ab\x01", " d"},
        {"\xA0x y", "\xA0x", " y"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string("wejscie: ") + p.wejscie);
        Na_obu_wejsciach(p.wejscie, [&](std::istream& we) {
            char slowo[4] = {'?', '?', '?', '?'};
            F::Odtworz_slowo(we, slowo);
            EXPECT_STREQ(slowo, p.slowo);
            EXPECT_TRUE(we.good());
            EXPECT_EQ(Reszta(we), p.reszta);
        });
    }
}

TEST(Odczyt, PoKoncuWejsciaKazdyOdczytNieDostajeNicINieUstawiaFlag) {
    Na_obu_wejsciach("<id>7", [](std::istream& we) {
        EXPECT_EQ(F::Odtworz_ID(we), 7);

        std::int16_t liczba = 42;
        char slowo[20] = "stare";
        char nazwa[F::DL_NAZWY] = "stara";
        for (int raz = 0; raz < 2; ++raz) {
            EXPECT_EQ(F::Odtworz_etykiete(we, "id"), 0);
            EXPECT_STREQ(F::Odtworz_nazwe(we).get(), "");
            F::Odtworz_nazwe(we, nazwa);
            EXPECT_STREQ(nazwa, "");
            EXPECT_EQ(F::Odtworz_ID(we), -1);
            EXPECT_STREQ(F::Odtworz_nazwe_klasy(we).get(), "");
            F::Odtworz_poczatek_def(we);
            F::Odtworz_koniec_def(we);
            F::Pomin_znak(we);
            F::Pomin_definicje(we);
            EXPECT_FALSE(F::Odtworz_liczbe(we, liczba));
            F::Odtworz_slowo(we, slowo);
        }
        EXPECT_EQ(liczba, 42);
        EXPECT_STREQ(slowo, "");
        EXPECT_TRUE(we.good());
    });
}

// A read that obtains nothing leaves the stream able to read what follows.
TEST(Odczyt, NieudanyOdczytNieZatrzymujeDalszychOdczytow) {
    Na_obu_wejsciach("abc 5\n99999\n<id>3\n<x>", [](std::istream& we) {
        std::int16_t liczba = 42;
        char slowo[20];

        EXPECT_FALSE(F::Odtworz_liczbe(we, liczba));  // a word where a number was expected
        F::Odtworz_slowo(we, slowo);
        EXPECT_STREQ(slowo, "abc");
        EXPECT_TRUE(F::Odtworz_liczbe(we, liczba));
        EXPECT_EQ(liczba, 5);
        F::Pomin_znak(we);

        EXPECT_FALSE(F::Odtworz_liczbe(we, liczba));  // beyond the 16-bit range
        EXPECT_EQ(liczba, 5);
        F::Pomin_znak(we);
        EXPECT_EQ(F::Odtworz_ID(we), 3);

        EXPECT_FALSE(F::Odtworz_liczbe(we, liczba));  // a tag where a number was expected
        EXPECT_EQ(F::Odtworz_etykiete(we, "x"), 1);
        EXPECT_TRUE(we.good());
        EXPECT_EQ(Reszta(we), "");
    });
}

// The same reads on a file stream, which goes back by seeking in the file.
using OdczytZPliku = Folder_tymczasowy;

TEST_F(OdczytZPliku, PlikCzytanyDoKoncaTakSamoJakTekstWPamieci) {
    const std::string sciezka = Sciezka("odczyt_pliku.txt");
    {
        std::ofstream wy(sciezka);
        ASSERT_TRUE(wy.is_open()) << sciezka;
        wy << "<Nazwa_klasy>TKol1\n<Obiekt_ID><id>12\n<3\n";
    }
    std::ifstream we(sciezka);
    ASSERT_TRUE(we.is_open());
    EXPECT_EQ(F::Odtworz_etykiete(we, "Obiekt_ID"), 0);
    EXPECT_STREQ(F::Odtworz_nazwe_klasy(we).get(), "TKol1");
    EXPECT_EQ(F::Odtworz_etykiete(we, "id"), 0);
    EXPECT_EQ(F::Odtworz_etykiete(we, "Obiekt_ID"), 1);
    EXPECT_EQ(F::Odtworz_ID(we), 12);
    F::Pomin_znak(we);
    std::int16_t liczba = 0;
    EXPECT_TRUE(F::Odtworz_liczbe(we, liczba));
    EXPECT_EQ(liczba, 3);
    F::Pomin_znak(we);
    EXPECT_EQ(F::Odtworz_ID(we), -1);
    EXPECT_FALSE(F::Odtworz_liczbe(we, liczba));
    EXPECT_TRUE(we.good());
}

}  // namespace
