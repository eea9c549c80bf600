// Reading the library's objects: attributes come back as written while the object keeps its own
// id (that of its table entry, not the id line of the definition), a text longer than its field
// keeps its first 19 characters and the rest of the definition is still read, a number that
// cannot be read keeps the previous value, and links resolve through the object table: the
// object of the linked class with that id, else null (-1, an id of no entry, an object of
// another class), while a link line that is missing leaves the link as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Biblioteka_probna.h"
#include "format_tekstu/Format_klienta.h"
#include "format_tekstu/Format_pozycji.h"
#include "format_tekstu/Format_rezerwacji.h"
#include "format_tekstu/Format_tytulu.h"
#include "format_tekstu/Format_wypozyczenia.h"
#include "wspolne/Teksty_definicji.h"

namespace {

struct Dane_klienta {
    std::int16_t n = 0;
    char a[DL_TEKSTU], b[DL_TEKSTU], c[DL_TEKSTU], d[DL_TEKSTU];
    explicit Dane_klienta(const TDane_klienta& k) { k.Podaj_dane_klienta(n, a, b, c, d); }
};

// True when the text is terminated within its field of DL_TEKSTU characters.
bool Zakonczony(const char* pole) { return strnlen(pole, DL_TEKSTU) < DL_TEKSTU; }

std::string Pierwsze19(const std::string& tekst) { return tekst.substr(0, DL_TEKSTU - 1); }

struct Przypadek_powiazan {
    const char* opis;
    const char* pierwsze;  // the first link line, or null when the definition lacks it
    const PDC_Obiekt* oczekiwane_pierwsze;
    const char* drugie;  // the second link line, or null
    const PDC_Obiekt* oczekiwane_drugie;
    PDC_Obiekt* pod_minus_jeden = nullptr;  // an object registered under the id -1 as well
};

class OdczytFormatow : public Biblioteka_probna {
protected:
    // Reads one definition per case, made of the attribute block and the case's link lines, into
    // a fresh object (nowy) whose links point to the fixture's second objects beforehand, and
    // checks both links and that the reader stays in step.
    template <class F, class T>
    void Sprawdz_powiazania(const char* klasa, const std::string& atrybuty,
                            const std::vector<Przypadek_powiazan>& przypadki, const std::function<T*()>& nowy,
                            const std::function<const PDC_Obiekt*(const T&)>& pierwsze,
                            const std::function<const PDC_Obiekt*(const T&)>& drugie) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(klasa) + ": " + p.opis);
            Tablica_obiektow t;
            Wypelnij(t);
            if (p.pod_minus_jeden != nullptr) {
                t.Zarejestruj_obiekt(-1, p.pod_minus_jeden);
            }
            std::string tekst = Naglowek(klasa, 40) + atrybuty;
            for (const char* linia : {p.pierwsze, p.drugie}) {
                if (linia != nullptr) {
                    tekst += std::string(linia) + "\n";
                }
            }
            tekst += KONIEC_DEF + NASTEPNA_DEF;
            T* obiekt = nowy();
            const std::int16_t id = obiekt->Podaj_obiekt_ID();
            EXPECT_EQ(Odczyt<F>(*obiekt, tekst, &t), NASTEPNA_DEF);
            EXPECT_EQ(obiekt->Podaj_obiekt_ID(), id);  // the definition's id 40 is not taken
            EXPECT_EQ(pierwsze(*obiekt), p.oczekiwane_pierwsze);
            EXPECT_EQ(drugie(*obiekt), p.oczekiwane_drugie);
            delete obiekt;
        }
    }
};

TEST_F(OdczytFormatow, ZapisanaDefinicjaWracaDoNowegoObiektu) {
    {
        TTytul nowy("", "", "", &pozycje, &rezerwacje);
        nowy.Nadaj_obiekt_ID(30);
        EXPECT_EQ(Odczyt<Format_tytulu>(nowy, Zapis<Format_tytulu>(tytul) + NASTEPNA_DEF, &tablica), NASTEPNA_DEF);
        EXPECT_EQ(nowy.Podaj_obiekt_ID(), 30);
        EXPECT_STREQ(nowy.Podaj_nazwe(), "Tytul1");
        EXPECT_STREQ(nowy.Podaj_autora(), "1");
        EXPECT_STREQ(nowy.Podaj_ISBN(), "1");
        EXPECT_EQ(nowy.Podaj_kolekcje_pozycji(), &pozycje);
        EXPECT_EQ(nowy.Podaj_kolekcje_rezerwacji(), &rezerwacje);
    }
    {
        TDane_klienta nowy(0, "", "", "", "", &wypozyczenia, &rezerwacje);
        nowy.Nadaj_obiekt_ID(31);
        EXPECT_EQ(Odczyt<Format_klienta>(nowy, Zapis<Format_klienta>(klient) + NASTEPNA_DEF, &tablica), NASTEPNA_DEF);
        EXPECT_EQ(nowy.Podaj_obiekt_ID(), 31);
        const Dane_klienta d(nowy);
        EXPECT_EQ(d.n, 2);
        EXPECT_STREQ(d.a, "Gryzecki");
        EXPECT_STREQ(d.b, "1");
        EXPECT_STREQ(d.c, "1");
        EXPECT_STREQ(d.d, "1");
        EXPECT_EQ(nowy.Podaj_kolekcje_wypozyczen(), &wypozyczenia);
        EXPECT_EQ(nowy.Podaj_kolekcje_rezerwacji(), &rezerwacje);
    }
    {
        // A free copy: the loan id -1 clears a loan link that was set.
        TPozycja wolna(5, &tytul, nullptr);
        wolna.Nadaj_obiekt_ID(14);
        TPozycja nowa(0, nullptr, &wypozyczenie2);
        nowa.Nadaj_obiekt_ID(32);
        EXPECT_EQ(Odczyt<Format_pozycji>(nowa, Zapis<Format_pozycji>(wolna) + NASTEPNA_DEF, &tablica), NASTEPNA_DEF);
        EXPECT_EQ(nowa.Podaj_obiekt_ID(), 32);
        EXPECT_EQ(nowa.Podaj_Numer(), 5);
        EXPECT_EQ(nowa.Podaj_tytul(), &tytul);
        EXPECT_EQ(nowa.Podaj_wypozyczenie(), nullptr);
    }
}

// The copy's loan line and the loan's copy line restore both directions of the pair, whichever
// definition is read first.
TEST_F(OdczytFormatow, WypozyczonaPozycjaIJejWypozyczenieWskazujaNaSiebie) {
    const std::string def_pozycji = Zapis<Format_pozycji>(pozycja);
    const std::string def_wypozyczenia = Zapis<Format_wypozyczenia>(wypozyczenie);
    for (const bool pozycja_pierwsza : {true, false}) {
        SCOPED_TRACE(pozycja_pierwsza ? "pozycja pierwsza" : "wypozyczenie pierwsze");
        TPozycja nowa(0, nullptr, nullptr);
        TWypozyczenie nowe(nullptr, nullptr);
        Tablica_obiektow t;
        t.Zarejestruj_obiekt(7, &tytul);
        t.Zarejestruj_obiekt(15, &klient);
        t.Zarejestruj_obiekt(11, &nowa);
        t.Zarejestruj_obiekt(19, &nowe);
        if (pozycja_pierwsza) {
            EXPECT_EQ(Odczyt<Format_pozycji>(nowa, def_pozycji, &t), "");
            EXPECT_EQ(Odczyt<Format_wypozyczenia>(nowe, def_wypozyczenia, &t), "");
        } else {
            EXPECT_EQ(Odczyt<Format_wypozyczenia>(nowe, def_wypozyczenia, &t), "");
            EXPECT_EQ(Odczyt<Format_pozycji>(nowa, def_pozycji, &t), "");
        }
        EXPECT_EQ(nowa.Podaj_wypozyczenie(), &nowe);
        EXPECT_EQ(nowe.Podaj_pozycje(), &nowa);
        EXPECT_EQ(nowa.Podaj_tytul(), &tytul);
        EXPECT_EQ(nowa.Podaj_Numer(), 2);
        EXPECT_EQ(nowe.Podaj_klienta(), &klient);
    }
}

TEST_F(OdczytFormatow, PowiazaniaPozycji) {
    Sprawdz_powiazania<Format_pozycji, TPozycja>(
        "TPozycja", "<5\n",
        {
            {"oba powiazania", "<TTytul><id>7", &tytul, "<TWypozyczenie><id>19", &wypozyczenie},
            {"id spoza tablicy", "<TTytul><id>99", nullptr, "<TWypozyczenie><id>99", nullptr},
            {"obiekty innych klas", "<TTytul><id>15", nullptr, "<TWypozyczenie><id>20", nullptr},
            {"tytul -1", "<TTytul><id>-1", nullptr, "<TWypozyczenie><id>19", &wypozyczenie, &tytul},
            {"wypozyczenie -1", "<TTytul><id>7", &tytul, "<TWypozyczenie><id>-1", nullptr, &wypozyczenie},
            {"bez linii tytulu", nullptr, &tytul2, "<TWypozyczenie><id>19", &wypozyczenie},
            {"bez linii wypozyczenia", "<TTytul><id>7", &tytul, nullptr, &wypozyczenie2},
            {"bez obu linii", nullptr, &tytul2, nullptr, &wypozyczenie2},
        },
        [this] { return new TPozycja(0, &tytul2, &wypozyczenie2); },
        [](const TPozycja& o) -> const PDC_Obiekt* { return o.Podaj_tytul(); },
        [](const TPozycja& o) -> const PDC_Obiekt* { return o.Podaj_wypozyczenie(); });
}

TEST_F(OdczytFormatow, PowiazaniaWypozyczenia) {
    Sprawdz_powiazania<Format_wypozyczenia, TWypozyczenie>(
        "TWypozyczenie", "",
        {
            {"oba powiazania", "<TPozycja><id>11", &pozycja, "<TDane_klienta><id>15", &klient},
            {"id spoza tablicy", "<TPozycja><id>99", nullptr, "<TDane_klienta><id>99", nullptr},
            {"obiekty innych klas", "<TPozycja><id>7", nullptr, "<TDane_klienta><id>19", nullptr},
            {"pozycja -1", "<TPozycja><id>-1", nullptr, "<TDane_klienta><id>15", &klient, &pozycja},
            {"klient -1", "<TPozycja><id>11", &pozycja, "<TDane_klienta><id>-1", nullptr, &klient},
            {"bez linii pozycji", nullptr, &pozycja2, "<TDane_klienta><id>15", &klient},
            {"bez linii klienta", "<TPozycja><id>11", &pozycja, nullptr, &klient2},
        },
        [this] { return new TWypozyczenie(&pozycja2, &klient2); },
        [](const TWypozyczenie& o) -> const PDC_Obiekt* { return o.Podaj_pozycje(); },
        [](const TWypozyczenie& o) -> const PDC_Obiekt* { return o.Podaj_klienta(); });
}

TEST_F(OdczytFormatow, PowiazaniaRezerwacji) {
    Sprawdz_powiazania<Format_rezerwacji, TRezerwacja>(
        "TRezerwacja", "",
        {
            {"oba powiazania", "<TTytul><id>7", &tytul, "<TDane_klienta><id>15", &klient},
            {"id spoza tablicy", "<TTytul><id>99", nullptr, "<TDane_klienta><id>99", nullptr},
            {"obiekty innych klas", "<TTytul><id>11", nullptr, "<TDane_klienta><id>7", nullptr},
            {"tytul -1", "<TTytul><id>-1", nullptr, "<TDane_klienta><id>15", &klient, &tytul},
            {"klient -1", "<TTytul><id>7", &tytul, "<TDane_klienta><id>-1", nullptr, &klient},
            {"bez linii tytulu", nullptr, &tytul2, "<TDane_klienta><id>15", &klient},
            {"bez linii klienta", "<TTytul><id>7", &tytul, nullptr, &klient2},
        },
        [this] { return new TRezerwacja(&tytul2, &klient2); },
        [](const TRezerwacja& o) -> const PDC_Obiekt* { return o.Podaj_tytul(); },
        [](const TRezerwacja& o) -> const PDC_Obiekt* { return o.Podaj_klienta(); });

    // As the class map creates it: no title; a definition without the title line still sets
    // the client.
    TRezerwacja nowa(nullptr, nullptr);
    EXPECT_EQ(
        Odczyt<Format_rezerwacji>(nowa, Naglowek("TRezerwacja", 20) + "<TDane_klienta><id>16\n" + KONIEC_DEF, &tablica),
        "");
    EXPECT_EQ(nowa.Podaj_tytul(), nullptr);
    EXPECT_EQ(nowa.Podaj_klienta(), &klient2);
}

TEST_F(OdczytFormatow, DlugiTekstTytuluZostawiaDziewietnascieZnakow) {
    const std::string d19(19, 'N'), d20 = "ABCDEFGHIJKLMNOPQRST", d100(100, 'x');
    struct Przypadek {
        std::string nazwa, autor, ISBN;
    };
    const Przypadek przypadki[] = {
        {d19, "1", "1"}, {d20, "1", "1"}, {"1", d100, "1"}, {"1", "1", d20 + d100}, {d100, d100, d100},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa + " / " + p.autor + " / " + p.ISBN);
        TTytul nowy("", "", "", &pozycje, &rezerwacje);
        const std::string tekst =
            Naglowek("TTytul", 7) + Linie({"<" + p.nazwa, p.autor, p.ISBN}) + KONIEC_DEF + NASTEPNA_DEF;
        EXPECT_EQ(Odczyt<Format_tytulu>(nowy, tekst, &tablica), NASTEPNA_DEF);
        EXPECT_EQ(nowy.Podaj_nazwe(), Pierwsze19(p.nazwa));
        EXPECT_EQ(nowy.Podaj_autora(), Pierwsze19(p.autor));
        EXPECT_EQ(nowy.Podaj_ISBN(), Pierwsze19(p.ISBN));
        // The fields after the texts are untouched.
        EXPECT_EQ(nowy.Podaj_kolekcje_pozycji(), &pozycje);
        EXPECT_EQ(nowy.Podaj_kolekcje_rezerwacji(), &rezerwacje);
    }
}

TEST_F(OdczytFormatow, DlugiTekstKlientaZostawiaDziewietnascieZnakow) {
    const std::string d20 = "ABCDEFGHIJKLMNOPQRST", d100(100, 'k');
    struct Przypadek {
        std::string nazwisko, adres, miasto, kod;
    };
    const Przypadek przypadki[] = {
        {d20, "1", "1", "1"},
        {"G", d100, "1", "1"},
        {"G", "1", d20, "1"},
        {"G", "1", "1", d100 + d20},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwisko + " / " + p.adres + " / " + p.miasto + " / " + p.kod);
        TDane_klienta nowy(0, "", "", "", "", &wypozyczenia, &rezerwacje);
        const std::string tekst = Naglowek("TDane_klienta", 15) + Linie({"<4", p.nazwisko, p.adres, p.miasto, p.kod}) +
                                  KONIEC_DEF + NASTEPNA_DEF;
        EXPECT_EQ(Odczyt<Format_klienta>(nowy, tekst, &tablica), NASTEPNA_DEF);
        const Dane_klienta d(nowy);
        EXPECT_EQ(d.n, 4);
        EXPECT_EQ(d.a, Pierwsze19(p.nazwisko));
        EXPECT_EQ(d.b, Pierwsze19(p.adres));
        EXPECT_EQ(d.c, Pierwsze19(p.miasto));
        EXPECT_EQ(d.d, Pierwsze19(p.kod));
        EXPECT_EQ(nowy.Podaj_kolekcje_wypozyczen(), &wypozyczenia);
        EXPECT_EQ(nowy.Podaj_kolekcje_rezerwacji(), &rezerwacje);
    }
}

using TekstyZBajtamiSterujacymi = Biblioteka_probna;

// Control bytes that are not white space (ESC, BEL, DEL, C1 controls, ...) and bytes from 0x80
// are written to the file and read back as they are: only the console shows them otherwise.
TEST_F(TekstyZBajtamiSterujacymi, ZapisIOdczytZachowujaBajty) {
    const char* const teksty[] = {"\x1b[2J\x1b]0;x\x07", "\x7f\x01\x1f", "\xc5\x81\xc3\xb3\x64z\x9b\xff\xc2\x9b"};
    TTytul zrodlo(teksty[0], teksty[1], teksty[2], &pozycje, &rezerwacje);
    zrodlo.Nadaj_obiekt_ID(7);
    const std::string zapis_tytulu = Zapis<Format_tytulu>(zrodlo);
    EXPECT_EQ(zapis_tytulu,
              Naglowek("TTytul", 7) + Linie({std::string("<") + teksty[0], teksty[1], teksty[2]}) + KONIEC_DEF);
    TTytul tytul_wczytany("", "", "", &pozycje, &rezerwacje);
    EXPECT_EQ(Odczyt<Format_tytulu>(tytul_wczytany, zapis_tytulu + NASTEPNA_DEF, &tablica), NASTEPNA_DEF);
    EXPECT_STREQ(tytul_wczytany.Podaj_nazwe(), teksty[0]);
    EXPECT_STREQ(tytul_wczytany.Podaj_autora(), teksty[1]);
    EXPECT_STREQ(tytul_wczytany.Podaj_ISBN(), teksty[2]);

    TDane_klienta klient_zrodlo(4, teksty[2], teksty[0], teksty[1], teksty[0], &wypozyczenia, &rezerwacje);
    klient_zrodlo.Nadaj_obiekt_ID(15);
    const std::string zapis_klienta = Zapis<Format_klienta>(klient_zrodlo);
    TDane_klienta klient_wczytany(0, "", "", "", "", &wypozyczenia, &rezerwacje);
    EXPECT_EQ(Odczyt<Format_klienta>(klient_wczytany, zapis_klienta + NASTEPNA_DEF, &tablica), NASTEPNA_DEF);
    const Dane_klienta d(klient_wczytany);
    EXPECT_EQ(d.n, 4);
    EXPECT_STREQ(d.a, teksty[2]);
    EXPECT_STREQ(d.b, teksty[0]);
    EXPECT_STREQ(d.c, teksty[1]);
    EXPECT_STREQ(d.d, teksty[0]);
}

// A number out of the 16-bit range or with no digits keeps the previous value; a number read in
// full (in range or not) leaves the reader in step for the links.
TEST_F(OdczytFormatow, NumerNieczytelnyZostawiaPoprzedni) {
    struct Przypadek {
        const char* atrybut;
        std::int16_t numer;
        bool w_kroku;  // the links after the number are still read
    };
    const Przypadek przypadki[] = {
        {"<5", 5, true},     {"<-3", -3, true},    {"<32767", 32767, true},   {"<-32768", -32768, true},
        {"<32768", 9, true}, {"<-40000", 9, true}, {"<99999999999", 9, true}, {"<abc", 9, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.atrybut);
        TPozycja nowa(9, nullptr, nullptr);
        const std::string tekst = Naglowek("TPozycja", 14) +
                                  Linie({p.atrybut, "<TTytul><id>7", "<TWypozyczenie><id>19"}) + KONIEC_DEF +
                                  NASTEPNA_DEF;
        const std::string reszta = Odczyt<Format_pozycji>(nowa, tekst, &tablica);
        EXPECT_EQ(nowa.Podaj_Numer(), p.numer);
        if (p.w_kroku) {
            EXPECT_EQ(reszta, NASTEPNA_DEF);
            EXPECT_EQ(nowa.Podaj_tytul(), &tytul);
            EXPECT_EQ(nowa.Podaj_wypozyczenie(), &wypozyczenie);
        }
    }

    TDane_klienta nowy(9, "", "", "", "", &wypozyczenia, &rezerwacje);
    const std::string tekst =
        Naglowek("TDane_klienta", 15) + Linie({"<70000", "Gryzecki", "1", "2", "3"}) + KONIEC_DEF + NASTEPNA_DEF;
    EXPECT_EQ(Odczyt<Format_klienta>(nowy, tekst, &tablica), NASTEPNA_DEF);
    const Dane_klienta d(nowy);
    EXPECT_EQ(d.n, 9);
    EXPECT_STREQ(d.a, "Gryzecki");
    EXPECT_STREQ(d.d, "3");
}

// An input that ends inside a definition: what was read before the end is kept, no field is
// filled beyond its size, a number never read keeps its value and a link never read stays.
TEST_F(OdczytFormatow, UcietyBlokAtrybutowNiePrzepelniaPol) {
    const std::string d100(100, 'z');
    for (const std::string& blok : std::vector<std::string>{"", "<", "<Tytul1\n", "<Tytul1\n1", "<" + d100}) {
        SCOPED_TRACE("tytul: " + blok);
        TTytul nowy("a", "b", "c", &pozycje, &rezerwacje);
        EXPECT_EQ(Odczyt<Format_tytulu>(nowy, Naglowek("TTytul", 7) + blok, &tablica), "");
        EXPECT_TRUE(Zakonczony(nowy.Podaj_nazwe()));
        EXPECT_TRUE(Zakonczony(nowy.Podaj_autora()));
        EXPECT_TRUE(Zakonczony(nowy.Podaj_ISBN()));
        if (blok.size() > 1) {
            EXPECT_EQ(nowy.Podaj_nazwe(), Pierwsze19(blok.substr(1, blok.find('\n') - 1)));
        }
        EXPECT_EQ(nowy.Podaj_kolekcje_pozycji(), &pozycje);
        EXPECT_EQ(nowy.Podaj_kolekcje_rezerwacji(), &rezerwacje);
    }
    for (const std::string& blok : std::vector<std::string>{"<", "<2\nGryzecki\n", "<2\nGryzecki\n1\n1\n" + d100}) {
        SCOPED_TRACE("klient: " + blok);
        TDane_klienta nowy(9, "a", "b", "c", "d", &wypozyczenia, &rezerwacje);
        EXPECT_EQ(Odczyt<Format_klienta>(nowy, Naglowek("TDane_klienta", 15) + blok, &tablica), "");
        const Dane_klienta d(nowy);
        EXPECT_EQ(d.n, blok.size() > 1 ? 2 : 9);
        for (const char* pole : {d.a, d.b, d.c, d.d}) {
            EXPECT_TRUE(Zakonczony(pole));
        }
        if (blok.size() > 1) {
            EXPECT_STREQ(d.a, "Gryzecki");
        }
        EXPECT_EQ(nowy.Podaj_kolekcje_wypozyczen(), &wypozyczenia);
        EXPECT_EQ(nowy.Podaj_kolekcje_rezerwacji(), &rezerwacje);
    }
    {
        TPozycja nowa(9, &tytul2, &wypozyczenie2);
        EXPECT_EQ(Odczyt<Format_pozycji>(nowa, Naglowek("TPozycja", 14) + "<", &tablica), "");
        EXPECT_EQ(nowa.Podaj_Numer(), 9);
        EXPECT_EQ(nowa.Podaj_tytul(), &tytul2);
        EXPECT_EQ(nowa.Podaj_wypozyczenie(), &wypozyczenie2);
    }
    {
        TPozycja nowa(9, &tytul2, &wypozyczenie2);
        EXPECT_EQ(Odczyt<Format_pozycji>(nowa, Naglowek("TPozycja", 14) + "<7", &tablica), "");
        EXPECT_EQ(nowa.Podaj_Numer(), 7);
        EXPECT_EQ(nowa.Podaj_tytul(), &tytul2);
    }
    {
        TWypozyczenie nowe(&pozycja2, &klient2);
        EXPECT_EQ(Odczyt<Format_wypozyczenia>(nowe, Naglowek("TWypozyczenie", 19) + "<TPozycja><id>11", &tablica), "");
        EXPECT_EQ(nowe.Podaj_pozycje(), &pozycja);
        EXPECT_EQ(nowe.Podaj_klienta(), &klient2);
    }
}

}  // namespace
