// The object table in memory: registration (capacity, duplicates, the walk through collections),
// lookups, and the refusals of a save or load that has no format to work with.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "wspolne/Klasy_testowe.h"

namespace {

// A full table saves its 100 entries; the object it could not take makes a later save refused,
// since the file would lack it.
TEST(TablicaObiektow, PonadStoObiektowNieWchodziDoTablicyAniDoPliku) {
    std::vector<std::unique_ptr<TWezel>> obiekty;
    Tablica_obiektow tablica;
    for (int i = 0; i < 101; ++i) {
        obiekty.push_back(std::make_unique<TWezel>(static_cast<std::int16_t>(i)));
    }
    for (int i = 0; i < 100; ++i) {
        obiekty[static_cast<std::size_t>(i)]->Zarejestruj_w_tablicy(&tablica);
    }
    Mapa_testowa mapa;
    tablica.Nadaj_mape_klas(&mapa);
    std::ostringstream wy;
    ASSERT_EQ(tablica.Zapisz_do(wy), 1);

    obiekty[100]->Zarejestruj_w_tablicy(&tablica);
    EXPECT_EQ(tablica.Podaj_ile(), Tablica_obiektow::MAX_OB);
    EXPECT_EQ(tablica[99], obiekty[99].get());
    EXPECT_EQ(tablica[100], nullptr);
    const std::int16_t ostatni = obiekty[100]->Podaj_obiekt_ID();
    EXPECT_EQ(tablica.Szukaj_ID(ostatni), 0);
    EXPECT_EQ(tablica.Obiekt_ID(ostatni), nullptr);
    std::ostringstream po_odrzuceniu;
    EXPECT_EQ(tablica.Zapisz_do(po_odrzuceniu), 0);
    EXPECT_EQ(po_odrzuceniu.str(), "");
    EXPECT_STRNE(tablica.Podaj_powod(), "");

    const std::string tekst = wy.str();
    const std::string linia_ostatniego = "<id>" + std::to_string(ostatni) + "\n";
    EXPECT_EQ(tekst.find(linia_ostatniego), std::string::npos);
    EXPECT_NE(tekst.find("<id>" + std::to_string(obiekty[99]->Podaj_obiekt_ID()) + "\n"), std::string::npos);
    std::size_t wpisy = 0;
    std::size_t definicje = 0;
    for (std::size_t i = tekst.find("<Kod_klasy>"); i != std::string::npos; i = tekst.find("<Kod_klasy>", i + 1)) {
        ++wpisy;
    }
    for (std::size_t i = tekst.find("<Nazwa_klasy>TWezel"); i != std::string::npos;
         i = tekst.find("<Nazwa_klasy>TWezel", i + 1)) {
        ++definicje;
    }
    EXPECT_EQ(wpisy, 100u);
    EXPECT_EQ(definicje, 100u);
}

TEST(TablicaObiektow, PowtorzonyIdentyfikatorZostawiaPierwszyWpis) {
    TWezel a(1);
    TWezel b(2);
    Tablica_obiektow tablica;
    tablica.Zarejestruj_obiekt(50, &a);
    tablica.Zarejestruj_obiekt(50, &b);
    tablica.Zarejestruj_obiekt(51, nullptr);
    EXPECT_EQ(tablica.Podaj_ile(), 1);
    EXPECT_EQ(tablica.Obiekt_ID(50), static_cast<void*>(&a));
    EXPECT_EQ(tablica.Szukaj_ID(50), 1);
    EXPECT_EQ(tablica.Szukaj_ID(51), 0);
    EXPECT_EQ(tablica.Obiekt_klasy<TWezel>(50), &a);
    EXPECT_EQ(tablica.Obiekt_klasy<TLisc>(50), nullptr);
}

TEST(TablicaObiektow, KolekcjaRejestrujeSiebieIPotemElementy) {
    Rejestr<TWezel> wezly;
    auto* w1 = new TWezel(1);
    auto* w2 = new TWezel(2);
    wezly.Dodaj(w1);
    wezly.Dodaj(w2);
    TLisc lisc("a", w1);
    Tablica_obiektow tablica;
    lisc.Zarejestruj_w_tablicy(&tablica);
    wezly.Zarejestruj_w_tablicy(&tablica);
    wezly.Zarejestruj_w_tablicy(&tablica);  // every entry it offers again is a duplicate
    w2->Zarejestruj_w_tablicy(&tablica);

    const std::vector<PDC_Obiekt*> oczekiwane = {&lisc, &wezly, w1, w2};
    ASSERT_EQ(tablica.Podaj_ile(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tablica[i], oczekiwane[static_cast<std::size_t>(i)]) << "wpis " << i;
    }
}

TEST(TablicaObiektow, IndeksPozaWpisamiDajeNic) {
    Tablica_obiektow pusta;
    for (const int i : {-1, 0, 1, 100}) {
        EXPECT_EQ(pusta[i], nullptr) << "indeks " << i;
    }
    TWezel obiekt;
    Tablica_obiektow tablica;
    obiekt.Zarejestruj_w_tablicy(&tablica);
    EXPECT_EQ(tablica[0], &obiekt);
    for (const int i : {-1, 1, -32768, 32767}) {
        EXPECT_EQ(tablica[i], nullptr) << "indeks " << i;
    }
}

// A save or load that lacks a format stops before it writes or reads anything.
TEST(TablicaObiektow, BezFormatuNicNieJestPisaneAniCzytane) {
    Mapa_testowa mapa;
    TWezel wezel(4);
    TObcy bez_formatu(9);
    TObcy jak_tablica(0);
    struct Przypadek {
        const char* opis;
        Mapa_klas* mapa;
        PDC_Obiekt* obiekt;
    } przypadki[] = {
        {"bez mapy klas", nullptr, &wezel},
        {"kod klasy bez formatu", &mapa, &bez_formatu},
        {"kod klasy tablicy", &mapa, &jak_tablica},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(p.mapa);
        tablica.Zarejestruj_obiekt(1, &wezel);
        tablica.Zarejestruj_obiekt(2, p.obiekt);
        std::ostringstream wy;
        EXPECT_EQ(tablica.Zapisz_do(wy), 0);
        EXPECT_EQ(wy.str(), "");
    }

    Tablica_obiektow bez_mapy;
    const std::string tekst = "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n";
    std::istringstream we(tekst);
    EXPECT_EQ(bez_mapy.Odczytaj_z(we), 0);
    EXPECT_EQ(bez_mapy.Podaj_ile(), 0);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()), tekst);
}

// The creation hook registered an object whose class has no format: the definitions are not read.
TEST(TablicaObiektow, ObiektBezFormatuZatrzymujeOdczytPrzedDefinicjami) {
    Rejestr<TWezel> wezly;
    Mapa_testowa mapa(&wezly);
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&mapa);
    std::istringstream we(
        "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>7\n<Kod_klasy>9\n<Obiekt_ID><id>8\n"
        "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>7\n<55\n<TWezel><id>-1\n<\\Definicja_obiektu>\n");
    EXPECT_EQ(tablica.Odczytaj_z(we), 0);
    ASSERT_EQ(wezly.Podaj_ile(), 1);
    EXPECT_EQ(wezly.Element(0)->wartosc, 0);  // its definition was not read
    EXPECT_EQ(tablica.Podaj_ile(), 2);
}

TEST(TablicaObiektow, ZapisDoZepsutegoStrumieniaJestPorazka) {
    Mapa_testowa mapa;
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&mapa);
    std::ostringstream wy;
    wy.setstate(std::ios::badbit);
    EXPECT_EQ(tablica.Zapisz_do(wy), 0);
}

}  // namespace
