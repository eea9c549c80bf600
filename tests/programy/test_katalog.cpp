// The registers and the catalogue operations: inserting titles, finding and showing them,
// adding and removing copies through them, and a register that cannot grow.
#include <cstdint>
#include <string>
#include <vector>

#include "Srodowisko_programow.h"
#include "wspolne/Straz_realokatora.h"

using Napisy = std::vector<std::string>;
using Numery = std::vector<std::int16_t>;

TEST(Rejestry, Rejestry_maja_kolejne_identyfikatory_od_1) {
    EXPECT_EQ(Klienci.Podaj_obiekt_ID(), 1);
    EXPECT_EQ(Zasoby.Podaj_obiekt_ID(), 2);
    EXPECT_EQ(Pozycje.Podaj_obiekt_ID(), 3);
    EXPECT_EQ(Wypozyczenia.Podaj_obiekt_ID(), 4);
    EXPECT_EQ(Rezerwacje.Podaj_obiekt_ID(), 5);
}

TEST_F(Programy, Wstaw_tytul_wstawia_na_poczatek_i_odrzuca_istniejaca_nazwe) {
    Wstaw_tytul("Tytul4", "4", "4");
    Wstaw_tytul("Tytul1", "1", "1");
    Wstaw_tytul("Tytul3", "3", "3");
    Wstaw_tytul("Tytul2", "2", "2");
    EXPECT_EQ(Nazwy_tytulow(), (Napisy{"Tytul2", "Tytul3", "Tytul1", "Tytul4"}));

    const std::int16_t przed = Nastepny_ID();
    Wstaw_tytul("Tytul1", "inny", "inny");
    EXPECT_EQ(Nastepny_ID(), przed + 1) << "a refused title must create no object";
    EXPECT_EQ(Nazwy_tytulow(), (Napisy{"Tytul2", "Tytul3", "Tytul1", "Tytul4"}));
    EXPECT_EQ(Jako_tekst(*Zasoby.Element(2)), Tekst_tytulu(1));

    for (std::int16_t i = 0; i < Zasoby.Podaj_ile(); ++i) {
        EXPECT_EQ(Zasoby.Element(i)->Podaj_kolekcje_pozycji(), &Pozycje);
        EXPECT_EQ(Zasoby.Element(i)->Podaj_kolekcje_rezerwacji(), &Rezerwacje);
    }
    EXPECT_EQ(Wydruk(), "");
}

TEST_F(Programy, Nazwa_dluzsza_niz_pole_jest_przycieta_i_nie_powtarza_sie) {
    // Both names begin with the same 19 characters, all that a title holds.
    Wstaw_tytul("Bardzo_dlugi_tytul_ksiazki_A", "a", "a");
    Wstaw_tytul("Bardzo_dlugi_tytul_ksiazki_B", "b", "b");
    EXPECT_EQ(Nazwy_tytulow(), (Napisy{"Bardzo_dlugi_tytul_"}));
    EXPECT_STREQ(Zasoby.Element(0)->Podaj_autora(), "a");
}

TEST_F(Programy, Identyfikatory_katalogu_bez_odrzuconych_obiektow) {
    const std::int16_t baza = Nastepny_ID();
    Zbuduj_katalog();
    Wstaw_tytul("Tytul1", "1", "1");  // refused: the name exists
    Zwieksz_zasob("Tytul1", 1);
    Zwieksz_zasob("Tytul2", 1);  // refused: copy number 1 exists
    Zwieksz_zasob("Tytul8", 2);  // no such title
    Zwieksz_zasob("Tytul2", 2);
    Zwieksz_zasob("Tytul3", 3);
    Zwieksz_zasob("Tytul4", 4);
    Zwieksz_zasob("Tytul1", 5);

    // Zasoby is sorted: Tytul1, Tytul2, Tytul3, Tytul4, inserted in the order 4, 1, 3, 2.
    const std::vector<int> tytuly = {baza + 2, baza + 4, baza + 3, baza + 1};
    for (std::int16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Zasoby.Element(i)->Podaj_obiekt_ID(), tytuly[static_cast<std::size_t>(i)]) << i;
    }
    // Pozycje holds 5, 4, 3, 2, 1; copy n took the id baza + 4 + n.
    EXPECT_EQ(Numery_pozycji(Pozycje), (Numery{5, 4, 3, 2, 1}));
    for (std::int16_t i = 0; i < 5; ++i) {
        const TPozycja* p = Pozycje.Element(i);
        EXPECT_EQ(p->Podaj_obiekt_ID(), baza + 4 + p->Podaj_Numer()) << "copy " << p->Podaj_Numer();
    }
}

TEST_F(Programy, Szukaj_wyswietl_zasob_pokazuje_tytul_z_indeksem_albo_brak) {
    Zbuduj_katalog();
    struct Przypadek {
        const char* klucz;
        std::string oczekiwany;
    };
    const std::string brak = "\nNie znaleziono ksiazki o tytule ";
    const Przypadek przypadki[] = {
        {"Tytul1", "\nZnaleziono ksiazke: \n" + Tekst_tytulu(1) + "o indeksie: 0\n"},
        {"Tytul2", "\nZnaleziono ksiazke: \n" + Tekst_tytulu(2) + "o indeksie: 1\n"},
        {"Tytul3", "\nZnaleziono ksiazke: \n" + Tekst_tytulu(3) + "o indeksie: 2\n"},
        {"Tytul4", "\nZnaleziono ksiazke: \n" + Tekst_tytulu(4) + "o indeksie: 3\n"},
        {"Tytul5", brak + "Tytul5\n"},
        {"Tytul", brak + "Tytul\n"},  // a prefix is no match
        {"", brak + "\n"},
        {nullptr, brak + "\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.klucz != nullptr ? p.klucz : "(null)");
        Szukaj_wyswietl_zasob(p.klucz);
        EXPECT_EQ(Wydruk(), p.oczekiwany);
    }
    EXPECT_EQ(klawisze.Ile(), 0);
}

TEST_F(Programy, Zwieksz_zasob_dodaje_wolna_pozycje_o_numerze_nowym_w_calej_bibliotece) {
    Zbuduj_katalog();
    Zwieksz_zasob("Tytul1", 1);
    Zwieksz_zasob("Tytul2", 1);
    EXPECT_EQ(Wydruk(), "");
    ASSERT_EQ(Numery_pozycji(Pozycje), (Numery{1}));
    EXPECT_STREQ(Pozycje.Element(0)->Podaj_tytul()->Podaj_nazwe(), "Tytul1");

    Zwieksz_zasob("Tytul8", 2);
    EXPECT_EQ(Wydruk(), "\nNie znaleziono ksiazki o tytule Tytul8\n");
    EXPECT_EQ(Numery_pozycji(Pozycje), (Numery{1}));

    Zwieksz_zasob("Tytul2", 2);
    ASSERT_EQ(Numery_pozycji(Pozycje), (Numery{2, 1}));
    const TPozycja* nowa = Pozycje.Element(0);
    EXPECT_STREQ(nowa->Podaj_tytul()->Podaj_nazwe(), "Tytul2");
    EXPECT_EQ(nowa->Podaj_wypozyczenie(), nullptr);
    EXPECT_EQ(Jako_tekst(*nowa), "Numer: 2\n" + Tekst_tytulu(2));
}

TEST_F(Programy, Zmniejsz_zasob_usuwa_pozycje_o_numerze_z_rejestru_posortowanego) {
    Zbuduj_katalog();
    Dodaj_pozycje();
    // In the order 5, 4, 3, 2, 1 the binary search does not find number 1.
    Zmniejsz_zasob("Tytul1", 1);
    EXPECT_EQ(Numery_pozycji(Pozycje), (Numery{5, 4, 3, 2, 1}));

    Pozycje.Sortuj(Porownaj_wg_Numeru);
    Zmniejsz_zasob("Tytul1", 1);
    EXPECT_EQ(Numery_pozycji(Pozycje), (Numery{2, 3, 4, 5}));
    EXPECT_EQ(Wydruk(), "");

    Zmniejsz_zasob("Tytul9", 2);
    EXPECT_EQ(Wydruk(), "\nNie znaleziono ksiazki o tytule Tytul9\n");
    EXPECT_EQ(Numery_pozycji(Pozycje), (Numery{2, 3, 4, 5}));

    Zmniejsz_zasob("Tytul1", 7);  // no such copy
    EXPECT_EQ(Numery_pozycji(Pozycje), (Numery{2, 3, 4, 5}));
    EXPECT_EQ(Wydruk(), "");
}

TEST_F(Programy, Rejestr_ktory_nie_moze_urosnac_nie_przyjmuje_nowego_elementu) {
    Zbuduj_biblioteke();
    Wypozycz_zasob(2, "Tytul2");  // Tytul2 has no free copy left
    const auto wypozyczenia = Wypozyczenia_lista();
    const std::int16_t przed = Nastepny_ID();

    std::int16_t po = 0;
    {
        const Straz_realokatora straz(Odmawiajacy_realokator);
        Wstaw_tytul("Tytul0", "0", "0");
        Wstaw_klienta("Nowak", "5", "5", "5", 9);
        Zwieksz_zasob("Tytul3", 9);
        Wypozycz_zasob(1, "Tytul3");
        Wypozycz_zasob_lub_zarezerwuj(1, "Tytul4");
        Wypozycz_zasob_lub_zarezerwuj(1, "Tytul2");
        po = Nastepny_ID();
    }

    // Each operation made its object, could not insert it and destroyed it; the ids it took
    // are not handed out again.
    EXPECT_EQ(po, przed + 7);
    EXPECT_EQ(Nazwy_tytulow(), (Napisy{"Tytul1", "Tytul2", "Tytul3", "Tytul4"}));
    EXPECT_EQ(Numery_klientow(), (Numery{1, 2, 3}));
    EXPECT_EQ(Numery_pozycji(Pozycje), (Numery{1, 2, 3, 4, 5}));
    EXPECT_EQ(Wypozyczenia_lista(), wypozyczenia);
    EXPECT_EQ(Pozycje_wypozyczone(), (Numery{2}));
    EXPECT_EQ(Rezerwacje.Podaj_ile(), 0);
    EXPECT_EQ(Wydruk(), "");

    // With the resize working again the registers take new elements as before.
    Wstaw_tytul("Tytul0", "0", "0");
    Wypozycz_zasob_lub_zarezerwuj(1, "Tytul2");
    EXPECT_EQ(Zasoby.Podaj_ile(), 5);
    EXPECT_EQ(Rezerwacje_lista(), (std::vector<std::pair<std::string, std::int16_t>>{{"Tytul2", 1}}));
}
