// The library's class map: its seven formats by class code, and the creation hook that places
// every object of a file being loaded in its register. The hook works on the five registers and
// on counters that last for the whole run, so every hook test runs in a child process of its own
// (Sprawdz_w_osobnym_procesie), whose changes end with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <sstream>

#include "format_tekstu/Format_klienta.h"
#include "format_tekstu/Format_kolekcji.h"
#include "format_tekstu/Format_pozycji.h"
#include "format_tekstu/Format_rezerwacji.h"
#include "format_tekstu/Format_tablicy_obiektow.h"
#include "format_tekstu/Format_tytulu.h"
#include "format_tekstu/Format_wypozyczenia.h"
#include "programy/Rejestry.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Mapa_wlasna.h"
#include "wspolne/Proces.h"
#include "wspolne/Straz_przydzialu.h"
#include "wspolne/Straz_realokatora.h"

namespace {

// The registers as a fresh process has them: empty, with the ids 1 to 5.
void Oczekuj_pustych_rejestrow() {
    EXPECT_EQ(Klienci.Podaj_ile(), 0);
    EXPECT_EQ(Zasoby.Podaj_ile(), 0);
    EXPECT_EQ(Pozycje.Podaj_ile(), 0);
    EXPECT_EQ(Wypozyczenia.Podaj_ile(), 0);
    EXPECT_EQ(Rezerwacje.Podaj_ile(), 0);
    EXPECT_EQ(Klienci.Podaj_obiekt_ID(), 1);
    EXPECT_EQ(Zasoby.Podaj_obiekt_ID(), 2);
    EXPECT_EQ(Pozycje.Podaj_obiekt_ID(), 3);
    EXPECT_EQ(Wypozyczenia.Podaj_obiekt_ID(), 4);
    EXPECT_EQ(Rezerwacje.Podaj_obiekt_ID(), 5);
}

template <class F>
bool Jest(Format_obiektow* format) {
    return dynamic_cast<F*>(format) != nullptr;
}

TEST(MapaBibl, FormatyWgKoduKlasy) {
    Mapa_wlasna w(Podaj_rejestry());
    Mapa_bibl& mapa = w.mapa;
    EXPECT_EQ(mapa.Podaj_liczbe_formatow(), 7);
    EXPECT_TRUE(Jest<Format_tablicy_obiektow>(mapa.Podaj_format_wg_kod(0)));
    EXPECT_TRUE(Jest<Format_kolekcji>(mapa.Podaj_format_wg_kod(1)));
    EXPECT_TRUE(Jest<Format_tytulu>(mapa.Podaj_format_wg_kod(2)));
    EXPECT_TRUE(Jest<Format_pozycji>(mapa.Podaj_format_wg_kod(3)));
    EXPECT_TRUE(Jest<Format_klienta>(mapa.Podaj_format_wg_kod(4)));
    EXPECT_TRUE(Jest<Format_wypozyczenia>(mapa.Podaj_format_wg_kod(5)));
    EXPECT_TRUE(Jest<Format_rezerwacji>(mapa.Podaj_format_wg_kod(6)));
    EXPECT_EQ(mapa.Podaj_format_wg_kod(7), nullptr);
    EXPECT_EQ(mapa.Podaj_format_wg_kod(-1), nullptr);
    EXPECT_EQ(mapa.Kod_klasy_tablicy(), 0);
    EXPECT_EQ(mapa.Podaj_format_tablicy(), mapa.Podaj_format_wg_kod(0));
}

// Without memory for its formats the map registers none, never a null one, and a table given it
// refuses to save.
TEST(MapaBibl, BezPamieciNieRejestrujeFormatow) {
    Mapa_wlasna* w = nullptr;
    {
        const Straz_przydzialu straz;
        w = new Mapa_wlasna(Podaj_rejestry());
    }
    EXPECT_EQ(w->mapa.Podaj_liczbe_formatow(), 0);
    for (std::int16_t kod = 0; kod <= 7; ++kod) {
        EXPECT_EQ(w->mapa.Podaj_format_wg_kod(kod), nullptr) << kod;
    }
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&w->mapa);
    std::ostringstream wy;
    EXPECT_EQ(tablica.Zapisz_do(wy), 0);
    EXPECT_EQ(wy.str(), "");
    delete w;
}

TEST(MapaBibl, KodBezKlasyNicNieTworzy) {
    Sprawdz_w_osobnym_procesie([] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        for (const std::int16_t kod : {0, 7, 8, -1, INT16_MIN, INT16_MAX}) {
            w.mapa.Odtworz_obiekt(30, kod, &tablica);
        }
        EXPECT_EQ(tablica.Podaj_ile(), 0);
        Oczekuj_pustych_rejestrow();
        EXPECT_EQ(Liczniki(), (Stan_licznikow{0, 0, 0, 0, 0, 0}));
    });
}

// The n-th collection entry becomes Zasoby, Pozycje, Klienci, Wypozyczenia, Rezerwacje in turn
// and takes the entry's id; a sixth creates and registers nothing and renames no register.
TEST(MapaBibl, KolekcjeWiazaneZRejestramiWKolejnosci) {
    Sprawdz_w_osobnym_procesie([] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        for (const std::int16_t id : {40, 41, 42, 43, 44, 45}) {
            w.mapa.Odtworz_obiekt(id, 1, &tablica);
        }
        PDC_Obiekt* const oczekiwane[] = {&Zasoby, &Pozycje, &Klienci, &Wypozyczenia, &Rezerwacje};
        ASSERT_EQ(tablica.Podaj_ile(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(tablica[i], oczekiwane[i]) << i;
            EXPECT_EQ(oczekiwane[i]->Podaj_obiekt_ID(), 40 + i) << i;
        }
        EXPECT_EQ(tablica.Szukaj_ID(45), 0);
        EXPECT_EQ(Liczniki(), (Stan_licznikow{5, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Zasoby.Podaj_ile() + Pozycje.Podaj_ile() + Klienci.Podaj_ile() + Wypozyczenia.Podaj_ile() +
                      Rezerwacje.Podaj_ile(),
                  0);
    });
}

// Every object is created empty, takes the saved id, is appended to its register and entered in
// the table, in call order; titles and clients point to the registers.
TEST(MapaBibl, ObiektyDolaczaneNaKoniecRejestrowZZapisanymId) {
    Sprawdz_w_osobnym_procesie([] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        const std::int16_t wpisy[][2] = {{50, 2}, {60, 3}, {51, 2}, {70, 4}, {52, 2},
                                         {80, 5}, {53, 2}, {90, 6}, {61, 3}, {71, 4}};
        for (const auto& wpis : wpisy) {
            w.mapa.Odtworz_obiekt(wpis[0], wpis[1], &tablica);
        }
        ASSERT_EQ(tablica.Podaj_ile(), 10);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(tablica[i]->Podaj_obiekt_ID(), wpisy[i][0]) << i;
            EXPECT_EQ(tablica[i]->Podaj_kod_klasy(), wpisy[i][1]) << i;
        }
        EXPECT_EQ(Liczniki(), (Stan_licznikow{0, 4, 2, 2, 1, 1}));

        ASSERT_EQ(Zasoby.Podaj_ile(), 4);
        for (std::int16_t i = 0; i < 4; ++i) {
            const TTytul* t = Zasoby.Element(i);
            EXPECT_EQ(t->Podaj_obiekt_ID(), 50 + i);
            EXPECT_EQ(tablica.Obiekt_ID(t->Podaj_obiekt_ID()), static_cast<const void*>(t));
            EXPECT_STREQ(t->Podaj_nazwe(), "");
            EXPECT_STREQ(t->Podaj_autora(), "");
            EXPECT_STREQ(t->Podaj_ISBN(), "");
            EXPECT_EQ(t->Podaj_kolekcje_pozycji(), &Pozycje);
            EXPECT_EQ(t->Podaj_kolekcje_rezerwacji(), &Rezerwacje);
        }
        ASSERT_EQ(Pozycje.Podaj_ile(), 2);
        for (std::int16_t i = 0; i < 2; ++i) {
            const TPozycja* p = Pozycje.Element(i);
            EXPECT_EQ(p->Podaj_obiekt_ID(), 60 + i);
            EXPECT_EQ(p->Podaj_Numer(), 0);
            EXPECT_EQ(p->Podaj_tytul(), nullptr);
            EXPECT_EQ(p->Podaj_wypozyczenie(), nullptr);
        }
        ASSERT_EQ(Klienci.Podaj_ile(), 2);
        for (std::int16_t i = 0; i < 2; ++i) {
            const TDane_klienta* k = Klienci.Element(i);
            EXPECT_EQ(k->Podaj_obiekt_ID(), 70 + i);
            EXPECT_EQ(k->Podaj_numer(), 0);
            EXPECT_STREQ(k->Podaj_nazwisko(), "");
            EXPECT_EQ(k->Podaj_kolekcje_wypozyczen(), &Wypozyczenia);
            EXPECT_EQ(k->Podaj_kolekcje_rezerwacji(), &Rezerwacje);
        }
        ASSERT_EQ(Wypozyczenia.Podaj_ile(), 1);
        EXPECT_EQ(Wypozyczenia.Element(0)->Podaj_obiekt_ID(), 80);
        EXPECT_EQ(Wypozyczenia.Element(0)->Podaj_pozycje(), nullptr);
        EXPECT_EQ(Wypozyczenia.Element(0)->Podaj_klienta(), nullptr);
        ASSERT_EQ(Rezerwacje.Podaj_ile(), 1);
        EXPECT_EQ(Rezerwacje.Element(0)->Podaj_obiekt_ID(), 90);
        EXPECT_EQ(Rezerwacje.Element(0)->Podaj_tytul(), nullptr);
        EXPECT_EQ(Rezerwacje.Element(0)->Podaj_klienta(), nullptr);

        // A later title of the same run goes to position 4.
        w.mapa.Odtworz_obiekt(54, 2, &tablica);
        ASSERT_EQ(Zasoby.Podaj_ile(), 5);
        EXPECT_EQ(Zasoby.Element(4)->Podaj_obiekt_ID(), 54);
        EXPECT_EQ(Liczniki()[1], 5);
        Wyczysc_rejestry();
    });
}

// An object that cannot be placed is not created: no register entry, no table entry (which would
// point to a destroyed object), no counter step. The sanitizers see any object left behind.
TEST(MapaBibl, ObiektNieUmieszczonyNieJestTworzony) {
    Sprawdz_w_osobnym_procesie([] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        {
            const Straz_przydzialu straz;
            for (std::int16_t kod = 2; kod <= 6; ++kod) {
                w.mapa.Odtworz_obiekt(static_cast<std::int16_t>(30 + kod), kod, &tablica);
            }
        }
        EXPECT_EQ(tablica.Podaj_ile(), 0) << "przydzial zawodzi";
        Oczekuj_pustych_rejestrow();
        EXPECT_EQ(Liczniki(), (Stan_licznikow{0, 0, 0, 0, 0, 0}));
        {
            const Straz_realokatora straz(Odmawiajacy_realokator);
            for (std::int16_t kod = 2; kod <= 6; ++kod) {
                w.mapa.Odtworz_obiekt(static_cast<std::int16_t>(40 + kod), kod, &tablica);
            }
        }
        EXPECT_EQ(tablica.Podaj_ile(), 0) << "rejestr nie rosnie";
        Oczekuj_pustych_rejestrow();
        EXPECT_EQ(Liczniki(), (Stan_licznikow{0, 0, 0, 0, 0, 0}));

        // Afterwards the hook places objects again.
        w.mapa.Odtworz_obiekt(50, 2, &tablica);
        EXPECT_EQ(tablica.Podaj_ile(), 1);
        EXPECT_EQ(Zasoby.Podaj_ile(), 1);
        Wyczysc_rejestry();
    });
}

// An object whose registration the table refuses (an id already held, a full table) is taken
// out of its register again and destroyed, without a step of its counter; a refused collection
// entry binds no register and renames none, so the next one binds that register. An object left
// alive anywhere is a leak the sanitized build reports.
TEST(MapaBibl, OdrzuconyWpisNieZostajeWRejestrze) {
    Sprawdz_w_osobnym_procesie([] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        for (std::int16_t kod = 2; kod <= 6; ++kod) {
            w.mapa.Odtworz_obiekt(static_cast<std::int16_t>(50 + kod), kod, &tablica);
        }
        ASSERT_EQ(tablica.Podaj_ile(), 5);
        const Stan_licznikow po_pierwszych = {0, 1, 1, 1, 1, 1};
        ASSERT_EQ(Liczniki(), po_pierwszych);

        // The same ids again, each also under another class.
        for (std::int16_t kod = 2; kod <= 6; ++kod) {
            for (std::int16_t id = 52; id <= 56; ++id) {
                w.mapa.Odtworz_obiekt(id, kod, &tablica);
            }
        }
        EXPECT_EQ(tablica.Podaj_ile(), 5);
        EXPECT_EQ(Liczniki(), po_pierwszych);
        for (const TKol_baza* rejestr :
             std::initializer_list<const TKol_baza*>{&Zasoby, &Pozycje, &Klienci, &Wypozyczenia, &Rezerwacje}) {
            EXPECT_EQ(rejestr->Podaj_ile(), 1);
        }
        EXPECT_EQ(Zasoby.Element(0)->Podaj_obiekt_ID(), 52);

        // A collection entry under a title's id binds nothing; the next entry binds Zasoby.
        w.mapa.Odtworz_obiekt(52, 1, &tablica);
        EXPECT_EQ(Zasoby.Podaj_obiekt_ID(), 2);
        EXPECT_EQ(Liczniki()[0], 0);
        w.mapa.Odtworz_obiekt(40, 1, &tablica);
        EXPECT_EQ(tablica[5], &Zasoby);
        EXPECT_EQ(Zasoby.Podaj_obiekt_ID(), 40);
        EXPECT_EQ(Liczniki()[0], 1);

        // A full table refuses every further entry.
        std::int16_t id = 100;
        while (tablica.Podaj_ile() < Tablica_obiektow::MAX_OB) {
            w.mapa.Odtworz_obiekt(id++, 2, &tablica);
        }
        const Stan_licznikow pelna = Liczniki();
        const std::int16_t tytuly = Zasoby.Podaj_ile();
        for (std::int16_t kod = 1; kod <= 6; ++kod) {
            w.mapa.Odtworz_obiekt(id++, kod, &tablica);
        }
        EXPECT_EQ(Liczniki(), pelna);
        EXPECT_EQ(Zasoby.Podaj_ile(), tytuly);
        EXPECT_EQ(Pozycje.Podaj_ile(), 1);
        EXPECT_EQ(Pozycje.Podaj_obiekt_ID(), 3);
        EXPECT_EQ(tablica.Szukaj_ID(static_cast<std::int16_t>(id - 1)), 0);
        Wyczysc_rejestry();
    });
}

// The links between copies and loans after a load: a copy keeps its loan link only when that
// loan names it back, a loan keeps its copy link only when that copy names it back; the hook
// counts the links it makes null. Copies A, B and loans L, M; -1 is no link.
TEST(MapaBibl, PowiazaniaPozycjiIWypozyczenUzgodnionePoOdczycie) {
    struct Przypadek {
        const char* opis;
        int pozycja_wypozyczenia[2];     // the loan each copy names, before
        int wypozyczenie_pozycji[2];     // the copy each loan names, before
        int po_pozycja_wypozyczenia[2];  // after
        int po_wypozyczenie_pozycji[2];
        std::int32_t porzucone;
    };
    const Przypadek przypadki[] = {
        {"para A-L i wolna B", {0, -1}, {0, -1}, {0, -1}, {0, -1}, 0},
        {"dwie pary", {0, 1}, {0, 1}, {0, 1}, {0, 1}, 0},
        {"dwie pozycje jednego wypozyczenia", {0, 0}, {0, -1}, {0, -1}, {0, -1}, 1},
        {"dwa wypozyczenia jednej pozycji", {0, -1}, {0, 0}, {0, -1}, {0, -1}, 1},
        {"wypozyczona pozycja bez wypozyczenia", {-1, -1}, {0, -1}, {-1, -1}, {-1, -1}, 1},
        {"pozycja z wypozyczeniem bez pozycji", {0, -1}, {-1, -1}, {-1, -1}, {-1, -1}, 1},
        {"wypozyczenie innej pozycji", {0, -1}, {1, -1}, {-1, -1}, {-1, -1}, 2},
        {"na krzyz", {0, 1}, {1, 0}, {-1, -1}, {-1, -1}, 4},
    };
    Mapa_wlasna w(Podaj_rejestry());
    Tablica_obiektow tablica;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TPozycja* pozycje[2];
        TWypozyczenie* wypozyczenia[2];
        for (int i = 0; i < 2; ++i) {
            pozycje[i] = new TPozycja(static_cast<std::int16_t>(i + 1), nullptr, nullptr);
            wypozyczenia[i] = new TWypozyczenie(nullptr, nullptr);
            ASSERT_EQ(Pozycje.Wstaw_nowy(pozycje[i], Pozycje.Podaj_ile()), 1);
            ASSERT_EQ(Wypozyczenia.Wstaw_nowy(wypozyczenia[i], Wypozyczenia.Podaj_ile()), 1);
        }
        auto wypozyczenie = [&](int i) { return i < 0 ? nullptr : wypozyczenia[i]; };
        auto pozycja = [&](int i) { return i < 0 ? nullptr : pozycje[i]; };
        for (int i = 0; i < 2; ++i) {
            pozycje[i]->Nadaj_wypozyczenie(wypozyczenie(p.pozycja_wypozyczenia[i]));
            wypozyczenia[i]->Nadaj_pozycje(pozycja(p.wypozyczenie_pozycji[i]));
        }
        EXPECT_EQ(w.mapa.Uzgodnij_powiazania(&tablica), p.porzucone);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(pozycje[i]->Podaj_wypozyczenie(), wypozyczenie(p.po_pozycja_wypozyczenia[i])) << "pozycja " << i;
            EXPECT_EQ(wypozyczenia[i]->Podaj_pozycje(), pozycja(p.po_wypozyczenie_pozycji[i])) << "wypozyczenie " << i;
        }
        Wyczysc_rejestry();
    }
}

// A map loads into the registers it is handed and into no other: they take the objects, their
// titles and clients link to them, and the repair after the load mends their links.
TEST(MapaBibl, WczytujeDoRejestrowKtoreDostala) {
    Sprawdz_w_osobnym_procesie([] {
        Rejestry_wlasne zrodlo;
        ASSERT_EQ(zrodlo.zasoby.Wstaw_nowy(new TTytul("Tytul1", "1", "1", &zrodlo.pozycje, &zrodlo.rezerwacje), 0), 1);
        TTytul* tytul = zrodlo.zasoby.Element(0);
        tytul->Wstaw_pozycje(nullptr, 1);
        tytul->Wstaw_pozycje(nullptr, 2);
        ASSERT_EQ(zrodlo.klienci.Wstaw_nowy(
                      new TDane_klienta(3, "Trelicz", "4", "4", "4", &zrodlo.wypozyczenia, &zrodlo.rezerwacje), 0),
                  1);
        TDane_klienta* klient = zrodlo.klienci.Element(0);
        klient->Dodaj_wypozyczenie(tytul->Szukaj_pozycje());
        klient->Dodaj_rezerwacje(tytul);
        std::ostringstream tekst;
        {
            Mapa_wlasna w(zrodlo.Podaj());
            Tablica_obiektow tablica;
            tablica.Nadaj_mape_klas(&w.mapa);
            zrodlo.Podaj().Zarejestruj_w_tablicy(&tablica);
            ASSERT_EQ(tablica.Zapisz_do(tekst), 1);
        }

        Rejestry_wlasne cel;
        Mapa_wlasna w(cel.Podaj());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        std::istringstream we(tekst.str());
        ASSERT_EQ(tablica.Odczytaj_z(we), 1);
        EXPECT_EQ(tablica.Podaj_ile(), 11);
        Oczekuj_pustych_rejestrow();
        ASSERT_EQ(cel.zasoby.Podaj_ile(), 1);
        ASSERT_EQ(cel.pozycje.Podaj_ile(), 2);
        ASSERT_EQ(cel.klienci.Podaj_ile(), 1);
        ASSERT_EQ(cel.wypozyczenia.Podaj_ile(), 1);
        ASSERT_EQ(cel.rezerwacje.Podaj_ile(), 1);
        EXPECT_EQ(cel.zasoby.Podaj_obiekt_ID(), zrodlo.zasoby.Podaj_obiekt_ID());
        EXPECT_EQ(cel.rezerwacje.Podaj_obiekt_ID(), zrodlo.rezerwacje.Podaj_obiekt_ID());
        const TTytul* wczytany_tytul = cel.zasoby.Element(0);
        EXPECT_STREQ(wczytany_tytul->Podaj_nazwe(), "Tytul1");
        EXPECT_EQ(wczytany_tytul->Podaj_kolekcje_pozycji(), &cel.pozycje);
        EXPECT_EQ(wczytany_tytul->Podaj_kolekcje_rezerwacji(), &cel.rezerwacje);
        const TDane_klienta* wczytany_klient = cel.klienci.Element(0);
        EXPECT_EQ(wczytany_klient->Podaj_kolekcje_wypozyczen(), &cel.wypozyczenia);
        EXPECT_EQ(wczytany_klient->Podaj_kolekcje_rezerwacji(), &cel.rezerwacje);
        TWypozyczenie* wypozyczenie = cel.wypozyczenia.Element(0);
        ASSERT_NE(wypozyczenie->Podaj_pozycje(), nullptr);
        EXPECT_EQ(wypozyczenie->Podaj_pozycje()->Podaj_wypozyczenie(), wypozyczenie);
        EXPECT_EQ(wypozyczenie->Podaj_klienta(), wczytany_klient);
        EXPECT_EQ(tablica.Podaj_porzucone_powiazania(), 0);

        // The other copy made to name the loan too: the repair finds it in the registers it holds.
        TPozycja* druga =
            cel.pozycje.Element(0) == wypozyczenie->Podaj_pozycje() ? cel.pozycje.Element(1) : cel.pozycje.Element(0);
        druga->Nadaj_wypozyczenie(wypozyczenie);
        EXPECT_EQ(w.mapa.Uzgodnij_powiazania(&tablica), 1);
        EXPECT_EQ(druga->Podaj_wypozyczenie(), nullptr);
        EXPECT_EQ(wypozyczenie->Podaj_pozycje()->Podaj_wypozyczenie(), wypozyczenie);
    });
}

// A resize function that hands out one block large enough for a full register at once, so that
// filling a register does not copy it 32767 times.
void* Realokator_z_zapasem(void* blok, std::size_t bajty) {
    constexpr std::size_t ZAPAS = static_cast<std::size_t>(TKol_baza::MAX_ILE) * sizeof(void*);
    if (bajty > ZAPAS) {
        return nullptr;
    }
    return blok != nullptr ? blok : std::malloc(ZAPAS);
}

TEST(MapaBibl, PelnyRejestrNicNieTworzy) {
    Sprawdz_w_osobnym_procesie([] {
        {
            const Straz_realokatora straz(Realokator_z_zapasem);
            for (int i = 0; i < TKol_baza::MAX_ILE; ++i) {
                ASSERT_EQ(Pozycje.Wstaw_nowy(new TPozycja(1, nullptr, nullptr), Pozycje.Podaj_ile()), 1);
            }
        }
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        w.mapa.Odtworz_obiekt(30, 3, &tablica);
        EXPECT_EQ(Pozycje.Podaj_ile(), TKol_baza::MAX_ILE);
        EXPECT_EQ(tablica.Podaj_ile(), 0);
        EXPECT_EQ(Liczniki(), (Stan_licznikow{0, 0, 0, 0, 0, 0}));
        Wyczysc_rejestry();
    });
}

}  // namespace
