// The object table's own definition: the table section written for the entries of a table, and
// read back into one creation hook call per entry, leaving the stream at the first definition.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "format_tekstu/Format_tablicy_obiektow.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Klasy_testowe.h"
#include "wspolne/Strumienie.h"

namespace {

// One call of the creation hook.
struct Wywolanie {
    std::int16_t id;
    std::int16_t kod_klasy;
    Tablica_obiektow* tablica;
    bool operator==(const Wywolanie&) const = default;
};

std::ostream& operator<<(std::ostream& a, const Wywolanie& w) {
    return a << "(id " << w.id << ", kod " << w.kod_klasy << ", tablica " << static_cast<const void*>(w.tablica) << ')';
}

// A class map that records every call of its creation hook and creates nothing.
class Mapa_zapisujaca final : public Mapa_klas {
public:
    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) override {
        wywolania.push_back({ID_obiektu, kod_klasy, _tablica_obiektow});
    }
    std::vector<Wywolanie> wywolania;
};

const char* const POCZATEK = "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n";
const char* const KONIEC = "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n";

std::string Sekcja(const std::string& wpisy) { return POCZATEK + wpisy + KONIEC; }

std::string Zapis(Tablica_obiektow& tablica) {
    Format_tablicy_obiektow format;
    format.Nadaj_obiekt(&tablica);
    std::ostringstream wy;
    format.Zachowaj(wy);
    return wy.str();
}

TEST(FormatTablicy, PustaTablicaToPiecLinii) {
    Tablica_obiektow tablica;
    EXPECT_EQ(Zapis(tablica),
              "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n<\\Tablica_obiektow>\n"
              "<\\Definicja_obiektu>\n");
}

TEST(FormatTablicy, WpisToKodKlasyIIdentyfikatorKazdegoObiektu) {
    TWezel tytul(ID{7}, 0);
    TObcy pozycja(ID{10}, 3);
    Tablica_obiektow tablica;
    tablica.Zarejestruj_obiekt(7, &tytul);
    tablica.Zarejestruj_obiekt(10, &pozycja);
    EXPECT_EQ(Zapis(tablica), Sekcja("<Kod_klasy>2\n<Obiekt_ID><id>7\n<Kod_klasy>3\n<Obiekt_ID><id>10\n"));
}

struct Przypadek_odczytu {
    const char* opis;
    std::string tekst;
    std::vector<std::pair<std::int16_t, std::int16_t>> wpisy;  // (id, class code) per hook call
    std::optional<std::string> reszta;                         // unchecked when the text is out of step
};

TEST(FormatTablicy, OdczytWolaHakTworzeniaDlaKazdegoWpisu) {
    const std::string definicja = "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n";
    const Przypadek_odczytu przypadki[] = {
        {"pusta tablica", Sekcja("") + definicja, {}, definicja},
        {"dwa wpisy",
         Sekcja("<Kod_klasy>2\n<Obiekt_ID><id>7\n<Kod_klasy>3\n<Obiekt_ID><id>10\n") + definicja,
         {{7, 2}, {10, 3}},
         definicja},
        {"wpis bez etykiety Obiekt_ID",
         Sekcja("<Kod_klasy>3\n<id>10\n<Kod_klasy>1\n<Obiekt_ID><id>2\n"),
         {{10, 3}, {2, 1}},
         ""},
        // An entry without an id reads as the id -1, the mark of no object: the hook is not called.
        // The section is read line by line: the code on the id line is no entry's, and the id
        // after it has no code.
        {"wpis bez etykiety id", Sekcja("<Kod_klasy>3\n<Obiekt_ID><Kod_klasy>2\n<Obiekt_ID><id>5\n"), {}, ""},
        {"wpis o id -1", Sekcja("<Kod_klasy>3\n<Obiekt_ID><id>-1\n<Kod_klasy>2\n<Obiekt_ID><id>5\n"), {{5, 2}}, ""},
        {"kod klasy nie bedacy liczba", Sekcja("<Kod_klasy>abc\n<Obiekt_ID><id>4\n"), {{4, 0}}, ""},
        // A code of -1 gives no object, and the entries after it are read.
        {"zapisany kod -1 nie konczy listy",
         Sekcja("<Kod_klasy>2\n<Obiekt_ID><id>7\n<Kod_klasy>-1\n<Obiekt_ID><id>5\n<Kod_klasy>2\n<Obiekt_ID><id>6\n"),
         {{7, 2}, {6, 2}},
         ""},
        {"plik urwany w sekcji",
         std::string(POCZATEK) + "<Kod_klasy>2\n<Obiekt_ID><id>7\n<Kod_klasy>3\n",
         {{7, 2}},
         ""},
        {"pusty plik", "", {}, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Mapa_zapisujaca mapa;
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&mapa);
        Format_tablicy_obiektow format;
        format.Nadaj_obiekt(&tablica);
        std::istringstream we(p.tekst);
        format.Odtworz(we, &tablica);

        std::vector<Wywolanie> oczekiwane;
        for (const auto& [id, kod] : p.wpisy) {
            oczekiwane.push_back({id, kod, &tablica});
        }
        EXPECT_EQ(mapa.wywolania, oczekiwane);
        if (p.reszta) {
            EXPECT_EQ(Reszta(we), *p.reszta);
        }
        EXPECT_EQ(tablica.Podaj_ile(), 0);  // this hook registers nothing
    }
}

TEST(FormatTablicy, ZapisanaSekcjaOdczytanaDajeTeSameWpisy) {
    TWezel a(ID{31}, 0);
    TObcy b(ID{-4}, 3);
    TWezel c(ID{32767}, 0);
    Tablica_obiektow zrodlo;
    for (PDC_Obiekt* obiekt : std::initializer_list<PDC_Obiekt*>{&a, &b, &c}) {
        zrodlo.Zarejestruj_obiekt(obiekt->Podaj_obiekt_ID(), obiekt);
    }
    Mapa_zapisujaca mapa;
    Tablica_obiektow cel;
    cel.Nadaj_mape_klas(&mapa);
    Format_tablicy_obiektow format;
    std::istringstream we(Zapis(zrodlo));
    format.Odtworz(we, &cel);
    const std::vector<Wywolanie> oczekiwane = {{31, 2, &cel}, {-4, 3, &cel}, {32767, 2, &cel}};
    EXPECT_EQ(mapa.wywolania, oczekiwane);
    EXPECT_EQ(format.Podaj_tablice_obiektow(), &cel);
    EXPECT_EQ(Reszta(we), "");
}

TEST(FormatTablicy, KodKlasyZapisanyIOdczytany) {
    Format_tablicy_obiektow format;
    std::ostringstream wy;
    format.Zachowaj_kod_klasy(wy, -1);
    format.Zachowaj_kod_klasy(wy, 6);
    EXPECT_EQ(wy.str(), "<Kod_klasy>-1\n<Kod_klasy>6\n");

    std::istringstream we(wy.str() + "<Obiekt_ID>");
    EXPECT_EQ(format.Odtworz_kod_klasy(we), -1);
    EXPECT_EQ(format.Odtworz_kod_klasy(we), 6);
    EXPECT_EQ(format.Odtworz_kod_klasy(we), -1);
    EXPECT_EQ(Reszta(we), "<Obiekt_ID>");
}

}  // namespace
