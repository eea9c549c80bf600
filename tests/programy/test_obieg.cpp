// The whole library saved, loaded and saved again, each step in a process of its own as the two
// programs run: one process builds the library of the build-and-save program's script and saves
// it as that program does; another process loads that file into the registers, checks every
// object and link, and saves again; the two files are the same text. The objects take the ids of
// the program's run, moved by as many ids as this test program had handed out before the test
// began.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "programy/Biblioteka_skryptu.h"
#include "programy/Rejestry.h"
#include "programy/Skrypt_zapisu.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Liczone_czekanie.h"
#include "wspolne/Mapa_wlasna.h"
#include "wspolne/Nastepny_ID.h"
#include "wspolne/Proces.h"
#include "wspolne/Przechwyt_wyjscia.h"
#include "wspolne/Strumienie.h"
#include "wspolne/Teksty_definicji.h"

namespace {

// How far the ids of this run lie from those of the build-and-save program's run, and the id
// here of the object that takes the id `w_programie` there.
std::int16_t przesuniecie = 0;
std::int16_t Id(int w_programie) { return static_cast<std::int16_t>(w_programie + przesuniecie); }

// Checks the five registers against the script's library (programy/Biblioteka_skryptu.h), whose
// objects take the ids of the program's run (moved by przesuniecie): titles Tytul4 (6), Tytul1 (7), Tytul3 (8), Tytul2
// (9) sorted by name; copies 1 to 5 (10 to 14) sorted by number; clients Gryzecki (2, id 15), Betacki (1, 16), Trelicz
// (3, 17) sorted by number; copy 5 lent to Gryzecki (loan 18) and returned, copy 2 lent to Gryzecki (loan 19); Tytul2
// reserved by Trelicz (20).
void Sprawdz_biblioteke() {
    EXPECT_EQ(Klienci.Podaj_obiekt_ID(), 1);
    EXPECT_EQ(Zasoby.Podaj_obiekt_ID(), 2);
    EXPECT_EQ(Pozycje.Podaj_obiekt_ID(), 3);
    EXPECT_EQ(Wypozyczenia.Podaj_obiekt_ID(), 4);
    EXPECT_EQ(Rezerwacje.Podaj_obiekt_ID(), 5);

    const char* const nazwy[] = {"Tytul1", "Tytul2", "Tytul3", "Tytul4"};
    const std::int16_t id_tytulow[] = {Id(7), Id(9), Id(8), Id(6)};
    ASSERT_EQ(Zasoby.Podaj_ile(), 4);
    for (std::int16_t i = 0; i < 4; ++i) {
        const TTytul* t = Zasoby.Element(i);
        EXPECT_STREQ(t->Podaj_nazwe(), nazwy[i]);
        EXPECT_EQ(t->Podaj_autora(), std::to_string(i + 1));
        EXPECT_EQ(t->Podaj_ISBN(), std::to_string(i + 1));
        EXPECT_EQ(t->Podaj_obiekt_ID(), id_tytulow[i]);
        EXPECT_EQ(t->Podaj_kolekcje_pozycji(), &Pozycje);
        EXPECT_EQ(t->Podaj_kolekcje_rezerwacji(), &Rezerwacje);
    }

    const std::int16_t tytul_pozycji[] = {0, 1, 2, 3, 0};  // the position in Zasoby of each copy's title
    ASSERT_EQ(Pozycje.Podaj_ile(), 5);
    ASSERT_EQ(Wypozyczenia.Podaj_ile(), 1);
    const TWypozyczenie* wypozyczenie = Wypozyczenia.Element(0);
    for (std::int16_t i = 0; i < 5; ++i) {
        const TPozycja* p = Pozycje.Element(i);
        EXPECT_EQ(p->Podaj_Numer(), i + 1);
        EXPECT_EQ(p->Podaj_obiekt_ID(), Id(10 + i));
        EXPECT_EQ(p->Podaj_tytul(), Zasoby.Element(tytul_pozycji[i])) << "pozycja " << i + 1;
        EXPECT_EQ(p->Podaj_wypozyczenie(), i == 1 ? wypozyczenie : nullptr) << "pozycja " << i + 1;
    }

    const char* const nazwiska[] = {"Betacki", "Gryzecki", "Trelicz"};
    const std::int16_t id_klientow[] = {Id(16), Id(15), Id(17)};
    ASSERT_EQ(Klienci.Podaj_ile(), 3);
    for (std::int16_t i = 0; i < 3; ++i) {
        const TDane_klienta* k = Klienci.Element(i);
        EXPECT_STREQ(k->Podaj_nazwisko(), nazwiska[i]);
        EXPECT_EQ(k->Podaj_numer(), i + 1);
        EXPECT_EQ(k->Podaj_obiekt_ID(), id_klientow[i]);
        EXPECT_EQ(k->Podaj_kolekcje_wypozyczen(), &Wypozyczenia);
        EXPECT_EQ(k->Podaj_kolekcje_rezerwacji(), &Rezerwacje);
    }

    EXPECT_EQ(wypozyczenie->Podaj_obiekt_ID(), Id(19));
    EXPECT_EQ(wypozyczenie->Podaj_pozycje(), Pozycje.Element(1));
    EXPECT_EQ(wypozyczenie->Podaj_klienta(), Klienci.Element(1));
    ASSERT_EQ(Rezerwacje.Podaj_ile(), 1);
    const TRezerwacja* rezerwacja = Rezerwacje.Element(0);
    EXPECT_EQ(rezerwacja->Podaj_obiekt_ID(), Id(20));
    EXPECT_EQ(rezerwacja->Podaj_tytul(), Zasoby.Element(1));
    EXPECT_EQ(rezerwacja->Podaj_klienta(), Klienci.Element(2));
}

// Each register followed by its elements, in register order: the order of a saved table.
template <class T>
void Dopisz(std::vector<const PDC_Obiekt*>& wpisy, const TKol3<T>& rejestr) {
    wpisy.push_back(&rejestr);
    for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
        wpisy.push_back(rejestr.Element(i));
    }
}

std::vector<const PDC_Obiekt*> Wpisy_rejestrow() {
    std::vector<const PDC_Obiekt*> wpisy;
    Dopisz(wpisy, Zasoby);
    Dopisz(wpisy, Pozycje);
    Dopisz(wpisy, Klienci);
    Dopisz(wpisy, Wypozyczenia);
    Dopisz(wpisy, Rezerwacje);
    return wpisy;
}

std::vector<const PDC_Obiekt*> Wpisy_tablicy(const Tablica_obiektow& tablica) {
    std::vector<const PDC_Obiekt*> wpisy;
    for (int i = 0; tablica[i] != nullptr; ++i) {
        wpisy.push_back(tablica[i]);
    }
    return wpisy;
}

// The table section of the saved library: (class code, id) of every entry.
std::string Sekcja_tablicy() {
    const int wpisy[][2] = {{1, 2},  {2, 7}, {2, 9},  {2, 8},  {2, 6},  {1, 3}, {3, 10}, {3, 11}, {3, 12}, {3, 13},
                            {3, 14}, {1, 1}, {4, 16}, {4, 15}, {4, 17}, {1, 4}, {5, 19}, {1, 5},  {6, 20}};
    std::string tekst = Linie({"<Definicja_obiektu>", "<Nazwa_klasy>Tablica_obiektow", "<Tablica_obiektow>"});
    for (const auto& wpis : wpisy) {
        const int id = wpis[0] == 1 ? wpis[1] : Id(wpis[1]);  // the registers keep their ids 1 to 5
        tekst += Linie({"<Kod_klasy>" + std::to_string(wpis[0]), "<Obiekt_ID><id>" + std::to_string(id)});
    }
    return tekst + Linie({"<\\Tablica_obiektow>", "<\\Definicja_obiektu>"});
}

using ObiegBiblioteki = Folder_tymczasowy;

TEST_F(ObiegBiblioteki, ZapisOdczytZapisDajeTenSamPlikIWszystkiePowiazania) {
    const std::string prob1 = Sciezka("prob1.txt");
    const std::string prob2 = Sciezka("prob2.txt");
    // The first object of the build-and-save program takes the id 6; here, the one after the probe.
    przesuniecie = static_cast<std::int16_t>(Nastepny_ID() + 1 - 6);

    Sprawdz_w_osobnym_procesie([&] {
        {
            const Przechwyt_wyjscia wydruk;
            const Liczone_czekanie klawisze;
            Zbuduj_biblioteke_skryptu();
        }
        Sprawdz_biblioteke();
        EXPECT_EQ(Zapisz_biblioteke("test_obieg", prob1.c_str()), 1);
        Wyczysc_rejestry();
    });
    const std::string zapisany = Czytaj_plik(prob1);
    const std::string sekcja = Sekcja_tablicy();
    ASSERT_EQ(zapisany.substr(0, sekcja.size()), sekcja);
    // The copy on loan and its loan, as written.
    auto id = [](int w_programie) { return std::to_string(Id(w_programie)); };
    EXPECT_NE(zapisany.find(Naglowek("TPozycja", Id(11)) +
                            Linie({"<2", "<TTytul><id>" + id(9), "<TWypozyczenie><id>" + id(19)})),
              std::string::npos);
    EXPECT_NE(zapisany.find(Naglowek("TWypozyczenie", Id(19)) +
                            Linie({"<TPozycja><id>" + id(11), "<TDane_klienta><id>" + id(15)})),
              std::string::npos);
    EXPECT_NE(zapisany.find(Naglowek("TRezerwacja", Id(20)) +
                            Linie({"<TTytul><id>" + id(9), "<TDane_klienta><id>" + id(17)})),
              std::string::npos);

    Sprawdz_w_osobnym_procesie([&] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        ASSERT_EQ(tablica.Odczytaj(prob1.c_str()), 1);
        Sprawdz_biblioteke();
        EXPECT_EQ(Wpisy_tablicy(tablica), Wpisy_rejestrow());
        EXPECT_EQ(Liczniki(), (Stan_licznikow{5, 4, 5, 3, 1, 1}));
        EXPECT_EQ(tablica.Zapisz(prob2.c_str()), 1);
        Wyczysc_rejestry();
    });
    EXPECT_EQ(Czytaj_plik(prob2), zapisany);
}

}  // namespace
