// A save writes only what reads back as written: texts that would make a structural line, class
// names and link tags that a reader cannot take back, and an object whose class code has the
// format of another class are refused with a reason and write nothing; a format that throws ends
// the save or the load with the exception's own text as the reason and leaves no file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "trwalosc/Tekst_do_zapisu.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Klasy_testowe.h"
#include "wspolne/Strumienie.h"

namespace {

// A pair of words and a link to another pair: a class of a framework user whose class name and
// link tag the test chooses.
class TPara final : public PDC_Obiekt {
public:
    TPara(ID id, const char* _pierwsze, const char* _drugie) {
        Nadaj_obiekt_ID(id.wartosc);
        std::strncpy(pierwsze, _pierwsze, sizeof pierwsze - 1);
        std::strncpy(drugie, _drugie, sizeof drugie - 1);
    }
    ~TPara() = default;
    std::int16_t Podaj_kod_klasy() const override { return 2; }

    char pierwsze[40] = {};
    char drugie[40] = {};
    TPara* para = nullptr;
};

// What the format of a pair writes as its class name and link tag, and what it throws, if
// anything, while it writes or reads the attributes.
enum class Rzut { nic, przy_zapisie, przy_odczycie };
struct Ustawienia {
    std::string nazwa_klasy = "TPara";
    std::string etykieta = "TPara";
    Rzut kiedy = Rzut::nic;
    void (*rzuc)() = nullptr;
} ustawienia;

class Format_pary final : public Format_PDC_obiektow<TPara> {
public:
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override {
        Zachowaj_naglowek(plik_wy, "Nazwa_klasy", ustawienia.nazwa_klasy.c_str());
    }
    void Zachowaj_atrybuty(std::ostream& plik_wy) override {
        if (ustawienia.kiedy == Rzut::przy_zapisie) {
            ustawienia.rzuc();
        }
        plik_wy << '<';
        Zachowaj_slowo(plik_wy, pdc_obiekt->pierwsze);
        Zachowaj_slowo(plik_wy, pdc_obiekt->drugie);
    }
    void Odtworz_atrybuty(std::istream& plik_we) override {
        if (ustawienia.kiedy == Rzut::przy_odczycie) {
            ustawienia.rzuc();
        }
        Pomin_znak(plik_we);
        Odtworz_slowo(plik_we, pdc_obiekt->pierwsze);
        Odtworz_slowo(plik_we, pdc_obiekt->drugie);
        Pomin_znak(plik_we);
    }
    void Zachowaj_powiazania(std::ostream& plik_wy) override {
        Zachowaj_powiazanie(plik_wy, ustawienia.etykieta.c_str(), pdc_obiekt->para);
    }
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override {
        pdc_obiekt->para =
            Odtworz_powiazanie<TPara>(plik_we, ustawienia.etykieta.c_str(), tablica_obiektow, pdc_obiekt->para);
    }
};

// Formats 0 table, 1 collection, 2 pair; its creation hook makes the pairs of a file.
class Mapa_par final : public Mapa_sprzatajaca {
public:
    Mapa_par() {
        Dodaj(new (std::nothrow) Format_tablicy_obiektow);
        Dodaj(new (std::nothrow) Format_kolekcji);
        Dodaj(new (std::nothrow) Format_pary);
    }
    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* tablica) override {
        if (kod_klasy == 2) {
            pary.push_back(std::make_unique<TPara>(ID{ID_obiektu}, "", ""));
            tablica->Zarejestruj_obiekt(ID_obiektu, pary.back().get());
        }
    }
    std::vector<std::unique_ptr<TPara>> pary;
};

class OdmowyZapisu : public Folder_tymczasowy {
protected:
    void TearDown() override {
        ustawienia = Ustawienia{};
        Folder_tymczasowy::TearDown();
    }
};

void Rzuc_standardowy() { throw std::runtime_error("the test's disk of formats is full"); }
void Rzuc_liczbe() { throw 42; }
void Rzuc_brak_pamieci() { throw std::bad_alloc(); }

const std::string DLUGA(78, 'n');
const char* const F_LINIA = Format_obiektow::LINIA_STRUKTURY;
const char* const F_WARTOSC = Format_obiektow::ZLA_WARTOSC;
const char* const F_ETYKIETA = Format_obiektow::ZLA_ETYKIETA;

TEST_F(OdmowyZapisu, ZapisujeTylkoToCoWracaTakSamo) {
    const struct Przypadek {
        const char* opis;
        const char* pierwsze;
        const char* drugie;
        std::string nazwa_klasy;
        std::string etykieta;
        void (*rzuc)();
        // The reason of a refusal (null for a save that succeeds).
        const char* powod;
    } przypadki[] = {
        {"zwykla para", "Tytul", "Autor", "TPara", "TPara", nullptr, nullptr},
        {"nazwa jako linia poczatku", "Definicja_obiektu>", "b", "TPara", "TPara", nullptr, F_LINIA},
        {"nazwa jako linia konca", "\\Definicja_obiektu>", "b", "TPara", "TPara", nullptr, F_LINIA},
        {"nazwa jako koniec tablicy", "\\Tablica_obiektow>", "b", "TPara", "TPara", nullptr, F_LINIA},
        {"autor jako linia poczatku", "a", "<Definicja_obiektu>", "TPara", "TPara", nullptr, F_LINIA},
        {"autor jako linia konca", "a", "<\\Definicja_obiektu>", "TPara", "TPara", nullptr, F_LINIA},
        {"autor jako koniec tablicy", "a", "<\\Tablica_obiektow>", "TPara", "TPara", nullptr, F_LINIA},
        {"nazwa z < po < bloku", "<Definicja_obiektu>", "b", "TPara", "TPara", nullptr, nullptr},
        {"autor bez <", "a", "Definicja_obiektu>", "TPara", "TPara", nullptr, nullptr},
        {"poczatek tablicy", "Tablica_obiektow>", "<Tablica_obiektow>", "TPara", "TPara", nullptr, nullptr},
        {"pusty autor", "a", "", "TPara", "TPara", nullptr, "white space"},
        {"klasa z <", "a", "b", "Para<int>", "TPara", nullptr, F_WARTOSC},
        {"klasa z samym >", "a", "b", "Para>int", "TPara", nullptr, nullptr},
        {"klasa z 78 znakow", "a", "b", DLUGA, "TPara", nullptr, nullptr},
        {"klasa z 79 znakow", "a", "b", DLUGA + "n", "TPara", nullptr, F_WARTOSC},
        {"etykieta z <", "a", "b", "TPara", "Para<int", nullptr, F_ETYKIETA},
        {"etykieta z >", "a", "b", "TPara", "Para>int", nullptr, F_ETYKIETA},
        {"etykieta z 79 znakow", "a", "b", "TPara", DLUGA + "e", nullptr, nullptr},
        {"etykieta z 80 znakow", "a", "b", "TPara", DLUGA + "ee", nullptr, F_ETYKIETA},
        {"format rzuca std::runtime_error", "a", "b", "TPara", "TPara", Rzuc_standardowy,
         "the test's disk of formats is full"},
        {"format rzuca 42", "a", "b", "TPara", "TPara", Rzuc_liczbe,
         "a format threw an exception that is not a standard one"},
        {"format rzuca std::bad_alloc", "a", "b", "TPara", "TPara", Rzuc_brak_pamieci, "Cannot allocate memory"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ustawienia = Ustawienia{p.nazwa_klasy, p.etykieta, p.rzuc != nullptr ? Rzut::przy_zapisie : Rzut::nic, p.rzuc};
        Mapa_par mapa;
        TPara a(ID{7}, p.pierwsze, p.drugie);
        TPara b(ID{8}, "c", "d");
        a.para = &b;
        b.para = &a;
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&mapa);
        a.Zarejestruj_w_tablicy(&tablica);
        b.Zarejestruj_w_tablicy(&tablica);

        std::ostringstream wy;
        const int do_strumienia = tablica.Zapisz_do(wy);
        // A text of a save that holds something already: the save is gathered in place.
        Tekst_do_zapisu tekst;
        std::ostream do_tekstu(&tekst);
        do_tekstu << "przed\n";
        const int do_tekstu_wynik = tablica.Zapisz_do(do_tekstu);
        const std::string w_tekscie(tekst.Dane(), tekst.Dlugosc());
        const std::string plik = Sciezka("para.txt");
        std::remove(plik.c_str());
        const int do_pliku = tablica.Zapisz(plik.c_str());
        if (p.powod != nullptr) {
            EXPECT_EQ(do_strumienia, 0);
            EXPECT_EQ(do_tekstu_wynik, 0);
            EXPECT_EQ(do_pliku, 0);
            EXPECT_EQ(wy.str(), "");
            EXPECT_EQ(w_tekscie, "przed\n");
            EXPECT_NE(std::string(tablica.Podaj_powod()).find(p.powod), std::string::npos) << tablica.Podaj_powod();
            EXPECT_TRUE(Pliki().empty()) << Pliki().front();
            continue;
        }
        ASSERT_EQ(do_strumienia, 1) << tablica.Podaj_powod();
        ASSERT_EQ(do_tekstu_wynik, 1) << tablica.Podaj_powod();
        ASSERT_EQ(do_pliku, 1) << tablica.Podaj_powod();
        EXPECT_EQ(w_tekscie, "przed\n" + wy.str());
        EXPECT_EQ(Pliki(), std::vector<std::string>{"para.txt"});

        // The file reads back as the pair it was written from, and saves as the same text.
        Mapa_par wczytana;
        Tablica_obiektow odczyt;
        odczyt.Nadaj_mape_klas(&wczytana);
        ASSERT_EQ(odczyt.Odczytaj(plik.c_str()), 1) << odczyt.Podaj_powod();
        ASSERT_EQ(wczytana.pary.size(), 2u);
        const TPara& pierwsza = *wczytana.pary[0];
        EXPECT_STREQ(pierwsza.pierwsze, p.pierwsze);
        EXPECT_STREQ(pierwsza.drugie, p.drugie);
        EXPECT_EQ(pierwsza.para, wczytana.pary[1].get());
        EXPECT_EQ(wczytana.pary[1]->para, &pierwsza);
        std::ostringstream ponownie;
        ASSERT_EQ(odczyt.Zapisz_do(ponownie), 1);
        EXPECT_EQ(ponownie.str(), wy.str());
    }
}

// A map whose formats stand under the wrong class codes gives an object a format of another
// class, which would write nothing for it, or a collection's count it does not have: the save is
// refused.
TEST_F(OdmowyZapisu, FormatInnejKlasyOdmawiaZapisu) {
    const struct {
        const char* opis;
        Format_obiektow* (*format_2)();  // the format under TWezel's class code
    } przypadki[] = {
        {"format liscia", [] { return static_cast<Format_obiektow*>(new (std::nothrow) Format_liscia); }},
        {"format kolekcji", [] { return static_cast<Format_obiektow*>(new (std::nothrow) Format_kolekcji); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Mapa_sprzatajaca mapa;
        mapa.Dodaj(new (std::nothrow) Format_tablicy_obiektow);
        mapa.Dodaj(new (std::nothrow) Format_kolekcji);
        mapa.Dodaj(p.format_2());
        TWezel wezel(ID{7}, 5);
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&mapa);
        wezel.Zarejestruj_w_tablicy(&tablica);
        std::ostringstream wy;
        EXPECT_EQ(tablica.Zapisz_do(wy), 0);
        EXPECT_EQ(wy.str(), "");
        EXPECT_STREQ(tablica.Podaj_powod(), Format_obiektow::OBIEKT_INNEJ_KLASY);
        const std::string plik = Sciezka("wezel.txt");
        EXPECT_EQ(tablica.Zapisz(plik.c_str()), 0);
        EXPECT_TRUE(Pliki().empty());
    }
}

// A format that throws while a file is loaded ends the load with the exception's own text; the
// pairs made before stay registered.
TEST_F(OdmowyZapisu, FormatRzucajacyPrzyOdczycieKonczyOdczyt) {
    Mapa_par mapa;
    TPara a(ID{7}, "a", "b");
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&mapa);
    a.Zarejestruj_w_tablicy(&tablica);
    const std::string plik = Sciezka("para.txt");
    ASSERT_EQ(tablica.Zapisz(plik.c_str()), 1);
    const struct {
        void (*rzuc)();
        const char* powod;
    } przypadki[] = {
        {Rzuc_standardowy, "the test's disk of formats is full"},
        {Rzuc_liczbe, "a format threw an exception that is not a standard one"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.powod);
        ustawienia = Ustawienia{"TPara", "TPara", Rzut::przy_odczycie, p.rzuc};
        Mapa_par wczytana;
        Tablica_obiektow odczyt;
        odczyt.Nadaj_mape_klas(&wczytana);
        EXPECT_EQ(odczyt.Odczytaj(plik.c_str()), 0);
        EXPECT_STREQ(odczyt.Podaj_powod(), p.powod);
        EXPECT_EQ(odczyt.Podaj_ile(), 1);
        std::istringstream we(Czytaj_plik(plik));
        Tablica_obiektow ze_strumienia;
        Mapa_par druga;
        ze_strumienia.Nadaj_mape_klas(&druga);
        EXPECT_EQ(ze_strumienia.Odczytaj_z(we), 0);
        EXPECT_STREQ(ze_strumienia.Podaj_powod(), p.powod);
    }
}

}  // namespace
