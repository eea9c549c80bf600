// The registers and the catalogue operations: inserting titles, finding and showing them,
// adding and removing copies through them, and a register that cannot grow.
#include <cstdint>
#include <string>
#include <vector>

#include "Srodowisko_programow.h"
#include "wspolne/Straz_realokatora.h"

using Napisy = std::vector<std::string>;
using Numery = std::vector<std::int16_t>;

TEST(Rejestry, RejestryMajaKolejneIdentyfikatoryOd1) {
    EXPECT_EQ(Klienci.Podaj_obiekt_ID(), 1);
    EXPECT_EQ(Zasoby.Podaj_obiekt_ID(), 2);
    EXPECT_EQ(Pozycje.Podaj_obiekt_ID(), 3);
    EXPECT_EQ(Wypozyczenia.Podaj_obiekt_ID(), 4);
    EXPECT_EQ(Rezerwacje.Podaj_obiekt_ID(), 5);
}

TEST_F(Programy, WstawTytulWstawiaNaPoczatekIOdrzucaIstniejacaNazwe) {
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

TEST_F(Programy, NazwaDluzszaNizPoleJestPrzycietaINiePowtarzaSie) {
    // Both names begin with the same 19 characters, all that a title holds.
    Wstaw_tytul("Bardzo_dlugi_tytul_ksiazki_A", "a", "a");
    Wstaw_tytul("Bardzo_dlugi_tytul_ksiazki_B", "b", "b");
    EXPECT_EQ(Nazwy_tytulow(), (Napisy{"Bardzo_dlugi_tytul_"}));
    EXPECT_STREQ(Zasoby.Element(0)->Podaj_autora(), "a");
}

TEST_F(Programy, IdentyfikatoryKataloguBezOdrzuconychObiektow) {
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

TEST_F(Programy, SzukajWyswietlZasobPokazujeTytulZIndeksemAlboBrak) {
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

TEST_F(Programy, ZwiekszZasobDodajeWolnaPozycjeONumerzeNowymWCalejBibliotece) {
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

TEST_F(Programy, ZmniejszZasobUsuwaPozycjeONumerzeZRejestruPosortowanego) {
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

TEST_F(Programy, RejestrKtoryNieMozeUrosnacNiePrzyjmujeNowegoElementu) {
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

// Every operation that finds a title by name compares the name cut as the title stores it, so a
// title inserted with a name longer than a field holds is found by that same name, and by any
// text with the same first 19 characters.
TEST_F(Programy, KazdaOperacjaZnajdujeTytulPoNazwieZWstawienia) {
    struct Przypadek {
        const char* wstawiona;
        const char* klucz;
        const char* zapisana;
    };
    const Przypadek przypadki[] = {
        {"Dziewietnascieznakw", "Dziewietnascieznakw", "Dziewietnascieznakw"},
        {"Dwadziesciaznakow_20", "Dwadziesciaznakow_20", "Dwadziesciaznakow_2"},
        {"Trzydziesci_znakow_w_tej_nazwie", "Trzydziesci_znakow_w_tej_nazwie", "Trzydziesci_znakow_"},
        {"Trzydziesci_znakow_w_tej_nazwie", "Trzydziesci_znakow_i_inny_koniec", "Trzydziesci_znakow_"},
        {"Trzydziesci_znakow_w_tej_nazwie", "Trzydziesci_znakow_", "Trzydziesci_znakow_"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        Wyczysc_rejestry();
        Zbuduj_katalog();
        Wstaw_tytul(p.wstawiona, "a", "i");
        Zasoby.Sortuj(Porownaj_wg_Tytulu);
        Wstaw_klienta("Nowak", "1", "1", "1", 1);
        std::int16_t ktory = 0;
        ASSERT_NE(Zasoby.TKol1<TTytul>::Szukaj(Szukaj_wg_Tytulu, ktory, p.zapisana), nullptr);

        Szukaj_wyswietl_zasob(p.klucz);
        EXPECT_EQ(Wydruk(), std::string("\nZnaleziono ksiazke: \nTytul: ") + p.zapisana +
                                "\nAutor: a\nISBN: i\no indeksie: " + std::to_string(ktory) + "\n");

        Zwieksz_zasob(p.klucz, 7);
        const TPozycja* pozycja = Pozycja_nr(Pozycje, 7);
        ASSERT_NE(pozycja, nullptr);
        EXPECT_STREQ(pozycja->Podaj_tytul()->Podaj_nazwe(), p.zapisana);

        Wypozycz_zasob(1, p.klucz);
        EXPECT_EQ(Wypozyczenia_lista(), (std::vector<Para>{{7, 1}}));
        Zwroc_zasob(1, 7);

        Wypozycz_zasob_lub_zarezerwuj(1, p.klucz);  // the free copy: lent
        Wypozycz_zasob_lub_zarezerwuj(1, p.klucz);  // none left: reserved
        EXPECT_EQ(Wypozyczenia_lista(), (std::vector<Para>{{7, 1}}));
        EXPECT_EQ(Rezerwacje_lista(), (std::vector<std::pair<std::string, std::int16_t>>{{p.zapisana, 1}}));
        Zwroc_zasob(1, 7);

        Wypozycz_zarezerwowany_zasob(1, p.klucz);
        EXPECT_EQ(Wypozyczenia_lista(), (std::vector<Para>{{7, 1}}));
        EXPECT_EQ(Rezerwacje.Podaj_ile(), 0);
        Zwroc_zasob(1, 7);

        Zmniejsz_zasob(p.klucz, 7);
        EXPECT_EQ(Pozycja_nr(Pozycje, 7), nullptr);
        EXPECT_EQ(Wydruk(), "");
    }
}

// A name that differs within its first 19 characters is another title: not found, and the
// message shows the name whole, as it was given.
TEST_F(Programy, NieznalezionaDlugaNazwaJestPokazanaWCalosci) {
    Zbuduj_katalog();
    Wstaw_tytul("Trzydziesci_znakow_w_tej_nazwie", "a", "i");
    Zasoby.Sortuj(Porownaj_wg_Tytulu);
    const std::string inna = "Trzydziesci_znakow!w_tej_nazwie";
    const std::string brak = "\nNie znaleziono ksiazki o tytule " + inna + "\n";

    Szukaj_wyswietl_zasob(inna.c_str());
    EXPECT_EQ(Wydruk(), brak);
    Zwieksz_zasob(inna.c_str(), 7);
    EXPECT_EQ(Wydruk(), brak);
    Zmniejsz_zasob(inna.c_str(), 7);
    EXPECT_EQ(Wydruk(), brak);
    EXPECT_EQ(Pozycje.Podaj_ile(), 0);
}
