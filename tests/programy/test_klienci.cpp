// The client operations: inserting clients, and finding and showing them by number and by
// surname.
#include <cstdint>
#include <string>
#include <vector>

#include "Srodowisko_programow.h"

using Numery = std::vector<std::int16_t>;

// Each accepted client goes to the front, so inserting 2, 1 and 3 leaves the register as 3, 1, 2.
// The second client numbered 2 is refused although its surname and address differ.
TEST_F(Programy, WstawKlientaWstawiaNaPoczatekIOdrzucaIstniejacyNumer) {
    Wstaw_klienta("Gryzecki", "1", "1", "1", 2);
    const std::int16_t przed = Nastepny_ID();
    Wstaw_klienta("Iksak", "2", "2", "2", 2);
    // Nastepny_ID() itself uses up an id, so two calls with nothing created between them differ by
    // exactly 1. An object built for the refused client, even one deleted at once, would make the
    // difference 2.
    EXPECT_EQ(Nastepny_ID(), przed + 1) << "a refused client must create no object";
    Wstaw_klienta("Betacki", "3", "3", "3", 1);
    Wstaw_klienta("Trelicz", "4", "4", "4", 3);

    // A fatal check, because the lines below dereference elements 0 to 2.
    ASSERT_EQ(Numery_klientow(), (Numery{3, 1, 2}));
    EXPECT_EQ(Jako_tekst(*Klienci.Element(0)), TEKST_TRELICZ);
    EXPECT_EQ(Jako_tekst(*Klienci.Element(1)), TEKST_BETACKI);
    EXPECT_EQ(Jako_tekst(*Klienci.Element(2)), TEKST_GRYZECKI);
    for (std::int16_t i = 0; i < Klienci.Podaj_ile(); ++i) {
        // The links go to the shared registers themselves, so addresses are compared, not
        // contents.
        EXPECT_EQ(Klienci.Element(i)->Podaj_kolekcje_wypozyczen(), &Wypozyczenia);
        EXPECT_EQ(Klienci.Element(i)->Podaj_kolekcje_rezerwacji(), &Rezerwacje);
    }

    // Only the number must be new: a second client may share a surname.
    Wstaw_klienta("Gryzecki", "9", "9", "9", 7);
    EXPECT_EQ(Numery_klientow(), (Numery{7, 3, 1, 2}));
    EXPECT_EQ(Wydruk(), "");
}

// The expected indexes show the library's clients standing in number order: 1, 2, 3 at 0, 1, 2.
// The missing keys lie just past the last number, below the first, and at the top of the 16-bit
// range.
TEST_F(Programy, SzukajWyswietlWgNumeruPokazujeKlientaZIndeksemAlboBrak) {
    Zbuduj_biblioteke();
    struct Przypadek {
        std::int16_t klucz;
        std::string oczekiwany;
    };
    const std::string brak = "\nNie znaleziono klienta o numerze ";
    const Przypadek przypadki[] = {
        {1, "\nZnaleziono klienta: \n" + TEKST_BETACKI + "o indeksie: 0\n"},
        {2, "\nZnaleziono klienta: \n" + TEKST_GRYZECKI + "o indeksie: 1\n"},
        {3, "\nZnaleziono klienta: \n" + TEKST_TRELICZ + "o indeksie: 2\n"},
        {4, brak + "4\n"},
        {0, brak + "0\n"},
        {-1, brak + "-1\n"},
        {32767, brak + "32767\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        // The key's type picks the search: a std::int16_t searches by number, a const char* by
        // surname. The typed field keeps 0 a number, where a bare literal 0 could also pass for a
        // null pointer.
        Szukaj_wyswietl(p.klucz);
        // Wydruk() hands over only what was printed since its last call, so each row is compared
        // with its own message alone.
        EXPECT_EQ(Wydruk(), p.oczekiwany);
    }
    EXPECT_EQ(klawisze.Ile(), 0);
}

TEST_F(Programy, SzukajWyswietlWgNazwiskaPokazujeKlientaZIndeksemAlboBrak) {
    Zbuduj_biblioteke();
    // The register is put in surname order before the search, and the expected indexes are
    // positions in that order. For these three clients it is the same as number order.
    Klienci.Sortuj(Porownaj_wg_Nazwiska);
    struct Przypadek {
        const char* klucz;
        std::string oczekiwany;
    };
    const std::string brak = "\nNie znaleziono klienta o nazwisku ";
    // Gryze and Gryzeckia miss Gryzecki from both sides, one too short and one too long. A null
    // key is reported like an empty one, with nothing after the label.
    const Przypadek przypadki[] = {
        {"Betacki", "\nZnaleziono klienta: \n" + TEKST_BETACKI + "o indeksie: 0\n"},
        {"Gryzecki", "\nZnaleziono klienta: \n" + TEKST_GRYZECKI + "o indeksie: 1\n"},
        {"Trelicz", "\nZnaleziono klienta: \n" + TEKST_TRELICZ + "o indeksie: 2\n"},
        {"Gryze", brak + "Gryze\n"},  // a prefix is no match
        {"Gryzeckia", brak + "Gryzeckia\n"},
        {"Zet", brak + "Zet\n"},  // after every surname
        {"", brak + "\n"},
        {nullptr, brak + "\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.klucz != nullptr ? p.klucz : "(null)");
        Szukaj_wyswietl(p.klucz);
        EXPECT_EQ(Wydruk(), p.oczekiwany);
    }
}

// Clients 2 and 7 share a surname and stand side by side at 1 and 2 after the sort, between
// Betacki and Trelicz. The search must report index 1, not just either match.
TEST_F(Programy, SzukajWyswietlWgNazwiskaPokazujePierwszegoZJednakowych) {
    Zbuduj_biblioteke();
    Wstaw_klienta("Gryzecki", "9", "9", "9", 7);
    Klienci.Sortuj(Porownaj_wg_Nazwiska);
    ASSERT_STREQ(Klienci.Element(1)->Podaj_nazwisko(), "Gryzecki");
    ASSERT_STREQ(Klienci.Element(2)->Podaj_nazwisko(), "Gryzecki");

    Szukaj_wyswietl("Gryzecki");
    // The expected text is read from element 1 itself, so the test does not depend on which of the
    // two equal surnames the sort puts first.
    EXPECT_EQ(Wydruk(), "\nZnaleziono klienta: \n" + Jako_tekst(*Klienci.Element(1)) + "o indeksie: 1\n");
}

// The search by surname compares the surname cut as the client stores it: a client inserted with
// a surname longer than a field holds is found by it; the message of a miss shows the surname as
// it was given.
TEST_F(Programy, SzukajWyswietlZnajdujeKlientaPoNazwiskuZWstawienia) {
    Zbuduj_biblioteke();
    Wstaw_klienta("Konstantynopolitanczykowianeczka", "5", "5", "5", 5);
    Klienci.Sortuj(Porownaj_wg_Nazwiska);
    const std::string znaleziony =
        "\nZnaleziono klienta: \nNazwisko: Konstantynopolitanc\nAdres: 5\nMiasto: 5\n"
        "Kod: 5\nnumer: 5\no indeksie: 2\n";
    struct Przypadek {
        const char* klucz;
        std::string oczekiwany;
    };
    // The stored surname is the first 19 characters, Konstantynopolitanc. Keys are cut the same
    // way, so Konstantynopolitancowie matches too. The 18-character Konstantynopolitan stays
    // shorter and misses, and the last key differs in its 19th character, s against c.
    const Przypadek przypadki[] = {
        {"Konstantynopolitanczykowianeczka", znaleziony},
        {"Konstantynopolitanc", znaleziony},
        {"Konstantynopolitancowie", znaleziony},
        {"Konstantynopolitan", "\nNie znaleziono klienta o nazwisku Konstantynopolitan\n"},
        {"Konstantynopolitanski_ponad_19", "\nNie znaleziono klienta o nazwisku Konstantynopolitanski_ponad_19\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        Szukaj_wyswietl(p.klucz);
        EXPECT_EQ(Wydruk(), p.oczekiwany);
    }
}
