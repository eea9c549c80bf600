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
#include "wspolne/Straz_przydzialu.h"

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

// The n-th of a run of distinct ids from both ends of the 16-bit range: -32768, 32767, -32767,
// 32766, ...; none is -1 or 0 for n below 32768.
std::int16_t Id_z_krancow(int n) {
    return static_cast<std::int16_t>(n % 2 == 0 ? INT16_MIN + n / 2 : INT16_MAX - n / 2);
}

// A table of each capacity takes a register and its elements up to exactly its capacity, under
// ids from both ends of the 16-bit range; the graph it holds (each node linked to one of the
// other half) saves and loads back whole into a table of the same capacity; once it is full, a
// new id is refused and an id it holds keeps its first object.
TEST(TablicaObiektow, TabelaPojemnosciPrzyjmujeZapisujeIOdczytujeDoPelna) {
    for (const int n : {1, 100, 3000, INT16_MAX}) {
        SCOPED_TRACE(n);
        const auto pojemnosc = static_cast<std::int16_t>(n);
        const int wezlow = pojemnosc - 1;
        Rejestr<TWezel> wezly;
        wezly.Nadaj_obiekt_ID(Id_z_krancow(0));
        for (int i = 0; i < wezlow; ++i) {
            ASSERT_TRUE(wezly.Dodaj(new TWezel(ID{Id_z_krancow(i + 1)}, static_cast<std::int16_t>(i))));
        }
        for (int i = 0; i < wezlow; ++i) {
            wezly.Element(static_cast<std::int16_t>(i))->nastepny =
                wezly.Element(static_cast<std::int16_t>((i + wezlow / 2) % wezlow));
        }
        Mapa_testowa mapa;
        Tablica_obiektow tablica(pojemnosc);
        tablica.Nadaj_mape_klas(&mapa);
        EXPECT_EQ(tablica.Podaj_pojemnosc(), pojemnosc);
        wezly.Zarejestruj_w_tablicy(&tablica);
        ASSERT_EQ(tablica.Podaj_ile(), pojemnosc);
        EXPECT_EQ(tablica.Podaj_odrzucone(), 0);
        EXPECT_EQ(tablica.Obiekt_ID(INT16_MIN), static_cast<void*>(&wezly));
        if (wezlow > 0) {
            EXPECT_EQ(tablica.Obiekt_klasy<TWezel>(INT16_MAX), wezly.Element(0));
            EXPECT_EQ(tablica[pojemnosc - 1], wezly.Element(static_cast<std::int16_t>(wezlow - 1)));
        }
        std::ostringstream wy;
        ASSERT_EQ(tablica.Zapisz_do(wy), 1);

        Rejestr<TWezel> wczytane;
        Mapa_testowa mapa_odczytu(&wczytane);
        Tablica_obiektow odczytana(pojemnosc);
        odczytana.Nadaj_mape_klas(&mapa_odczytu);
        std::istringstream we(wy.str());
        ASSERT_EQ(odczytana.Odczytaj_z(we), 1);
        EXPECT_EQ(odczytana.Podaj_umieszczone(), pojemnosc);
        ASSERT_EQ(wczytane.Podaj_ile(), wezlow);
        for (std::int16_t i = 0; i < wezlow; ++i) {
            const TWezel* w = wczytane.Element(i);
            const TWezel* oryginal = wezly.Element(i);
            ASSERT_EQ(w->Podaj_obiekt_ID(), oryginal->Podaj_obiekt_ID()) << "wezel " << i;
            ASSERT_EQ(w->wartosc, oryginal->wartosc) << "wezel " << i;
            ASSERT_NE(w->nastepny, nullptr) << "wezel " << i;
            ASSERT_EQ(w->nastepny->Podaj_obiekt_ID(), oryginal->nastepny->Podaj_obiekt_ID()) << "wezel " << i;
        }

        TWezel nowy(ID{0}, 1);
        TWezel z_tym_samym_id(ID{INT16_MIN}, 2);
        EXPECT_EQ(tablica.Zarejestruj_obiekt(0, &nowy), 0);
        EXPECT_EQ(tablica.Zarejestruj_obiekt(INT16_MIN, &z_tym_samym_id), 0);
        EXPECT_EQ(tablica.Podaj_ile(), pojemnosc);
        EXPECT_EQ(tablica.Podaj_odrzucone(), 2);
        EXPECT_EQ(tablica.Szukaj_ID(0), 0);
        EXPECT_EQ(tablica.Obiekt_ID(INT16_MIN), static_cast<void*>(&wezly));
    }
}

// Ids that the default table's index would put into one slot, its last (a multiplicative hash
// of the id, its top 8 bits), so that each takes the next free slot on, round past the end: every
// one is found, an id of that slot that is not in the table is not, and a second object under an
// id of the run is refused.
TEST(TablicaObiektow, IdentyfikatoryJednejSzczelinyIndeksuSaZnajdowane) {
    std::vector<std::int16_t> id;
    for (int v = 0; v <= UINT16_MAX && id.size() < Tablica_obiektow::MAX_OB + 1u; ++v) {
        if (((static_cast<unsigned>(v) * 40503U) & 0xFFFFU) >> 8 == 0xFFU && v != 0xFFFF) {
            id.push_back(static_cast<std::int16_t>(v - (v > INT16_MAX ? 65536 : 0)));
        }
    }
    ASSERT_EQ(id.size(), Tablica_obiektow::MAX_OB + 1u);
    std::vector<std::unique_ptr<TWezel>> wezly;
    Tablica_obiektow tablica;
    for (std::size_t i = 0; i < Tablica_obiektow::MAX_OB; ++i) {
        wezly.push_back(std::make_unique<TWezel>(ID{id[i]}, static_cast<std::int16_t>(i)));
        ASSERT_EQ(tablica.Zarejestruj_obiekt(id[i], wezly.back().get()), 1) << "id " << id[i];
    }
    for (std::size_t i = 0; i < Tablica_obiektow::MAX_OB; ++i) {
        EXPECT_EQ(tablica.Obiekt_ID(id[i]), static_cast<void*>(wezly[i].get())) << "id " << id[i];
    }
    EXPECT_EQ(tablica.Szukaj_ID(id[Tablica_obiektow::MAX_OB]), 0);
    TWezel drugi(ID{id[50]}, 0);
    EXPECT_EQ(tablica.Zarejestruj_obiekt(id[50], &drugi), 0);
    EXPECT_EQ(tablica.Obiekt_ID(id[50]), static_cast<void*>(wezly[50].get()));
}

// A table that cannot have its room, for want of memory or for a capacity outside 1..32767,
// refuses every registration, save and load, and says why.
TEST(TablicaObiektow, TablicaBezMiejscaOdmawiaWszystkiego) {
    struct Przypadek {
        const char* opis;
        std::int16_t pojemnosc;
        bool bez_pamieci;
    } przypadki[] = {
        {"pojemnosc 0", 0, false},
        {"pojemnosc ujemna", -5, false},
        {"brak pamieci", 1000, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::unique_ptr<Tablica_obiektow> tablica;
        if (p.bez_pamieci) {
            const Straz_przydzialu straz;
            tablica = std::make_unique<Tablica_obiektow>(p.pojemnosc);
        } else {
            tablica = std::make_unique<Tablica_obiektow>(p.pojemnosc);
        }
        EXPECT_EQ(tablica->Podaj_pojemnosc(), 0);
        EXPECT_STRNE(tablica->Podaj_powod(), "");
        Mapa_testowa mapa;
        tablica->Nadaj_mape_klas(&mapa);
        TWezel wezel(ID{7}, 1);
        EXPECT_EQ(tablica->Zarejestruj_obiekt(7, &wezel), 0);
        EXPECT_EQ(tablica->Podaj_ile(), 0);
        EXPECT_EQ(tablica->Podaj_odrzucone(), 1);
        std::ostringstream wy;
        EXPECT_EQ(tablica->Zapisz_do(wy), 0);
        EXPECT_EQ(wy.str(), "");
        std::istringstream we("<Definicja_obiektu>\n");
        EXPECT_EQ(tablica->Odczytaj_z(we), 0);
        EXPECT_STRNE(tablica->Podaj_powod(), "");
    }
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
