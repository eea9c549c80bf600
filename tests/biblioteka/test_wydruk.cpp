// The exact console text of every domain object, with each link set and unset.
#include <gtest/gtest.h>

#include <string>

#include "Srodowisko.h"
#include "wspolne/Liczone_czekanie.h"

namespace {

// One printing case: a label shown when the check fails, the text the object produced and the text
// it should have produced.
struct Oczekiwany_wydruk {
    const char* opis;
    std::string tekst;
    std::string oczekiwany;
};

// The empty subclass gives these tests a suite name of their own while they reuse the library
// fixture.
class WydrukObiektow : public Biblioteka {};

TEST_F(WydrukObiektow, KazdyObiektDrukujeDokladnieSwojeLinieITylkoUstawionePowiazania) {
    TWypozyczenie wypozyczenie(nullptr, nullptr);
    const TPozycja wolna(5, &tytul_a, nullptr);
    const TPozycja wypozyczona(5, &tytul_a, &wypozyczenie);
    const TPozycja bez_tytulu(6, nullptr, nullptr);
    const TPozycja wypozyczona_bez_tytulu(-32768, nullptr, &wypozyczenie);
    // Constructing a loan does not mark its copy as lent, so the link is set separately
    // afterwards. It points to a different loan object, which is enough: the printer just needs a
    // link that is not null.
    TPozycja pozycja_wypozyczenia(5, &tytul_a, nullptr);
    const TWypozyczenie pelne(&pozycja_wypozyczenia, &klient_a);
    pozycja_wypozyczenia.Nadaj_wypozyczenie(&wypozyczenie);
    const TWypozyczenie bez_klienta(&pozycja_wypozyczenia, nullptr);
    const TWypozyczenie z_wolna_pozycja(const_cast<TPozycja*>(&wolna), &klient_b);
    const TWypozyczenie bez_pozycji(nullptr, &klient_a);
    const TWypozyczenie puste(nullptr, nullptr);
    const TRezerwacja rezerwacja(&tytul_b, &klient_b);
    const TRezerwacja rezerwacja_bez_tytulu(nullptr, &klient_a);
    const TRezerwacja rezerwacja_bez_klienta(&tytul_a, nullptr);
    const TRezerwacja pusta(nullptr, nullptr);

    // A copy prints the word for lent from its own link, even when it is printed as part of a
    // loan, so a loan of a free copy lacks that word. Missing links leave out their lines without
    // a placeholder. Loans and reservations end with an empty line, which is all that remains when
    // both links are null.
    const Oczekiwany_wydruk przypadki[] = {
        {"title", Jako_tekst(tytul_a), "Tytul: Tytul1\nAutor: 1\nISBN: 1\n"},
        {"free copy", Jako_tekst(wolna), "Numer: 5\n" + TEKST_TYTULU_A},
        {"lent copy", Jako_tekst(wypozyczona), "wypozyczony Numer: 5\n" + TEKST_TYTULU_A},
        {"copy without title", Jako_tekst(bez_tytulu), "Numer: 6\n"},
        {"lent copy without title", Jako_tekst(wypozyczona_bez_tytulu), "wypozyczony Numer: -32768\n"},
        {"client", Jako_tekst(klient_a), "Nazwisko: Trelicz\nAdres: 4\nMiasto: 4\nKod: 4\nnumer: 3\n"},
        {"loan", Jako_tekst(pelne), "wypozyczony Numer: 5\n" + TEKST_TYTULU_A + TEKST_KLIENTA_A + "\n"},
        {"loan without client", Jako_tekst(bez_klienta), "wypozyczony Numer: 5\n" + TEKST_TYTULU_A + "\n"},
        {"loan of a free copy", Jako_tekst(z_wolna_pozycja), "Numer: 5\n" + TEKST_TYTULU_A + TEKST_KLIENTA_B + "\n"},
        {"loan without copy", Jako_tekst(bez_pozycji), TEKST_KLIENTA_A + "\n"},
        {"loan without links", Jako_tekst(puste), "\n"},
        {"reservation", Jako_tekst(rezerwacja), TEKST_TYTULU_B + TEKST_KLIENTA_B + "\n"},
        {"reservation without title", Jako_tekst(rezerwacja_bez_tytulu), TEKST_KLIENTA_A + "\n"},
        {"reservation without client", Jako_tekst(rezerwacja_bez_klienta), TEKST_TYTULU_A + "\n"},
        {"reservation without links", Jako_tekst(pusta), "\n"},
    };
    for (const Oczekiwany_wydruk& p : przypadki) {
        EXPECT_EQ(p.tekst, p.oczekiwany) << p.opis;
    }
}

// Copy 2 was added last and sits at the front, so it is printed first. The text is the same for
// both kinds of output; the console differs in pausing once after each of the two elements, while
// another stream must not block at all.
TEST_F(WydrukObiektow, RejestrDrukujeKazdyElementICzekaPoKazdymTylkoNaKonsoli) {
    Dodaj_pozycje(tytul_a, {1});
    Dodaj_pozycje(tytul_b, {2});
    klient_b.Dodaj_wypozyczenie(Pozycja_nr(pozycje, 1));
    Liczone_czekanie czekania;
    const std::string tekst = "Numer: 2\n" + TEKST_TYTULU_B + "wypozyczony Numer: 1\n" + TEKST_TYTULU_A;

    EXPECT_EQ(Jako_tekst_konsoli(pozycje), tekst);
    EXPECT_EQ(czekania.Ile(), 2);
    // The counter is reset so that the zero below speaks for the second printing alone.
    czekania.Zeruj();
    EXPECT_EQ(Jako_tekst(pozycje), tekst);
    EXPECT_EQ(czekania.Ile(), 0);
}

// A text field may hold any bytes (a loaded file decides them); the printers show its control
// characters (C1 controls too) as '?', and the field itself keeps them.
TEST(WydrukTekstow, BajtySterujacePolNaKonsoliSaZnakamiZapytania) {
    // Just the escape byte is replaced, and the harmless "[2J" after it stays. A terminal then
    // shows those characters instead of clearing the screen.
    const char* const nazwa = "\x1b[2JTytul\a";
    const char* const autor = "A\rB\tC";
    // The bytes 0xC5 0x81 form one UTF-8 letter and must survive, although 0x81 by itself lies in
    // the C1 range. The 0x9B after them belongs to no letter and becomes '?'. Testing single bytes
    // could not tell these cases apart.
    const char* const isbn = "\x7f\xc5\x81\x9b";
    const TTytul tytul(nazwa, autor, isbn, nullptr, nullptr);
    // The 'd' is written as \x64 because a hex escape takes in all the hex digits that follow, so
    // a plain 'd' after \xb3 would be read as part of it. The final \x20 is a space, which is not
    // a control character and is printed unchanged.
    const TDane_klienta klient(-1, "\x1b]0;x\x07", "ul.\tPolna", "\xc5\x81\xc3\xb3\x64z\r", "\x01\x1f\x20", nullptr,
                               nullptr);
    TPozycja pozycja(1, const_cast<TTytul*>(&tytul), nullptr);

    const std::string tekst_tytulu = "Tytul: ?[2JTytul?\nAutor: A?B?C\nISBN: ?\xc5\x81?\n";  // a lone 0x9B is CSI
    const Oczekiwany_wydruk przypadki[] = {
        {"title", Jako_tekst(tytul), tekst_tytulu},
        {"client", Jako_tekst(klient),
         "Nazwisko: ?]0;x?\nAdres: ul.?Polna\nMiasto: \xc5\x81\xc3\xb3\x64z?\nKod: ?? \nnumer: -1\n"},
        {"copy", Jako_tekst(pozycja), "Numer: 1\n" + tekst_tytulu},
    };
    for (const Oczekiwany_wydruk& p : przypadki) {
        EXPECT_EQ(p.tekst, p.oczekiwany) << p.opis;
    }
    // The replacement is made on output alone. The stored bytes must stay as they were, or
    // searching and saving would work on altered text.
    EXPECT_STREQ(tytul.Podaj_nazwe(), nazwa);
    EXPECT_STREQ(tytul.Podaj_autora(), autor);
    EXPECT_STREQ(tytul.Podaj_ISBN(), isbn);
    EXPECT_STREQ(klient.Podaj_nazwisko(), "\x1b]0;x\x07");
}

}  // namespace
