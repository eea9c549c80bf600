// A whole graph saved, loaded into new objects and saved again: every object and link comes
// back, and the second file is the same text as the first.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <istream>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "trwalosc/Ustalenia_odczytu.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Klasy_testowe.h"
#include "wspolne/Strumienie.h"

namespace {

class Obieg : public Folder_tymczasowy {
protected:
    // Nodes 10 -> 20 -> -5, and leaves "alfa" (linked to the second node) and "beta" (no link).
    void SetUp() override {
        Folder_tymczasowy::SetUp();
        w1 = new TWezel(10);
        w2 = new TWezel(20);
        w3 = new TWezel(-5);
        w1->nastepny = w2;
        w2->nastepny = w3;
        wezly.Dodaj(w1);
        wezly.Dodaj(w2);
        wezly.Dodaj(w3);
        liscie.Dodaj(new TLisc("alfa", w2));
        liscie.Dodaj(new TLisc("beta"));
        zrodlo.Nadaj_mape_klas(&mapa);
        wezly.Zarejestruj_w_tablicy(&zrodlo);
        liscie.Zarejestruj_w_tablicy(&zrodlo);
    }

    static std::string Id(const PDC_Obiekt* obiekt) { return std::to_string(obiekt->Podaj_obiekt_ID()); }

    Rejestr<TWezel> wezly;
    Rejestr<TLisc> liscie;
    TWezel* w1 = nullptr;
    TWezel* w2 = nullptr;
    TWezel* w3 = nullptr;
    Mapa_testowa mapa;
    Tablica_obiektow zrodlo;
};

TEST_F(Obieg, ZapisanyPlikMaSekcjeTablicyIDefinicjeWKolejnosciWpisow) {
    const std::string plik = Sciezka("prob1.txt");
    ASSERT_EQ(zrodlo.Zapisz(plik.c_str()), 1);
    const TLisc* l1 = liscie.Element(0);
    const TLisc* l2 = liscie.Element(1);
    // One line of the text per line of the file; the formatter would break it at every piece.
    // clang-format off
    const std::string oczekiwany =
        "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>" + Id(&wezly) + "\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>" + Id(w1) + "\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>" + Id(w2) + "\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>" + Id(w3) + "\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>" + Id(&liscie) + "\n"
        "<Kod_klasy>3\n<Obiekt_ID><id>" + Id(l1) + "\n"
        "<Kod_klasy>3\n<Obiekt_ID><id>" + Id(l2) + "\n"
        "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<Obiekt_ID><id>" + Id(&wezly) + "\n<3\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>" + Id(w1) + "\n<10\n<TWezel><id>" + Id(w2) +
        "\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>" + Id(w2) + "\n<20\n<TWezel><id>" + Id(w3) +
        "\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>" + Id(w3) + "\n<-5\n<TWezel><id>-1\n"
        "<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<Obiekt_ID><id>" + Id(&liscie) + "\n<2\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TLisc\n<Obiekt_ID><id>" + Id(l1) + "\n<alfa\n<TWezel><id>" + Id(w2) +
        "\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TLisc\n<Obiekt_ID><id>" + Id(l2) + "\n<beta\n<TWezel><id>-1\n"
        "<\\Definicja_obiektu>\n";
    // clang-format on
    EXPECT_EQ(Czytaj_plik(plik), oczekiwany);
}

TEST_F(Obieg, WczytanyGrafZapisanyPonownieDajeTenSamTekst) {
    const std::string plik1 = Sciezka("prob1.txt");
    const std::string plik2 = Sciezka("prob2.txt");
    ASSERT_EQ(zrodlo.Zapisz(plik1.c_str()), 1);

    Rejestr<TWezel> nowe_wezly;
    Rejestr<TLisc> nowe_liscie;
    Mapa_testowa nowa_mapa(&nowe_wezly, &nowe_liscie);
    Tablica_obiektow wczytana;
    wczytana.Nadaj_mape_klas(&nowa_mapa);
    ASSERT_EQ(wczytana.Odczytaj(plik1.c_str()), 1);

    EXPECT_EQ(wczytana.Podaj_ile(), zrodlo.Podaj_ile());
    EXPECT_EQ(nowe_wezly.Podaj_obiekt_ID(), wezly.Podaj_obiekt_ID());
    EXPECT_EQ(nowe_liscie.Podaj_obiekt_ID(), liscie.Podaj_obiekt_ID());
    ASSERT_EQ(nowe_wezly.Podaj_ile(), 3);
    ASSERT_EQ(nowe_liscie.Podaj_ile(), 2);
    const TWezel* n1 = nowe_wezly.Element(0);
    const TWezel* n2 = nowe_wezly.Element(1);
    const TWezel* n3 = nowe_wezly.Element(2);
    EXPECT_EQ(n1->Podaj_obiekt_ID(), w1->Podaj_obiekt_ID());
    EXPECT_EQ(n1->wartosc, 10);
    EXPECT_EQ(n2->wartosc, 20);
    EXPECT_EQ(n3->wartosc, -5);
    EXPECT_EQ(n1->nastepny, n2);
    EXPECT_EQ(n2->nastepny, n3);
    EXPECT_EQ(n3->nastepny, nullptr);
    EXPECT_STREQ(nowe_liscie.Element(0)->slowo, "alfa");
    EXPECT_EQ(nowe_liscie.Element(0)->wezel, n2);
    EXPECT_STREQ(nowe_liscie.Element(1)->slowo, "beta");
    EXPECT_EQ(nowe_liscie.Element(1)->wezel, nullptr);

    ASSERT_EQ(wczytana.Zapisz(plik2.c_str()), 1);
    EXPECT_EQ(Czytaj_plik(plik2), Czytaj_plik(plik1));
}

TEST_F(Obieg, ObiegPrzezStrumienieWPamieci) {
    std::ostringstream wy;
    ASSERT_EQ(zrodlo.Zapisz_do(wy), 1);

    Rejestr<TWezel> nowe_wezly;
    Rejestr<TLisc> nowe_liscie;
    Mapa_testowa nowa_mapa(&nowe_wezly, &nowe_liscie);
    Tablica_obiektow wczytana;
    wczytana.Nadaj_mape_klas(&nowa_mapa);
    std::istringstream we(wy.str());
    ASSERT_EQ(wczytana.Odczytaj_z(we), 1);
    std::ostringstream ponownie;
    ASSERT_EQ(wczytana.Zapisz_do(ponownie), 1);
    EXPECT_EQ(ponownie.str(), wy.str());
}

// A graph of 32 000 objects (16 000 nodes, each linked to one of the other half, and 16 000
// leaves, each linked to its node) in a table of its size saves to a file, loads back whole into
// a table of that size and saves again as the same text.
TEST_F(Obieg, GrafTrzydziestuDwuTysiecyObiektowWracaTakiSam) {
    constexpr int WEZLY = 16000;
    Rejestr<TWezel> duze_wezly;
    Rejestr<TLisc> duze_liscie;
    for (int i = 0; i < WEZLY; ++i) {
        ASSERT_TRUE(duze_wezly.Dodaj(new TWezel(static_cast<std::int16_t>(i - WEZLY / 2))));
    }
    for (std::int16_t i = 0; i < WEZLY; ++i) {
        TWezel* wezel = duze_wezly.Element(i);
        wezel->nastepny = duze_wezly.Element(static_cast<std::int16_t>((i + WEZLY / 2) % WEZLY));
        ASSERT_TRUE(duze_liscie.Dodaj(new TLisc(i % 2 == 0 ? "parzysty" : "nieparzysty", wezel)));
    }
    constexpr auto pojemnosc = static_cast<std::int16_t>(2 * WEZLY + 2);
    Tablica_obiektow duza(pojemnosc);
    duza.Nadaj_mape_klas(&mapa);
    duze_wezly.Zarejestruj_w_tablicy(&duza);
    duze_liscie.Zarejestruj_w_tablicy(&duza);
    ASSERT_EQ(duza.Podaj_ile(), pojemnosc);
    const std::string plik1 = Sciezka("prob1.txt");
    const std::string plik2 = Sciezka("prob2.txt");
    ASSERT_EQ(duza.Zapisz(plik1.c_str()), 1) << duza.Podaj_powod();

    Rejestr<TWezel> nowe_wezly;
    Rejestr<TLisc> nowe_liscie;
    Mapa_testowa nowa_mapa(&nowe_wezly, &nowe_liscie);
    Tablica_obiektow wczytana(pojemnosc);
    wczytana.Nadaj_mape_klas(&nowa_mapa);
    ASSERT_EQ(wczytana.Odczytaj(plik1.c_str()), 1) << wczytana.Podaj_powod();
    EXPECT_EQ(wczytana.Podaj_wpisy_pliku(), pojemnosc);
    EXPECT_EQ(wczytana.Podaj_umieszczone(), pojemnosc);
    ASSERT_EQ(nowe_wezly.Podaj_ile(), WEZLY);
    ASSERT_EQ(nowe_liscie.Podaj_ile(), WEZLY);
    for (std::int16_t i = 0; i < WEZLY; ++i) {
        const TWezel* wezel = nowe_wezly.Element(i);
        const TLisc* lisc = nowe_liscie.Element(i);
        ASSERT_EQ(wezel->Podaj_obiekt_ID(), duze_wezly.Element(i)->Podaj_obiekt_ID()) << "wezel " << i;
        ASSERT_EQ(wezel->wartosc, duze_wezly.Element(i)->wartosc) << "wezel " << i;
        ASSERT_EQ(wezel->nastepny, nowe_wezly.Element(static_cast<std::int16_t>((i + WEZLY / 2) % WEZLY)))
            << "wezel " << i;
        ASSERT_EQ(lisc->Podaj_obiekt_ID(), duze_liscie.Element(i)->Podaj_obiekt_ID()) << "lisc " << i;
        ASSERT_STREQ(lisc->slowo, duze_liscie.Element(i)->slowo) << "lisc " << i;
        ASSERT_EQ(lisc->wezel, wezel) << "lisc " << i;
    }
    ASSERT_EQ(wczytana.Zapisz(plik2.c_str()), 1) << wczytana.Podaj_powod();
    EXPECT_EQ(Czytaj_plik(plik2), Czytaj_plik(plik1));
}

// Entries that give no object (a class code without a creation case, an id already held, the id
// -1 that marks no object, a collection the map binds to nothing) have their definitions skipped, so every other object
// reads the definition of its own entry; the refused duplicate is in no register, the load
// counts the entries it listed and placed, and the table it filled saves again.
TEST(OdczytWpisow, DefinicjaWpisuBezObiektuJestPomijana) {
    auto definicja = [](const std::string& klasa, int id, const std::string& tresc) {
        return "<Definicja_obiektu>\n<Nazwa_klasy>" + klasa + "\n<Obiekt_ID><id>" + std::to_string(id) + "\n" + tresc +
               "<\\Definicja_obiektu>\n";
    };
    const std::string tekst =
        "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>1\n<Kod_klasy>2\n<Obiekt_ID><id>10\n<Kod_klasy>7\n<Obiekt_ID><id>11\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>10\n<Kod_klasy>2\n<Obiekt_ID><id>-1\n<Kod_klasy>2\n<Obiekt_ID><id>12\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>2\n"
        "<Kod_klasy>3\n<Obiekt_ID><id>20\n<Kod_klasy>1\n<Obiekt_ID><id>3\n<Kod_klasy>3\n<Obiekt_ID><id>21\n"
        "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n" +
        definicja("TKol1", 1, "<2\n") + definicja("TWezel", 10, "<100\n<TWezel><id>12\n") +
        definicja("TNieznany", 11, "<999\n<TWezel><id>10\n") + definicja("TWezel", 10, "<555\n<TWezel><id>-1\n") +
        definicja("TWezel", -1, "<777\n<TWezel><id>10\n") + definicja("TWezel", 12, "<120\n<TWezel><id>-1\n") +
        definicja("TKol1", 2, "<2\n") + definicja("TLisc", 20, "<alfa\n<TWezel><id>10\n") +
        definicja("TKol1", 3, "<0\n") + definicja("TLisc", 21, "<beta\n<TWezel><id>12\n");

    Rejestr<TWezel> wezly;
    Rejestr<TLisc> liscie;
    Mapa_testowa mapa(&wezly, &liscie);
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&mapa);
    std::istringstream we(tekst);
    ASSERT_EQ(tablica.Odczytaj_z(we), 1);
    EXPECT_EQ(tablica.Podaj_wpisy_pliku(), 10);
    EXPECT_EQ(tablica.Podaj_umieszczone(), 6);
    EXPECT_EQ(tablica.Podaj_ile(), 6);
    EXPECT_EQ(Reszta(we), "");
    std::ostringstream ponownie;
    EXPECT_EQ(tablica.Zapisz_do(ponownie), 1);
    ASSERT_EQ(wezly.Podaj_ile(), 2);
    ASSERT_EQ(liscie.Podaj_ile(), 2);
    const TWezel* w10 = wezly.Element(0);
    const TWezel* w12 = wezly.Element(1);
    EXPECT_EQ(w10->Podaj_obiekt_ID(), 10);
    EXPECT_EQ(w10->wartosc, 100);
    EXPECT_EQ(w10->nastepny, w12);
    EXPECT_EQ(w12->wartosc, 120);
    EXPECT_EQ(w12->nastepny, nullptr);
    EXPECT_STREQ(liscie.Element(0)->slowo, "alfa");
    EXPECT_EQ(liscie.Element(0)->wezel, w10);
    EXPECT_STREQ(liscie.Element(1)->slowo, "beta");
    EXPECT_EQ(liscie.Element(1)->wezel, w12);
}

// A file cut off after the table section: the objects exist, registered, and keep what they
// had when created; reading stops quietly at the end of the file.
TEST_F(Obieg, PlikUrwanyPoSekcjiTablicyDajePusteObiekty) {
    std::ostringstream wy;
    ASSERT_EQ(zrodlo.Zapisz_do(wy), 1);
    const std::string tekst = wy.str();
    const std::string koniec_tablicy = "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n";
    const std::string urwany = tekst.substr(0, tekst.find(koniec_tablicy) + koniec_tablicy.size() + 30);

    Rejestr<TWezel> nowe_wezly;
    Rejestr<TLisc> nowe_liscie;
    Mapa_testowa nowa_mapa(&nowe_wezly, &nowe_liscie);
    Tablica_obiektow wczytana;
    wczytana.Nadaj_mape_klas(&nowa_mapa);
    std::istringstream we(urwany);
    EXPECT_EQ(wczytana.Odczytaj_z(we), 1);
    EXPECT_EQ(wczytana.Podaj_ile(), 7);
    ASSERT_EQ(nowe_wezly.Podaj_ile(), 3);
    for (std::int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(nowe_wezly.Element(i)->wartosc, 0);
        EXPECT_EQ(nowe_wezly.Element(i)->nastepny, nullptr);
    }
    EXPECT_TRUE(we.good());
}

}  // namespace

namespace {

// A small file of two nodes and a leaf, as lines (line n of the file is LINIE[n - 1]), and the
// load of an edit of it: what the registers hold and the findings, as "kind@line" items.
// One definition, or a part of one, per row, with the numbers of its lines; the formatter would
// break the rows apart.
// clang-format off
const std::vector<std::string> LINIE = {
    "<Definicja_obiektu>", "<Nazwa_klasy>Tablica_obiektow", "<Tablica_obiektow>",
    "<Kod_klasy>1", "<Obiekt_ID><id>1", "<Kod_klasy>2", "<Obiekt_ID><id>10",  // 4-7
    "<Kod_klasy>2", "<Obiekt_ID><id>12", "<Kod_klasy>1", "<Obiekt_ID><id>2",  // 8-11
    "<Kod_klasy>3", "<Obiekt_ID><id>20", "<\\Tablica_obiektow>", "<\\Definicja_obiektu>",  // 12-15
    "<Definicja_obiektu>", "<Nazwa_klasy>TKol1", "<Obiekt_ID><id>1", "<2", "<\\Definicja_obiektu>",  // 16-20
    "<Definicja_obiektu>", "<Nazwa_klasy>TWezel", "<Obiekt_ID><id>10", "<100", "<TWezel><id>12",  // 21-25
    "<\\Definicja_obiektu>",  // 26
    "<Definicja_obiektu>", "<Nazwa_klasy>TWezel", "<Obiekt_ID><id>12", "<120", "<TWezel><id>-1",  // 27-31
    "<\\Definicja_obiektu>",  // 32
    "<Definicja_obiektu>", "<Nazwa_klasy>TKol1", "<Obiekt_ID><id>2", "<1", "<\\Definicja_obiektu>",  // 33-37
    "<Definicja_obiektu>", "<Nazwa_klasy>TLisc", "<Obiekt_ID><id>20", "<alfa", "<TWezel><id>10",  // 38-42
    "<\\Definicja_obiektu>",  // 43
};
// clang-format on

const char* Nazwa_rodzaju(Ustalenia_odczytu::Rodzaj rodzaj) {
    using R = Ustalenia_odczytu::Rodzaj;
    switch (rodzaj) {
        case R::Powtorzony_ID:
            return "powtorzony";
        case R::Tablica_pelna:
            return "pelna";
        case R::Nieznana_klasa:
            return "klasa";
        case R::Brak_ID:
            return "bez_id";
        case R::Brak_definicji:
            return "bez_definicji";
        case R::Linie_pominiete:
            return "pominiete";
        case R::Linie_poza_definicja:
            return "poza";
        case R::Brak_konca:
            return "bez_konca";
        case R::Brak_wartosci:
            return "braki";
        case R::Powiazanie_do_niczego:
            return "do_niczego";
        case R::Powiazanie_innej_klasy:
            return "innej_klasy";
        case R::Powiazanie_bez_pary:
            return "bez_pary";
        case R::ILE:
            break;
    }
    return "?";
}

// The findings of a load as "kind@line", one after the other.
std::string Ustalenia(const Tablica_obiektow& tablica) {
    std::string opis;
    const Ustalenia_odczytu& u = tablica.Podaj_ustalenia();
    for (std::int16_t i = 0; i < u.Podaj_ile(); ++i) {
        opis += std::string(opis.empty() ? "" : " ") + Nazwa_rodzaju(u.Podaj(i)->rodzaj) + "@" +
                std::to_string(u.Podaj(i)->linia);
    }
    return opis;
}

std::string Cel(const PDC_Obiekt* obiekt) {
    return obiekt != nullptr ? std::to_string(obiekt->Podaj_obiekt_ID()) : "none";
}

// What the registers hold: "W10=100->12 ..." for nodes, "L20=alfa->10" for leaves.
std::string Stan(const Rejestr<TWezel>& wezly, const Rejestr<TLisc>& liscie) {
    std::string opis;
    for (std::int16_t i = 0; i < wezly.Podaj_ile(); ++i) {
        const TWezel* w = wezly.Element(i);
        opis += std::string("W") + Cel(w) + "=" + std::to_string(w->wartosc) + "->" + Cel(w->nastepny) + " ";
    }
    for (std::int16_t i = 0; i < liscie.Podaj_ile(); ++i) {
        const TLisc* l = liscie.Element(i);
        opis += std::string("L") + Cel(l) + "=" + l->slowo + "->" + Cel(l->wezel) + " ";
    }
    return opis;
}

struct Edycja {
    const char* opis;
    std::vector<std::string> (*zmien)(std::vector<std::string> linie);
    const char* ustalenia;
    const char* stan;
};

constexpr const char* CALY = "W10=100->12 W12=120->none L20=alfa->10 ";

std::vector<std::string> Bez(std::vector<std::string> linie, std::size_t n) {
    linie.erase(linie.begin() + static_cast<std::ptrdiff_t>(n - 1));
    return linie;
}
std::vector<std::string> Przed(std::vector<std::string> linie, std::size_t n, const std::string& linia) {
    linie.insert(linie.begin() + static_cast<std::ptrdiff_t>(n - 1), linia);
    return linie;
}
std::vector<std::string> Zamiast(std::vector<std::string> linie, std::size_t n, const std::string& linia) {
    linie[n - 1] = linia;
    return linie;
}

// Each bound of a definition and each kind of finding: the damage stays in the definition where
// it is, every other object loads as written, and each finding names its line.
const Edycja EDYCJE[] = {
    {"bez zmian", [](std::vector<std::string> l) { return l; }, "", CALY},
    // The first line, whatever it holds, is the begin line: the class name line is lost.
    {"bez linii poczatku", [](std::vector<std::string> l) { return Bez(l, 21); }, "pominiete@21 braki@25", CALY},
    {"podwojona linia poczatku", [](std::vector<std::string> l) { return Przed(l, 21, l[20]); }, "pominiete@22", CALY},
    {"bez linii konca", [](std::vector<std::string> l) { return Bez(l, 26); }, "bez_konca@25", CALY},
    {"podwojona linia konca", [](std::vector<std::string> l) { return Przed(l, 26, l[25]); }, "poza@27", CALY},
    {"wstawiona linia w definicji", [](std::vector<std::string> l) { return Przed(l, 25, "junk"); },
     "pominiete@25 braki@27", "W10=100->none W12=120->none L20=alfa->10 "},
    {"brakujaca linia w definicji", [](std::vector<std::string> l) { return Bez(l, 24); }, "pominiete@24 braki@25",
     "W10=0->none W12=120->none L20=alfa->10 "},
    {"linia miedzy definicjami", [](std::vector<std::string> l) { return Przed(l, 27, "x"); }, "poza@27", CALY},
    {"linie za ostatnia definicja", [](std::vector<std::string> l) { return Przed(Przed(l, 44, "x"), 45, "y"); },
     "poza@44", CALY},
    {"plik urwany po definicji",
     [](std::vector<std::string> l) { return std::vector<std::string>(l.begin(), l.begin() + 32); },
     "bez_definicji@33 bez_definicji@33", "W10=100->12 W12=120->none L20=->none "},
    // The table section: an entry without its code or its id, or refused, keeps its place.
    {"wpis bez linii kodu", [](std::vector<std::string> l) { return Bez(l, 6); }, "klasa@6 do_niczego@41",
     "W12=120->none L20=alfa->none "},
    {"wpis bez linii id", [](std::vector<std::string> l) { return Bez(l, 7); }, "bez_id@6 do_niczego@41",
     "W12=120->none L20=alfa->none "},
    {"powtorzony id", [](std::vector<std::string> l) { return Zamiast(l, 9, "<Obiekt_ID><id>10"); },
     "powtorzony@8 do_niczego@25", "W10=100->none L20=alfa->10 "},
    {"nieznana klasa", [](std::vector<std::string> l) { return Zamiast(l, 8, "<Kod_klasy>7"); },
     "klasa@8 do_niczego@25", "W10=100->none L20=alfa->10 "},
    {"kod -1", [](std::vector<std::string> l) { return Zamiast(l, 8, "<Kod_klasy>-1"); }, "klasa@8 do_niczego@25",
     "W10=100->none L20=alfa->10 "},
    {"id -1", [](std::vector<std::string> l) { return Zamiast(l, 9, "<Obiekt_ID><id>-1"); }, "bez_id@8 do_niczego@25",
     "W10=100->none L20=alfa->10 "},
    {"linia obca w sekcji tablicy", [](std::vector<std::string> l) { return Przed(l, 6, "junk"); }, "pominiete@6",
     CALY},
    {"powiazanie z obiektem innej klasy", [](std::vector<std::string> l) { return Zamiast(l, 25, "<TWezel><id>20"); },
     "innej_klasy@25", "W10=100->none W12=120->none L20=alfa->10 "},
    {"powiazanie z niczym", [](std::vector<std::string> l) { return Zamiast(l, 42, "<TWezel><id>99"); },
     "do_niczego@42", "W10=100->12 W12=120->none L20=alfa->none "},
};

TEST(GraniceDefinicji, UszkodzenieZostajeWSwojejDefinicjiAUstalenieWskazujeLinie) {
    for (const Edycja& e : EDYCJE) {
        SCOPED_TRACE(e.opis);
        std::string tekst;
        for (const std::string& linia : e.zmien(LINIE)) {
            tekst += linia + "\n";
        }
        Rejestr<TWezel> wezly;
        Rejestr<TLisc> liscie;
        Mapa_testowa mapa(&wezly, &liscie);
        Tablica_obiektow tablica;
        tablica.Nadaj_mape_klas(&mapa);
        std::istringstream we(tekst);
        ASSERT_EQ(tablica.Odczytaj_z(we), 1);
        EXPECT_EQ(Ustalenia(tablica), e.ustalenia);
        EXPECT_EQ(Stan(wezly, liscie), e.stan);
        EXPECT_EQ(tablica.Podaj_ustalenia().Podaj_razem(), tablica.Podaj_ustalenia().Podaj_ile());
    }
}

}  // namespace

namespace {

// A class that grew: version 1 of TPunkt holds x, version 2 also y, written as one more line at
// the end of its definition, read last and kept as created when it is not there.
class TPunkt final : public PDC_Obiekt {
public:
    explicit TPunkt(std::int16_t _x = 0, std::int16_t _y = 0) : x(_x), y(_y) {}
    ~TPunkt() = default;
    std::int16_t Podaj_kod_klasy() const override { return 2; }

    std::int16_t x;
    std::int16_t y;
};

template <int WERSJA>
class Format_punktu final : public Format_PDC_obiektow<TPunkt> {
public:
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override { Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TPunkt"); }
    void Zachowaj_atrybuty(std::ostream& plik_wy) override {
        Zachowaj_pierwsza_liczbe(plik_wy, pdc_obiekt->x);
        if (WERSJA >= 2) {
            plik_wy << pdc_obiekt->y << std::endl;
        }
    }
    void Odtworz_atrybuty(std::istream& plik_we) override {
        Pomin_znak(plik_we);
        Odtworz_liczbe(plik_we, pdc_obiekt->x);
        Pomin_znak(plik_we);
        if (WERSJA >= 2) {
            Odtworz_liczbe(plik_we, pdc_obiekt->y);
            Pomin_znak(plik_we);
        }
    }
};

// Formats 0 table, 1 collection, 2 TPunkt of the version; the file's collection is the register.
template <int WERSJA>
class Mapa_punktow final : public Mapa_sprzatajaca {
public:
    explicit Mapa_punktow(Rejestr<TPunkt>& _punkty) : punkty(_punkty) {
        Dodaj(new (std::nothrow) Format_tablicy_obiektow);
        Dodaj(new (std::nothrow) Format_kolekcji);
        Dodaj(new (std::nothrow) Format_punktu<WERSJA>);
    }
    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* tablica) override {
        if (kod_klasy == 1 && tablica->Zarejestruj_obiekt(ID_obiektu, &punkty) == 1) {
            punkty.Nadaj_obiekt_ID(ID_obiektu);
        } else if (kod_klasy == 2) {
            auto* punkt = new (std::nothrow) TPunkt;
            if (punkt != nullptr && punkty.Dodaj(punkt)) {
                punkt->Nadaj_obiekt_ID(ID_obiektu);
                tablica->Zarejestruj_obiekt(ID_obiektu, punkt);
            }
        }
    }

private:
    Rejestr<TPunkt>& punkty;
};

// Saves the points (x, y) with the format of version Z and loads the text with version DO: the
// registers' "x,y" after the load, and the kinds of the findings.
template <int Z, int DO>
std::pair<std::string, std::string> Obieg_wersji() {
    Rejestr<TPunkt> punkty;
    punkty.Dodaj(new TPunkt(1, 10));
    punkty.Dodaj(new TPunkt(2, 20));
    punkty.Dodaj(new TPunkt(3, 30));
    Mapa_punktow<Z> mapa(punkty);
    Tablica_obiektow zrodlo;
    zrodlo.Nadaj_mape_klas(&mapa);
    punkty.Zarejestruj_w_tablicy(&zrodlo);
    std::ostringstream wy;
    EXPECT_EQ(zrodlo.Zapisz_do(wy), 1);

    Rejestr<TPunkt> wczytane;
    Mapa_punktow<DO> nowa_mapa(wczytane);
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&nowa_mapa);
    std::istringstream we(wy.str());
    EXPECT_EQ(tablica.Odczytaj_z(we), 1);
    std::string stan;
    for (std::int16_t i = 0; i < wczytane.Podaj_ile(); ++i) {
        stan += std::to_string(wczytane.Element(i)->x) + "," + std::to_string(wczytane.Element(i)->y) + " ";
    }
    std::string rodzaje;
    for (std::int16_t i = 0; i < tablica.Podaj_ustalenia().Podaj_ile(); ++i) {
        rodzaje += std::string(Nazwa_rodzaju(tablica.Podaj_ustalenia().Podaj(i)->rodzaj)) + " ";
    }
    return {stan, rodzaje};
}

// The older version reads the newer files (the extra line skipped and reported), the newer one
// the older files (the new field as created, its value reported missing); each object reads its
// own definition whatever the other does.
TEST(WzrostKlasy, WersjeCzytajaSwojePlikiNawzajem) {
    using Wynik = std::pair<std::string, std::string>;
    EXPECT_EQ((Obieg_wersji<2, 2>()), Wynik("1,10 2,20 3,30 ", ""));
    EXPECT_EQ((Obieg_wersji<2, 1>()), Wynik("1,0 2,0 3,0 ", "pominiete pominiete pominiete "));
    EXPECT_EQ((Obieg_wersji<1, 2>()), Wynik("1,0 2,0 3,0 ", "braki braki braki "));
}

}  // namespace
