// A whole graph saved, loaded into new objects and saved again: every object and link comes
// back, and the second file is the same text as the first.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "wspolne/Klasy_testowe.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Strumienie.h"

namespace {

class Obieg : public Folder_tymczasowy {
protected:
    // Nodes 10 -> 20 -> -5, and leaves "alfa" (linked to the second node) and "beta" (no link).
    void SetUp() override {
        Folder_tymczasowy::SetUp();
        w1 = new TWezel(10);
        w2 = new TWezel(20);
        w3 = new TWezel(-5);
        w1->nastepny = w2;
        w2->nastepny = w3;
        wezly.Dodaj(w1);
        wezly.Dodaj(w2);
        wezly.Dodaj(w3);
        liscie.Dodaj(new TLisc("alfa", w2));
        liscie.Dodaj(new TLisc("beta"));
        zrodlo.Nadaj_mape_klas(&mapa);
        wezly.Zarejestruj_w_tablicy(&zrodlo);
        liscie.Zarejestruj_w_tablicy(&zrodlo);
    }

    static std::string Id(const PDC_Obiekt* obiekt) { return std::to_string(obiekt->Podaj_obiekt_ID()); }

    Rejestr<TWezel> wezly;
    Rejestr<TLisc> liscie;
    TWezel* w1 = nullptr;
    TWezel* w2 = nullptr;
    TWezel* w3 = nullptr;
    Mapa_testowa mapa;
    Tablica_obiektow zrodlo;
};

TEST_F(Obieg, ZapisanyPlikMaSekcjeTablicyIDefinicjeWKolejnosciWpisow) {
    const std::string plik = Sciezka("prob1.txt");
    ASSERT_EQ(zrodlo.Zapisz(plik.c_str()), 1);
    const TLisc* l1 = liscie.Element(0);
    const TLisc* l2 = liscie.Element(1);
    // One line of the text per line of the file; the formatter would break it at every piece.
    // clang-format off
    const std::string oczekiwany =
        "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>" + Id(&wezly) + "\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>" + Id(w1) + "\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>" + Id(w2) + "\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>" + Id(w3) + "\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>" + Id(&liscie) + "\n"
        "<Kod_klasy>3\n<Obiekt_ID><id>" + Id(l1) + "\n"
        "<Kod_klasy>3\n<Obiekt_ID><id>" + Id(l2) + "\n"
        "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<Obiekt_ID><id>" + Id(&wezly) + "\n<3\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>" + Id(w1) + "\n<10\n<TWezel><id>" + Id(w2) +
        "\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>" + Id(w2) + "\n<20\n<TWezel><id>" + Id(w3) +
        "\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>" + Id(w3) + "\n<-5\n<TWezel><id>-1\n"
        "<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<Obiekt_ID><id>" + Id(&liscie) + "\n<2\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TLisc\n<Obiekt_ID><id>" + Id(l1) + "\n<alfa\n<TWezel><id>" + Id(w2) +
        "\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TLisc\n<Obiekt_ID><id>" + Id(l2) + "\n<beta\n<TWezel><id>-1\n"
        "<\\Definicja_obiektu>\n";
    // clang-format on
    EXPECT_EQ(Czytaj_plik(plik), oczekiwany);
}

TEST_F(Obieg, WczytanyGrafZapisanyPonownieDajeTenSamTekst) {
    const std::string plik1 = Sciezka("prob1.txt");
    const std::string plik2 = Sciezka("prob2.txt");
    ASSERT_EQ(zrodlo.Zapisz(plik1.c_str()), 1);

    Rejestr<TWezel> nowe_wezly;
    Rejestr<TLisc> nowe_liscie;
    Mapa_testowa nowa_mapa(&nowe_wezly, &nowe_liscie);
    Tablica_obiektow wczytana;
    wczytana.Nadaj_mape_klas(&nowa_mapa);
    ASSERT_EQ(wczytana.Odczytaj(plik1.c_str()), 1);

    EXPECT_EQ(wczytana.Podaj_ile(), zrodlo.Podaj_ile());
    EXPECT_EQ(nowe_wezly.Podaj_obiekt_ID(), wezly.Podaj_obiekt_ID());
    EXPECT_EQ(nowe_liscie.Podaj_obiekt_ID(), liscie.Podaj_obiekt_ID());
    ASSERT_EQ(nowe_wezly.Podaj_ile(), 3);
    ASSERT_EQ(nowe_liscie.Podaj_ile(), 2);
    const TWezel* n1 = nowe_wezly.Element(0);
    const TWezel* n2 = nowe_wezly.Element(1);
    const TWezel* n3 = nowe_wezly.Element(2);
    EXPECT_EQ(n1->Podaj_obiekt_ID(), w1->Podaj_obiekt_ID());
    EXPECT_EQ(n1->wartosc, 10);
    EXPECT_EQ(n2->wartosc, 20);
    EXPECT_EQ(n3->wartosc, -5);
    EXPECT_EQ(n1->nastepny, n2);
    EXPECT_EQ(n2->nastepny, n3);
    EXPECT_EQ(n3->nastepny, nullptr);
    EXPECT_STREQ(nowe_liscie.Element(0)->slowo, "alfa");
    EXPECT_EQ(nowe_liscie.Element(0)->wezel, n2);
    EXPECT_STREQ(nowe_liscie.Element(1)->slowo, "beta");
    EXPECT_EQ(nowe_liscie.Element(1)->wezel, nullptr);

    ASSERT_EQ(wczytana.Zapisz(plik2.c_str()), 1);
    EXPECT_EQ(Czytaj_plik(plik2), Czytaj_plik(plik1));
}

TEST_F(Obieg, ObiegPrzezStrumienieWPamieci) {
    std::ostringstream wy;
    ASSERT_EQ(zrodlo.Zapisz_do(wy), 1);

    Rejestr<TWezel> nowe_wezly;
    Rejestr<TLisc> nowe_liscie;
    Mapa_testowa nowa_mapa(&nowe_wezly, &nowe_liscie);
    Tablica_obiektow wczytana;
    wczytana.Nadaj_mape_klas(&nowa_mapa);
    std::istringstream we(wy.str());
    ASSERT_EQ(wczytana.Odczytaj_z(we), 1);
    std::ostringstream ponownie;
    ASSERT_EQ(wczytana.Zapisz_do(ponownie), 1);
    EXPECT_EQ(ponownie.str(), wy.str());
}

// Entries that give no object (a class code without a creation case, an id already held, the id
// -1 that marks no object, a collection the map binds to nothing) have their definitions skipped, so every other object
// reads the definition of its own entry; the refused duplicate is in no register, the load
// counts the entries it listed and placed, and the table it filled saves again.
TEST(OdczytWpisow, DefinicjaWpisuBezObiektuJestPomijana) {
    auto definicja = [](const std::string& klasa, int id, const std::string& tresc) {
        return "<Definicja_obiektu>\n<Nazwa_klasy>" + klasa + "\n<Obiekt_ID><id>" + std::to_string(id) + "\n" + tresc +
               "<\\Definicja_obiektu>\n";
    };
    const std::string tekst =
        "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>1\n<Kod_klasy>2\n<Obiekt_ID><id>10\n<Kod_klasy>7\n<Obiekt_ID><id>11\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>10\n<Kod_klasy>2\n<Obiekt_ID><id>-1\n<Kod_klasy>2\n<Obiekt_ID><id>12\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>2\n"
        "<Kod_klasy>3\n<Obiekt_ID><id>20\n<Kod_klasy>1\n<Obiekt_ID><id>3\n<Kod_klasy>3\n<Obiekt_ID><id>21\n"
        "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n" +
        definicja("TKol1", 1, "<2\n") + definicja("TWezel", 10, "<100\n<TWezel><id>12\n") +
        definicja("TNieznany", 11, "<999\n<TWezel><id>10\n") + definicja("TWezel", 10, "<555\n<TWezel><id>-1\n") +
        definicja("TWezel", -1, "<777\n<TWezel><id>10\n") +
        definicja("TWezel", 12, "<120\n<TWezel><id>-1\n") + definicja("TKol1", 2, "<2\n") +
        definicja("TLisc", 20, "<alfa\n<TWezel><id>10\n") + definicja("TKol1", 3, "<0\n") +
        definicja("TLisc", 21, "<beta\n<TWezel><id>12\n");

    Rejestr<TWezel> wezly;
    Rejestr<TLisc> liscie;
    Mapa_testowa mapa(&wezly, &liscie);
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&mapa);
    std::istringstream we(tekst);
    ASSERT_EQ(tablica.Odczytaj_z(we), 1);
    EXPECT_EQ(tablica.Podaj_wpisy_pliku(), 10);
    EXPECT_EQ(tablica.Podaj_umieszczone(), 6);
    EXPECT_EQ(tablica.Podaj_ile(), 6);
    EXPECT_EQ(Reszta(we), "");
    std::ostringstream ponownie;
    EXPECT_EQ(tablica.Zapisz_do(ponownie), 1);
    ASSERT_EQ(wezly.Podaj_ile(), 2);
    ASSERT_EQ(liscie.Podaj_ile(), 2);
    const TWezel* w10 = wezly.Element(0);
    const TWezel* w12 = wezly.Element(1);
    EXPECT_EQ(w10->Podaj_obiekt_ID(), 10);
    EXPECT_EQ(w10->wartosc, 100);
    EXPECT_EQ(w10->nastepny, w12);
    EXPECT_EQ(w12->wartosc, 120);
    EXPECT_EQ(w12->nastepny, nullptr);
    EXPECT_STREQ(liscie.Element(0)->slowo, "alfa");
    EXPECT_EQ(liscie.Element(0)->wezel, w10);
    EXPECT_STREQ(liscie.Element(1)->slowo, "beta");
    EXPECT_EQ(liscie.Element(1)->wezel, w12);
}

// A file cut off after the table section: the objects exist, registered, and keep what they
// had when created; reading stops quietly at the end of the file.
TEST_F(Obieg, PlikUrwanyPoSekcjiTablicyDajePusteObiekty) {
    std::ostringstream wy;
    ASSERT_EQ(zrodlo.Zapisz_do(wy), 1);
    const std::string tekst = wy.str();
    const std::string koniec_tablicy = "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n";
    const std::string urwany = tekst.substr(0, tekst.find(koniec_tablicy) + koniec_tablicy.size() + 30);

    Rejestr<TWezel> nowe_wezly;
    Rejestr<TLisc> nowe_liscie;
    Mapa_testowa nowa_mapa(&nowe_wezly, &nowe_liscie);
    Tablica_obiektow wczytana;
    wczytana.Nadaj_mape_klas(&nowa_mapa);
    std::istringstream we(urwany);
    EXPECT_EQ(wczytana.Odczytaj_z(we), 1);
    EXPECT_EQ(wczytana.Podaj_ile(), 7);
    ASSERT_EQ(nowe_wezly.Podaj_ile(), 3);
    for (std::int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(nowe_wezly.Element(i)->wartosc, 0);
        EXPECT_EQ(nowe_wezly.Element(i)->nastepny, nullptr);
    }
    EXPECT_TRUE(we.good());
}

}  // namespace
