// Writing the library's objects: each format writes its class's definition line by line, links
// as the ids of the linked objects and a null link as the id -1.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Biblioteka_probna.h"
#include "format_tekstu/Format_klienta.h"
#include "format_tekstu/Format_pozycji.h"
#include "format_tekstu/Format_rezerwacji.h"
#include "format_tekstu/Format_tytulu.h"
#include "format_tekstu/Format_wypozyczenia.h"
#include "wspolne/Mapa_wlasna.h"
#include "wspolne/Teksty_definicji.h"

namespace {

using ZapisFormatow = Biblioteka_probna;

// Compares the complete text that the formats write with expected strings, then checks that texts
// which cannot be read back are refused. The tests share the fixture's linked objects, whose ids
// show up in the expected link lines, and add local objects with ids of their own. In the two
// table-driven tests the writing happens while the array is being initialised, so the loop
// afterwards only compares finished strings. The last test covers both levels: a single format
// failing its stream, and a whole table returning 0 with a reason.
struct Przypadek_zapisu {
    const char* opis;
    std::string zapis;
    std::string oczekiwany;
};

TEST_F(ZapisFormatow, KazdaKlasaZapisujeSwojeLinie) {
    TPozycja wolna(5, &tytul, nullptr);
    wolna.Nadaj_obiekt_ID(14);
    // A negative number must keep its sign after the "<", and 32767 is the largest id a signed
    // 16-bit value can hold.
    TPozycja ujemna(-3, &tytul2, nullptr);
    ujemna.Nadaj_obiekt_ID(32767);

    // Only the first plain attribute carries a "<"; the ones after it stand bare on their lines,
    // so the client with number 2 gives "<2", "Gryzecki", "1", "1", "1". The doubled backslash in
    // the end line is one character in the text.
    const Przypadek_zapisu przypadki[] = {
        {"wolna pozycja", Zapis<Format_pozycji>(wolna),
         Linie({"<Definicja_obiektu>", "<Nazwa_klasy>TPozycja", "<Obiekt_ID><id>14", "<5", "<TTytul><id>7",
                "<TWypozyczenie><id>-1", "<\\Definicja_obiektu>"})},
        {"wypozyczona pozycja", Zapis<Format_pozycji>(pozycja),
         Linie({"<Definicja_obiektu>", "<Nazwa_klasy>TPozycja", "<Obiekt_ID><id>11", "<2", "<TTytul><id>7",
                "<TWypozyczenie><id>19", "<\\Definicja_obiektu>"})},
        {"pozycja o ujemnym numerze", Zapis<Format_pozycji>(ujemna),
         Linie({"<Definicja_obiektu>", "<Nazwa_klasy>TPozycja", "<Obiekt_ID><id>32767", "<-3", "<TTytul><id>8",
                "<TWypozyczenie><id>-1", "<\\Definicja_obiektu>"})},
        {"tytul", Zapis<Format_tytulu>(tytul),
         Linie({"<Definicja_obiektu>", "<Nazwa_klasy>TTytul", "<Obiekt_ID><id>7", "<Tytul1", "1", "1",
                "<\\Definicja_obiektu>"})},
        {"klient", Zapis<Format_klienta>(klient),
         Linie({"<Definicja_obiektu>", "<Nazwa_klasy>TDane_klienta", "<Obiekt_ID><id>15", "<2", "Gryzecki", "1", "1",
                "1", "<\\Definicja_obiektu>"})},
        {"wypozyczenie", Zapis<Format_wypozyczenia>(wypozyczenie),
         Linie({"<Definicja_obiektu>", "<Nazwa_klasy>TWypozyczenie", "<Obiekt_ID><id>19", "<TPozycja><id>11",
                "<TDane_klienta><id>15", "<\\Definicja_obiektu>"})},
        {"rezerwacja", Zapis<Format_rezerwacji>(rezerwacja),
         Linie({"<Definicja_obiektu>", "<Nazwa_klasy>TRezerwacja", "<Obiekt_ID><id>20", "<TTytul><id>8",
                "<TDane_klienta><id>16", "<\\Definicja_obiektu>"})},
    };
    for (const auto& p : przypadki) {
        // EXPECT lets the loop go on after a mismatch, so one run reports all the differing rows,
        // named by their description.
        EXPECT_EQ(p.zapis, p.oczekiwany) << p.opis;
    }
}

TEST_F(ZapisFormatow, PustePowiazanieZapisujeIdMinusJeden) {
    TPozycja bez_tytulu(4, nullptr, nullptr);
    bez_tytulu.Nadaj_obiekt_ID(30);
    TWypozyczenie puste(nullptr, nullptr);
    puste.Nadaj_obiekt_ID(31);
    // With only one link null, the other must still give its real id: here -1 for the position and
    // 15 for the client. The reservation without a client below checks the opposite order, 7 and
    // then -1.
    TWypozyczenie bez_pozycji(nullptr, &klient);
    bez_pozycji.Nadaj_obiekt_ID(32);
    TRezerwacja pusta(nullptr, nullptr);
    pusta.Nadaj_obiekt_ID(33);
    TRezerwacja bez_klienta(&tytul, nullptr);
    bez_klienta.Nadaj_obiekt_ID(34);

    const Przypadek_zapisu przypadki[] = {
        {"pozycja bez tytulu", Zapis<Format_pozycji>(bez_tytulu),
         Naglowek("TPozycja", 30) + Linie({"<4", "<TTytul><id>-1", "<TWypozyczenie><id>-1"}) + KONIEC_DEF},
        {"wypozyczenie bez powiazan", Zapis<Format_wypozyczenia>(puste),
         Naglowek("TWypozyczenie", 31) + Linie({"<TPozycja><id>-1", "<TDane_klienta><id>-1"}) + KONIEC_DEF},
        {"wypozyczenie bez pozycji", Zapis<Format_wypozyczenia>(bez_pozycji),
         Naglowek("TWypozyczenie", 32) + Linie({"<TPozycja><id>-1", "<TDane_klienta><id>15"}) + KONIEC_DEF},
        {"rezerwacja bez powiazan", Zapis<Format_rezerwacji>(pusta),
         Naglowek("TRezerwacja", 33) + Linie({"<TTytul><id>-1", "<TDane_klienta><id>-1"}) + KONIEC_DEF},
        {"rezerwacja bez klienta", Zapis<Format_rezerwacji>(bez_klienta),
         Naglowek("TRezerwacja", 34) + Linie({"<TTytul><id>7", "<TDane_klienta><id>-1"}) + KONIEC_DEF},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.zapis, p.oczekiwany) << p.opis;
    }
}

// Every text of a title or a client is read back as one word: one that is empty or holds white
// space ("Pan Tadeusz" would come back as two fields and shift every later value) fails the
// format's stream, and the table refuses the save.
TEST_F(ZapisFormatow, TekstPustyLubZBialymZnakiemOdrzucaZapis) {
    // Declared before the map built from it, so it is also destroyed after it.
    Rejestry_wlasne rejestry;
    Mapa_wlasna mapa(rejestry.Podaj());
    for (const char* zly : {"", "Pan Tadeusz", "a\tb", " a", "a\n"}) {
        // A client has four texts and a title three, so in pass 3 only the client is spoiled and
        // the title stays valid.
        for (int pole = 0; pole < 4; ++pole) {
            SCOPED_TRACE(std::string("\"") + zly + "\" w polu " + std::to_string(pole));
            // Both arrays are set up afresh in each pass, which keeps the bad text in one field at
            // a time.
            const char* tytul_teksty[] = {"Tytul", "Autor", "ISBN"};
            const char* klient_teksty[] = {"Nazwisko", "Adres", "Miasto", "Kod"};
            if (pole < 3) {
                tytul_teksty[pole] = zly;
            }
            klient_teksty[pole] = zly;
            TTytul zly_tytul(tytul_teksty[0], tytul_teksty[1], tytul_teksty[2], &pozycje, &rezerwacje);
            TDane_klienta zly_klient(5, klient_teksty[0], klient_teksty[1], klient_teksty[2], klient_teksty[3],
                                     &wypozyczenia, &rezerwacje);
            zly_tytul.Nadaj_obiekt_ID(30);
            zly_klient.Nadaj_obiekt_ID(31);
            std::ostringstream wy_tytulu;
            std::ostringstream wy_klienta;
            {
                Format_tytulu format;
                // Nadaj_obiekt accepts an untyped pointer, so the conversion to the base class has
                // to happen here, while the compiler still knows the object's type.
                format.Nadaj_obiekt(static_cast<PDC_Obiekt*>(&zly_tytul));
                format.Zachowaj(wy_tytulu);
            }
            {
                Format_klienta format;
                format.Nadaj_obiekt(static_cast<PDC_Obiekt*>(&zly_klient));
                format.Zachowaj(wy_klienta);
            }
            // True is expected for fields 0 to 2; in pass 3 the title must be written without
            // failure.
            EXPECT_EQ(wy_tytulu.fail(), pole < 3);
            EXPECT_TRUE(wy_klienta.fail());

            Tablica_obiektow t;
            t.Nadaj_mape_klas(&mapa.mapa);
            // The spoiled object joins this new table next: the title for fields 0 to 2, the
            // client for field 3.
            Wypelnij(t);
            (pole < 3 ? static_cast<PDC_Obiekt&>(zly_tytul) : zly_klient).Zarejestruj_w_tablicy(&t);
            std::ostringstream wy;
            EXPECT_EQ(t.Zapisz_do(wy), 0);
            // The reason has to mention white space for the empty text as well.
            EXPECT_NE(std::string(t.Podaj_powod()).find("white space"), std::string::npos) << t.Podaj_powod();
        }
    }
    // The fixture's own texts are single words: its table saves.
    tablica.Nadaj_mape_klas(&mapa.mapa);
    std::ostringstream wy;
    // The refused saves used the same class map, so the different result comes from the tables'
    // contents.
    EXPECT_EQ(tablica.Zapisz_do(wy), 1);
}

}  // namespace
