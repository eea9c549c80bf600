// The lending operations: lending, returning, lending or reserving, lending a reserved title,
// and printing the loan and reservation registers.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Srodowisko_programow.h"
#include "programy/Wydruk.h"
#include "wspolne/Straz_realokatora.h"

using Numery = std::vector<std::int16_t>;
using Pary = std::vector<Para>;
using Rezerwacje_t = std::vector<std::pair<std::string, std::int16_t>>;

namespace {

// Builds the expected text of a copy: the word for a lent copy only when it is on loan, then the
// number line, then the text of title number `tytul`. Tekst_pozycji(2, 2, true) begins
// "wypozyczony Numer: 2" and goes on with Tytul2.
std::string Tekst_pozycji(std::int16_t numer, int tytul, bool wypozyczona) {
    return std::string(wypozyczona ? "wypozyczony " : "") + "Numer: " + std::to_string(numer) + "\n" +
           Tekst_tytulu(tytul);
}

}  // namespace

// One run through lending, printing, returning and reserving, where each step starts from the
// state the one before it left. Client 2 borrows copies 5 and 2 and returns 5, and client 3 then
// has to reserve Tytul2 because its only copy is still out.
TEST_F(Programy, PrzebiegWypozyczenZwrotuIRezerwacji) {
    Zbuduj_biblioteke();
    Wypozycz_zasob(2, "Tytul1");  // the free copy of Tytul1 nearest the end: 5
    Wypozycz_zasob(2, "Tytul2");
    // Each pair is copy number, then client number. New loans go to the front, so copy 2, lent
    // second, comes first.
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 2}, {5, 2}}));
    EXPECT_EQ(Pozycje_wypozyczone(), (Numery{2, 5}));

    Drukuj_rejestr(Wypozyczenia);
    // Each loan prints its copy, its client and an empty line; one more line end closes the whole
    // register.
    EXPECT_EQ(Wydruk(), Tekst_pozycji(2, 2, true) + TEKST_GRYZECKI + "\n" +  //
                            Tekst_pozycji(5, 1, true) + TEKST_GRYZECKI + "\n" + "\n");
    // Printing waits for a key once per element: two loans, two waits.
    EXPECT_EQ(klawisze.Ile(), 2);

    Zwroc_zasob(2, 5);
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 2}}));
    EXPECT_EQ(Pozycje_wypozyczone(), (Numery{2}));
    // Returning must also clear the mark on the copy, not just remove the loan from the register,
    // so the printed text loses its first word.
    EXPECT_EQ(Jako_tekst(*Pozycja_nr(Pozycje, 5)), Tekst_pozycji(5, 1, false));

    Wypozycz_zasob_lub_zarezerwuj(4, "Tytul2");  // no client number 4
    EXPECT_EQ(Rezerwacje.Podaj_ile(), 0);
    Wypozycz_zasob_lub_zarezerwuj(3, "Tytul2");  // no free copy: reserved
    EXPECT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul2", 3}}));
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 2}}));
    EXPECT_EQ(Wydruk(), "");

    // The count still holds the two waits from printing the loans; without the reset the check
    // below would see 3.
    klawisze.Zeruj();
    Drukuj_rejestr(Rezerwacje);
    EXPECT_EQ(Wydruk(), Tekst_tytulu(2) + TEKST_TRELICZ + "\n" + "\n");
    EXPECT_EQ(klawisze.Ile(), 1);
}

// With no elements only the closing line end is printed, and no key is awaited.
TEST_F(Programy, PustyRejestrDrukujeTylkoKoniecWiersza) {
    Drukuj_rejestr(Wypozyczenia);
    EXPECT_EQ(Wydruk(), "\n");
    EXPECT_EQ(klawisze.Ile(), 0);
}

// The loan of copy 2 to client 1 is the state every refused call must leave as it is. Plain
// lending also makes no reservation when it fails, unlike Wypozycz_zasob_lub_zarezerwuj.
TEST_F(Programy, WypozyczZasobBezWolnejPozycjiTytuluAlboKlientaNiczegoNieZmienia) {
    Zbuduj_biblioteke();
    Dodaj_tytul_bez_pozycji();
    Wypozycz_zasob(1, "Tytul2");  // the only copy of Tytul2
    ASSERT_EQ(Wypozyczenia_lista(), (Pary{{2, 1}}));
    struct Przypadek {
        const char* opis;
        std::int16_t klient;
        const char* tytul;
    };
    // Each row lacks one thing only. Client 9 asks for Tytul3, which still has a free copy, so the
    // missing client alone must stop the loan.
    const Przypadek przypadki[] = {
        {"every copy of the title on loan", 3, "Tytul2"},
        {"a title without any copy", 3, "Tytul5"},
        {"no such title", 3, "Tytul9"},
        {"no such client", 9, "Tytul3"},
        {"a null title name", 3, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wypozycz_zasob(p.klient, p.tytul);
        EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 1}}));
        EXPECT_EQ(Pozycje_wypozyczone(), (Numery{2}));
        EXPECT_EQ(Rezerwacje.Podaj_ile(), 0);
        EXPECT_EQ(Wydruk(), "");
    }
}

// A return needs both the client and the copy number to match a loan. Copy 2 is lent to client 2,
// so client 1, who exists, cannot return it.
TEST_F(Programy, ZwrocZasobKonczyTylkoWlasneWypozyczenieKlienta) {
    Zbuduj_biblioteke();
    Wypozycz_zasob(2, "Tytul2");
    struct Przypadek {
        const char* opis;
        std::int16_t klient;
        std::int16_t numer;
    };
    const Przypadek przypadki[] = {
        {"a copy that is not on loan", 2, 3},
        {"a copy on loan to another client", 1, 2},
        {"a number no copy has", 2, 99},
        {"no such client", 9, 2},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Zwroc_zasob(p.klient, p.numer);
        EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 2}}));
        EXPECT_EQ(Pozycje_wypozyczone(), (Numery{2}));
    }

    Zwroc_zasob(2, 2);
    EXPECT_EQ(Wypozyczenia.Podaj_ile(), 0);
    // The register and the copies are checked separately: a return has to end the loan on both
    // sides, or the copy could not be lent again.
    EXPECT_EQ(Pozycje_wypozyczone(), (Numery{}));
    // The copy is free again and can be lent once more.
    Wypozycz_zasob(3, "Tytul2");
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 3}}));
    EXPECT_EQ(Wydruk(), "");
}

TEST_F(Programy, WypozyczZasobLubZarezerwujWypozyczaWolnaPozycjeInaczejRezerwuje) {
    Zbuduj_biblioteke();
    Dodaj_tytul_bez_pozycji();

    Wypozycz_zasob_lub_zarezerwuj(1, "Tytul3");  // a free copy: lent, not reserved
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{3, 1}}));
    EXPECT_EQ(Rezerwacje.Podaj_ile(), 0);

    Wypozycz_zasob_lub_zarezerwuj(2, "Tytul3");  // no free copy left: reserved
    Wypozycz_zasob_lub_zarezerwuj(2, "Tytul5");  // no copy at all: reserved
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{3, 1}}));
    // New reservations go to the front as well, so Tytul5, reserved second, is listed first.
    EXPECT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul5", 2}, {"Tytul3", 2}}));

    // The unknown client is tried with Tytul3, whose copy is out, and with Tytul4, which nobody
    // has borrowed here. Neither a loan nor a reservation may come of it.
    Wypozycz_zasob_lub_zarezerwuj(9, "Tytul3");  // no such client
    Wypozycz_zasob_lub_zarezerwuj(9, "Tytul4");
    Wypozycz_zasob_lub_zarezerwuj(1, "Tytul9");  // no such title
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{3, 1}}));
    EXPECT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul5", 2}, {"Tytul3", 2}}));
    EXPECT_EQ(Wydruk(), "");
}

// Lending a reserved title ends the reservation only once a loan is made, and only the borrowing
// client's own. Two clients reserve the same title so that removing the wrong entry would show.
TEST_F(Programy, WypozyczZarezerwowanyZasobWypozyczaIKonczyWlasnaRezerwacje) {
    Zbuduj_biblioteke();
    Wypozycz_zasob(1, "Tytul2");
    Wypozycz_zasob_lub_zarezerwuj(3, "Tytul2");
    Wypozycz_zasob_lub_zarezerwuj(2, "Tytul2");
    ASSERT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul2", 2}, {"Tytul2", 3}}));

    // No free copy: neither a loan nor the end of the reservation.
    Wypozycz_zarezerwowany_zasob(3, "Tytul2");
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 1}}));
    EXPECT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul2", 2}, {"Tytul2", 3}}));

    Zwroc_zasob(1, 2);
    // Client 3 gets the copy although client 2's reservation stands first in the list: the entry
    // to end is chosen by client and title, not by position.
    Wypozycz_zarezerwowany_zasob(3, "Tytul2");
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 3}}));
    EXPECT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul2", 2}})) << "another client's reservation stays";

    // Without a reservation of the title the free copy is lent all the same.
    Wypozycz_zarezerwowany_zasob(1, "Tytul3");
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{3, 1}, {2, 3}}));
    EXPECT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul2", 2}}));
    EXPECT_EQ(Wydruk(), "");
}

// Client 2 holds a reservation of Tytul5, which has no copy, so the first row shows that a
// standing reservation is kept when there is nothing to lend. In the last row Tytul1 has free
// copies, and only the client is missing.
TEST_F(Programy, WypozyczZarezerwowanyZasobBezPozycjiTytuluAlboKlientaNiczegoNieZmienia) {
    Zbuduj_biblioteke();
    Dodaj_tytul_bez_pozycji();
    Wypozycz_zasob_lub_zarezerwuj(2, "Tytul5");
    ASSERT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul5", 2}}));
    struct Przypadek {
        const char* opis;
        std::int16_t klient;
        const char* tytul;
    };
    const Przypadek przypadki[] = {
        {"a title without any copy", 2, "Tytul5"},
        {"no such title", 2, "Tytul9"},
        {"no such client", 9, "Tytul5"},
        {"no such client, a title with a free copy", 9, "Tytul1"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wypozycz_zarezerwowany_zasob(p.klient, p.tytul);
        EXPECT_EQ(Wypozyczenia.Podaj_ile(), 0);
        EXPECT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul5", 2}}));
        EXPECT_EQ(Wydruk(), "");
    }
}

// The reservation is made while copy 2 is out, since a free copy would be lent instead. The return
// then leaves a free copy and a standing reservation, so the refused memory is the only obstacle.
TEST_F(Programy, NieudaneWypozyczenieZarezerwowanegoZasobuZostawiaRezerwacje) {
    Zbuduj_biblioteke();
    Wypozycz_zasob(1, "Tytul2");
    Wypozycz_zasob_lub_zarezerwuj(3, "Tytul2");
    Zwroc_zasob(1, 2);
    ASSERT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul2", 3}}));

    // The loan register cannot grow, so the loan is not made.
    {
        // The refusing reallocator is in force only inside this block; the repeated call below
        // runs with memory available again.
        const Straz_realokatora straz(Odmawiajacy_realokator);
        Wypozycz_zarezerwowany_zasob(3, "Tytul2");
    }
    EXPECT_EQ(Wypozyczenia.Podaj_ile(), 0);
    // The failed loan must not leave the copy marked as lent with no loan in the register, as it
    // could then be neither lent nor returned.
    EXPECT_EQ(Pozycje_wypozyczone(), (Numery{}));
    // The loan has to succeed before the reservation is dropped; in the other order client 3 would
    // end up with neither.
    EXPECT_EQ(Rezerwacje_lista(), (Rezerwacje_t{{"Tytul2", 3}}));

    // The same call now succeeds, which shows that the failed attempt left the copy, the register
    // and the reservation fit for use.
    Wypozycz_zarezerwowany_zasob(3, "Tytul2");
    EXPECT_EQ(Wypozyczenia_lista(), (Pary{{2, 3}}));
    EXPECT_EQ(Rezerwacje.Podaj_ile(), 0);
}
