// The smallest library file: a title register (id 2) with title 7 "Tytul1" "1" "1", and a copy
// register (id 3) with that title's free copy number 1 (id 10). Saved through the library's class
// map it is exactly the 37 lines below; loaded into the registers it rebuilds that library and
// saves again to the same text.
#include <gtest/gtest.h>

#include <string>

#include "programy/Rejestry.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Mapa_wlasna.h"
#include "wspolne/Proces.h"
#include "wspolne/Strumienie.h"
#include "wspolne/Teksty_definicji.h"

namespace {

// The table section lists a class code and an id for each object, and the definitions follow in
// the same order. An object comes right after the collection that holds it: title 7 after
// collection 2, copy 10 after collection 3. An id of -1 stands for a link that is not set. In the
// C++ text "<\\" is a single backslash in the file.
const std::string PRZYKLAD = Linie({
    "<Definicja_obiektu>",            // 1
    "<Nazwa_klasy>Tablica_obiektow",  // 2
    "<Tablica_obiektow>",             // 3
    "<Kod_klasy>1",                   // 4
    "<Obiekt_ID><id>2",               // 5
    "<Kod_klasy>2",                   // 6
    "<Obiekt_ID><id>7",               // 7
    "<Kod_klasy>1",                   // 8
    "<Obiekt_ID><id>3",               // 9
    "<Kod_klasy>3",                   // 10
    "<Obiekt_ID><id>10",              // 11
    "<\\Tablica_obiektow>",           // 12
    "<\\Definicja_obiektu>",          // 13
    "<Definicja_obiektu>",            // 14
    "<Nazwa_klasy>TKol1",             // 15
    "<Obiekt_ID><id>2",               // 16
    "<1",                             // 17
    "<\\Definicja_obiektu>",          // 18
    "<Definicja_obiektu>",            // 19
    "<Nazwa_klasy>TTytul",            // 20
    "<Obiekt_ID><id>7",               // 21
    "<Tytul1",                        // 22
    "1",                              // 23
    "1",                              // 24
    "<\\Definicja_obiektu>",          // 25
    "<Definicja_obiektu>",            // 26
    "<Nazwa_klasy>TKol1",             // 27
    "<Obiekt_ID><id>3",               // 28
    "<1",                             // 29
    "<\\Definicja_obiektu>",          // 30
    "<Definicja_obiektu>",            // 31
    "<Nazwa_klasy>TPozycja",          // 32
    "<Obiekt_ID><id>10",              // 33
    "<1",                             // 34
    "<TTytul><id>7",                  // 35
    "<TWypozyczenie><id>-1",          // 36
    "<\\Definicja_obiektu>",          // 37
});

using PrzykladPliku = Folder_tymczasowy;

// Builds the library by hand and compares the saved file as a whole, so a change to a tag, to the
// order or to a line end fails here.
TEST_F(PrzykladPliku, ZapisDajeTrzydziesciSiedemLinii) {
    Mapa_wlasna w(Podaj_rejestry());
    TKol3<TTytul> zasoby;
    TKol3<TPozycja> pozycje;
    TKol3<TRezerwacja> rezerwacje;
    // The ids are set by hand because those from the running counter depend on what was
    // constructed earlier, and the expected text has fixed ids.
    zasoby.Nadaj_obiekt_ID(2);
    pozycje.Nadaj_obiekt_ID(3);
    TTytul* tytul = new TTytul("Tytul1", "1", "1", &pozycje, &rezerwacje);
    tytul->Nadaj_obiekt_ID(7);
    ASSERT_EQ(zasoby.Wstaw_nowy(tytul, 0), 1);
    // The copy is created through its title, which links the two and puts the copy in the title's
    // collection. It gets a fresh id there, replaced by 10 below.
    tytul->Wstaw_pozycje(nullptr, 1);
    ASSERT_EQ(pozycje.Podaj_ile(), 1);
    pozycje.Element(0)->Nadaj_obiekt_ID(10);

    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&w.mapa);
    // Registering a collection also enters its elements, so two calls give the four table entries.
    // Their order decides the order in the file. The reservation collection is not registered and
    // so does not appear, although the title points to it.
    zasoby.Zarejestruj_w_tablicy(&tablica);
    pozycje.Zarejestruj_w_tablicy(&tablica);
    const std::string plik = Sciezka("prob1.txt");
    EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);
    EXPECT_EQ(Czytaj_plik(plik), PRZYKLAD);

    // The copies go first, while the title they point to still exists.
    pozycje.Usun_kolekcje();
    zasoby.Usun_kolekcje();
}

// The file is loaded in a separate process because loading fills the global registers, which would
// otherwise carry over into other tests. The second file is checked back in the parent, as the
// disk is what the two processes share.
TEST_F(PrzykladPliku, OdczytOdbudowujeRejestryIZapisujeTenSamTekst) {
    Pisz_plik(Sciezka("prob1.txt"), PRZYKLAD);
    Sprawdz_w_osobnym_procesie([this] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        ASSERT_EQ(tablica.Odczytaj(Sciezka("prob1.txt").c_str()), 1);

        EXPECT_EQ(Zasoby.Podaj_obiekt_ID(), 2);
        EXPECT_EQ(Pozycje.Podaj_obiekt_ID(), 3);
        ASSERT_EQ(Zasoby.Podaj_ile(), 1);
        ASSERT_EQ(Pozycje.Podaj_ile(), 1);
        const TTytul* tytul = Zasoby.Element(0);
        const TPozycja* pozycja = Pozycje.Element(0);
        EXPECT_EQ(tytul->Podaj_obiekt_ID(), 7);
        EXPECT_STREQ(tytul->Podaj_nazwe(), "Tytul1");
        EXPECT_STREQ(tytul->Podaj_autora(), "1");
        EXPECT_STREQ(tytul->Podaj_ISBN(), "1");
        // The title's definition has just three texts and names no collections. The load connects
        // the title to the global registers itself.
        EXPECT_EQ(tytul->Podaj_kolekcje_pozycji(), &Pozycje);
        EXPECT_EQ(tytul->Podaj_kolekcje_rezerwacji(), &Rezerwacje);
        EXPECT_EQ(pozycja->Podaj_obiekt_ID(), 10);
        EXPECT_EQ(pozycja->Podaj_Numer(), 1);
        EXPECT_EQ(pozycja->Podaj_tytul(), tytul);
        EXPECT_EQ(pozycja->Podaj_wypozyczenie(), nullptr);

        // The table holds the file's entries in the file's order.
        ASSERT_EQ(tablica.Podaj_ile(), 4);
        // The table points to the very objects that sit in the registers, not to copies of them.
        EXPECT_EQ(tablica[0], &Zasoby);
        EXPECT_EQ(tablica[1], tytul);
        EXPECT_EQ(tablica[2], &Pozycje);
        EXPECT_EQ(tablica[3], pozycja);
        EXPECT_EQ(Liczniki(), (Stan_licznikow{2, 1, 1, 0, 0, 0}));

        EXPECT_EQ(tablica.Zapisz(Sciezka("prob2.txt").c_str()), 1);
        // The registers are cleared after the save, because the table still refers to their
        // objects while it writes them.
        Wyczysc_rejestry();
    });
    EXPECT_EQ(Czytaj_plik(Sciezka("prob2.txt")), PRZYKLAD);
}

// The element count of a collection's definition is not the register's membership: the register
// holds the objects that the table section placed in it, whatever count the file states.
TEST_F(PrzykladPliku, LiczbaElementowZPlikuNieZmieniaRejestru) {
    std::string tekst = PRZYKLAD;
    // The id line is part of the searched text because "<1" alone occurs three times: as both
    // counts and as the copy's number. The same id line in the table section is followed by a
    // class code, so it does not match.
    const std::string liczba_zasobow = "<Obiekt_ID><id>2\n<1\n";
    const std::string liczba_pozycji = "<Obiekt_ID><id>3\n<1\n";
    tekst.replace(tekst.find(liczba_zasobow), liczba_zasobow.size(), "<Obiekt_ID><id>2\n<5\n");
    tekst.replace(tekst.find(liczba_pozycji), liczba_pozycji.size(), "<Obiekt_ID><id>3\n<0\n");
    Pisz_plik(Sciezka("liczby.txt"), tekst);
    Sprawdz_w_osobnym_procesie([this] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        ASSERT_EQ(tablica.Odczytaj(Sciezka("liczby.txt").c_str()), 1);
        ASSERT_EQ(Zasoby.Podaj_ile(), 1);
        ASSERT_EQ(Pozycje.Podaj_ile(), 1);
        // The file claims five titles, but position 1 is empty: the count neither creates elements
        // nor reserves places that look filled.
        EXPECT_EQ(Zasoby.Element(1), nullptr);
        EXPECT_EQ(Pozycje.Element(0)->Podaj_tytul(), Zasoby.Element(0));
        EXPECT_STREQ(Zasoby.Element(0)->Podaj_nazwe(), "Tytul1");
        // Saved again, each count is the register's own.
        EXPECT_EQ(tablica.Zapisz(Sciezka("prob2.txt").c_str()), 1);
        Wyczysc_rejestry();
    });
    EXPECT_EQ(Czytaj_plik(Sciezka("prob2.txt")), PRZYKLAD);
}

// A link that the repair after the load makes null is found with the entry of its own object:
// the copy (entry 4, id 10, its definition from line 37) names a loan 11 (entry 7) that names no
// copy back.
TEST_F(PrzykladPliku, PowiazanieBezParyMaWpisIDefinicjeSwojegoObiektu) {
    std::string tekst = PRZYKLAD;
    const std::string koniec_tablicy = "<Obiekt_ID><id>10\n<\\Tablica_obiektow>\n";
    // Three entries are added: collections 4 and 5 and loan 11, which follows collection 5 as its
    // element. They take two lines each, so everything after the table moves down by six, and the
    // copy's definition starts at 31 + 6 = 37.
    tekst.replace(tekst.find(koniec_tablicy), koniec_tablicy.size(),
                  "<Obiekt_ID><id>10\n<Kod_klasy>1\n<Obiekt_ID><id>4\n<Kod_klasy>1\n<Obiekt_ID><id>5\n"
                  "<Kod_klasy>5\n<Obiekt_ID><id>11\n<\\Tablica_obiektow>\n");
    const std::string bez_wypozyczenia = "<TWypozyczenie><id>-1\n";
    // The copy now names loan 11, while the loan's own definition below has -1 for its copy. This
    // leaves the link one-sided.
    tekst.replace(tekst.find(bez_wypozyczenia), bez_wypozyczenia.size(), "<TWypozyczenie><id>11\n");
    // The new definitions follow the order of the new table entries: the empty collection 4,
    // collection 5 with one element, then the loan.
    tekst += Linie({"<Definicja_obiektu>", "<Nazwa_klasy>TKol1", "<Obiekt_ID><id>4", "<0", "<\\Definicja_obiektu>",
                    "<Definicja_obiektu>", "<Nazwa_klasy>TKol1", "<Obiekt_ID><id>5", "<1", "<\\Definicja_obiektu>",
                    "<Definicja_obiektu>", "<Nazwa_klasy>TWypozyczenie", "<Obiekt_ID><id>11", "<TPozycja><id>-1",
                    "<TDane_klienta><id>-1", "<\\Definicja_obiektu>"});
    Pisz_plik(Sciezka("bez_pary.txt"), tekst);
    Sprawdz_w_osobnym_procesie([this] {
        Mapa_wlasna w(Podaj_rejestry());
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&w.mapa);
        // A one-sided link does not fail the load. It still returns 1, and the dropped link is
        // reported through the counter and the findings checked below.
        ASSERT_EQ(tablica.Odczytaj(Sciezka("bez_pary.txt").c_str()), 1);
        ASSERT_EQ(tablica.Podaj_ile(), 7);
        EXPECT_EQ(tablica.Podaj_porzucone_powiazania(), 1);
        EXPECT_EQ(Pozycje.Element(0)->Podaj_wypozyczenie(), nullptr);
        const Ustalenia_odczytu& ustalenia = tablica.Podaj_ustalenia();
        ASSERT_EQ(ustalenia.Podaj_ile(), 1);
        const Ustalenia_odczytu::Ustalenie* u = ustalenia.Podaj(0);
        EXPECT_EQ(u->rodzaj, Ustalenia_odczytu::Rodzaj::Powiazanie_bez_pary);
        // Entries are counted from 1 in a finding, while the table's index starts at 0, so the
        // copy at index 3 is reported as entry 4.
        EXPECT_EQ(u->wpis, 4);
        EXPECT_EQ(u->obiekt_ID, 10);
        EXPECT_EQ(u->kod_klasy, 3);
        EXPECT_EQ(u->linia, 37);
        // For this kind of finding the field holds the id that the dropped link named, here loan
        // 11, and not a quantity.
        EXPECT_EQ(u->ile, 11);
        Wyczysc_rejestry();
    });
}

}  // namespace
