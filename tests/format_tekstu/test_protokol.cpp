// The format protocol: the envelope every definition follows, binding a format to one object,
// the object id line, and the link lines that formats write and resolve through the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Klasy_testowe.h"
#include "wspolne/Strumienie.h"

namespace {

// A format that keeps every hook of the template.
using Format_domyslny = Format_PDC_obiektow<TWezel>;

std::string Tekst(Format_obiektow& format) {
    std::ostringstream wy;
    format.Zachowaj(wy);
    return wy.str();
}

TEST(Protokol, FormatZDomyslnymiHakamiPiszeTrzyLinie) {
    TWezel obiekt(ID{9}, 0);
    Format_domyslny format;
    format.Nadaj_obiekt(Jako_obiekt(obiekt));
    EXPECT_EQ(Tekst(format), "<Definicja_obiektu>\n<Obiekt_ID><id>9\n<\\Definicja_obiektu>\n");
}

TEST(Protokol, GolyFormatPiszeDwieLinie) {
    Format_obiektow format;
    EXPECT_EQ(Tekst(format), "<Definicja_obiektu>\n<\\Definicja_obiektu>\n");
}

TEST(Protokol, PonowneWiazaniePiszeTylkoOstatniObiekt) {
    TWezel a(ID{4}, 10);
    TWezel b(ID{5}, 20);
    Format_wezla format;
    format.Nadaj_obiekt(Jako_obiekt(a));
    format.Nadaj_obiekt(Jako_obiekt(b));
    EXPECT_EQ(Tekst(format),
              "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>5\n<20\n<TWezel><id>-1\n"
              "<\\Definicja_obiektu>\n");
}

// Binding an object of another class, or none, leaves the format unbound, also after an earlier
// binding: an unbound format writes nothing and reads nothing.
TEST(Protokol, ObiektInnejKlasyZostawiaFormatNiezwiazany) {
    TWezel wlasciwy(ID{4}, 10);
    TObcy inny(ID{6}, 3);
    const char* tekst = "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>8\n<30\n<\\Definicja_obiektu>\n";
    for (void* obiekt : {Jako_obiekt(inny), static_cast<void*>(nullptr)}) {
        Format_wezla format;
        format.Nadaj_obiekt(Jako_obiekt(wlasciwy));
        format.Nadaj_obiekt(obiekt);
        EXPECT_EQ(format.Podaj_pdc_obiekt(), nullptr);
        EXPECT_EQ(Tekst(format), "");
        std::ostringstream wy;
        format.Zachowaj_obiekt_ID(wy);
        EXPECT_EQ(wy.str(), "");

        std::istringstream we(tekst);
        format.Odtworz(we, nullptr);
        format.Odtworz_obiekt_ID(we);
        EXPECT_EQ(Reszta(we), tekst);
        EXPECT_EQ(wlasciwy.Podaj_obiekt_ID(), 4);
        EXPECT_EQ(wlasciwy.wartosc, 10);
    }
}

struct Przypadek_definicji {
    const char* opis;
    const char* tekst;
    std::int16_t wartosc;  // the object holds id 5 and the number 1 before the read
};

// The object keeps its id whatever the id line says (another id, -1, nothing): its id is that
// of its table entry.
TEST(Protokol, OdczytDefinicjiWypelniaZwiazanyObiekt) {
    const Przypadek_definicji przypadki[] = {
        {"zwykla definicja",
         "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>12\n<30\n<\\Definicja_obiektu>\n", 30},
        {"nazwa innej klasy", "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<Obiekt_ID><id>7\n<15\n<\\Definicja_obiektu>\n",
         15},
        {"bez linii identyfikatora", "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<30\n<\\Definicja_obiektu>\n", 30},
        {"identyfikator bez etykiety id",
         "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><30\n<\\Definicja_obiektu>\n", 30},
        {"identyfikator -1",
         "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>-1\n<30\n<\\Definicja_obiektu>\n", 30},
        {"bez nazwy klasy", "<Definicja_obiektu>\n<Obiekt_ID><id>12\n<30\n<\\Definicja_obiektu>\n", 30},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TWezel obiekt(ID{5}, 1);
        Format_wezla format;
        format.Nadaj_obiekt(Jako_obiekt(obiekt));
        std::istringstream we(std::string(p.tekst) + "<Definicja_obiektu>\n");
        format.Odtworz(we, nullptr);
        EXPECT_EQ(obiekt.Podaj_obiekt_ID(), 5);
        EXPECT_EQ(obiekt.wartosc, p.wartosc);
        EXPECT_EQ(Reszta(we), "<Definicja_obiektu>\n");
    }
}

TEST(Protokol, DomyslneHakiCzytajaKoperteIIdentyfikator) {
    TWezel obiekt(ID{5}, 1);
    Format_domyslny format;
    format.Nadaj_obiekt(Jako_obiekt(obiekt));
    std::istringstream we("<Definicja_obiektu>\n<Obiekt_ID><id>9\n<\\Definicja_obiektu>\n<Definicja_obiektu>\n");
    format.Odtworz(we, nullptr);
    EXPECT_EQ(obiekt.Podaj_obiekt_ID(), 5);
    EXPECT_EQ(Reszta(we), "<Definicja_obiektu>\n");
}

TEST(Protokol, FormatNaKonsoliNieWypisujeNic) {
    Format_wezla format;
    TWezel obiekt(ID{3}, 3);
    format.Nadaj_obiekt(Jako_obiekt(obiekt));
    std::ostringstream wy;
    wy << format << static_cast<const Format_obiektow&>(format);
    EXPECT_EQ(wy.str(), "");
}

// Links: a fixture table holding a TWezel with id 7 and a TObcy with id 8.
class Powiazania : public ::testing::Test {
protected:
    Powiazania() {
        tablica.Zarejestruj_obiekt(7, &cel);
        tablica.Zarejestruj_obiekt(8, &inny);
        format.Nadaj_obiekt(Jako_obiekt(obiekt));
    }

    TWezel cel{ID{7}, 70};
    TObcy inny{ID{8}, 3};
    TWezel poprzedni{ID{20}, 0};
    TWezel obiekt{ID{5}, 1};
    Tablica_obiektow tablica;
    Format_wezla format;
};

TEST_F(Powiazania, PustePowiazanieZapisaneJakoMinusJeden) {
    std::ostringstream wy;
    format.Zachowaj_powiazania(wy);
    obiekt.nastepny = &cel;
    format.Zachowaj_powiazania(wy);
    EXPECT_EQ(wy.str(), "<TWezel><id>-1\n<TWezel><id>7\n");
}

TEST_F(Powiazania, OdczytRozwiazujeIdentyfikatorPrzezTablice) {
    const struct {
        const char* tekst;
        TWezel* wynik;
        const char* reszta;
    } przypadki[] = {
        {"<TWezel><id>7\n<", &cel, "<"},
        {"<TWezel><id>-1\n<", nullptr, "<"},
        {"<TWezel><id>99\n<", nullptr, "<"},                 // no entry with this id
        {"<TWezel><id>8\n<", nullptr, "<"},                  // an object of another class
        {"<TWezel><\\Def", nullptr, "<\\Def"},               // no id tag: -1
        {"<TLisc><id>7\n<", &poprzedni, "<TLisc><id>7\n<"},  // no link in the text
        {"", &poprzedni, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        obiekt.nastepny = &poprzedni;
        std::istringstream we(p.tekst);
        format.Odtworz_powiazania(we, &tablica);
        EXPECT_EQ(obiekt.nastepny, p.wynik);
        EXPECT_EQ(Reszta(we), p.reszta);
    }
}

TEST_F(Powiazania, BezTablicyPowiazanieJestPuste) {
    obiekt.nastepny = &poprzedni;
    std::istringstream we("<TWezel><id>7\n");
    format.Odtworz_powiazania(we, nullptr);
    EXPECT_EQ(obiekt.nastepny, nullptr);
}

TEST_F(Powiazania, ZapisanaDefinicjaOdczytanaDaTenSamObiekt) {
    obiekt.wartosc = -300;
    obiekt.nastepny = &cel;
    std::ostringstream wy;
    format.Zachowaj(wy);

    TWezel kopia(ID{9}, 0);
    format.Nadaj_obiekt(Jako_obiekt(kopia));
    std::istringstream we(wy.str());
    format.Odtworz(we, &tablica);
    EXPECT_EQ(kopia.Podaj_obiekt_ID(), 9);  // its own id, not the one in the definition
    EXPECT_EQ(kopia.wartosc, -300);
    EXPECT_EQ(kopia.nastepny, &cel);
    EXPECT_EQ(Reszta(we), "");
}

}  // namespace
