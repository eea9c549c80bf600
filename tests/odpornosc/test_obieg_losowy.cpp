// Random libraries survive a round trip: a property test with RapidCheck over the scenarios of
// Scenariusz.h (random sequences of the catalogue, client, lending, return and reservation
// operations, with long names, control bytes and numbers at the 16-bit limits).
//
// For every scenario a fresh child process runs the operations on the five registers, checks
// their links, prints them and saves them as demo_zapis does ("prob1.txt"); a second fresh child
// loads that file as demo_odczyt does, checks the links, prints the registers and saves them again
// ("prob2.txt"). When the save succeeds, the property is: the load succeeds, the printout after
// the load is the printout before the save, "prob2.txt" is "prob1.txt" byte for byte, the
// printouts hold no control byte but the line ends, and in both processes every link is
// consistent: every copy has a title, a lent copy and its loan name each other, every loan has a
// copy and a client, every reservation a title and a client, and every link points at an element
// of the register of its class. When the save is refused, the library must be one that the object
// table cannot hold, and no file may be left. The load of the untouched file gives no finding.
//
// Then the saved file is damaged by one random edit of one line inside one object's definition,
// its begin and end lines included (the line deleted, doubled, or a line inserted that is neither
// a begin nor an end line and holds no white space), and loaded in a third child: every other
// object loads as it did from the untouched file (but the copy or loan whose pair link the repair
// made null, as a finding says), and a finding names a line of the damaged definition. Last one
// random line of the table's definition is deleted: the load loses at most one entry. At least
// 1000 scenarios run; the output counts them by tag.
//
// A second property runs the cycle of anyone who keeps a library in the file: a random library is
// saved, loaded in a fresh child, added to and changed by a second random scenario (whose new
// objects must take ids that no loaded object holds, whatever gaps the first one left) and saved
// again; that file loads in a third child as the same printout and saves as the same text.
//
// Replaying a failure: the test prints "Using configuration: seed=N" as it starts, and for a
// failure the smallest scenario it found (as the calls it makes) and a line with
// RC_PARAMS="reproduce=...". Either replays it:
//     RC_PARAMS="seed=N" build/default/tests/odpornosc/test_obieg_losowy
//     RC_PARAMS="reproduce=..." build/default/tests/odpornosc/test_obieg_losowy
// The first runs the same scenarios again in the same order, the second the failing one alone.
// max_success=N in RC_PARAMS runs more scenarios (never fewer than 1000).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Scenariusz.h"
#include "Spojnosc.h"
#include "Test_w_folderze.h"
#include "Zarodek.h"
#include "konsola/Konsola.h"
#include "konsola/Strumienie_konsoli.h"
#include "programy/Rejestry.h"
#include "programy/Skrypt_zapisu.h"
#include "trwalosc/Tablica_obiektow.h"
#include "trwalosc/Ustalenia_odczytu.h"
#include "wspolne/Deskryptory.h"
#include "wspolne/Strumienie.h"

namespace {

constexpr int NAJMNIEJ_SCENARIUSZY = 1000;
constexpr int NAJMNIEJ_Z_DOPISANIEM = 1000;

// What only the round trip's own checks add to Niespojnosc_rejestrow: the links that a library
// built by the operations always has, and the copy and its loan naming each other.
std::string Niespojnosc_powiazan() {
    std::string blad = Niespojnosc_rejestrow();
    if (!blad.empty()) {
        return blad;
    }
    const std::string przy = " at ";
    for (std::int16_t i = 0; i < Pozycje.Podaj_ile(); ++i) {
        const TPozycja* p = Pozycje.Element(i);
        if (p->Podaj_tytul() == nullptr) {
            return "Pozycje" + przy + std::to_string(i) + ": a copy without a title";
        }
        if (p->Podaj_wypozyczenie() != nullptr && p->Podaj_wypozyczenie()->Podaj_pozycje() != p) {
            return "Pozycje" + przy + std::to_string(i) + ": the copy's loan names another copy";
        }
    }
    for (std::int16_t i = 0; i < Wypozyczenia.Podaj_ile(); ++i) {
        const TWypozyczenie* w = Wypozyczenia.Element(i);
        if (w->Podaj_pozycje() == nullptr || w->Podaj_klienta() == nullptr) {
            return "Wypozyczenia" + przy + std::to_string(i) + ": a loan without a copy or a client";
        }
        if (w->Podaj_pozycje()->Podaj_wypozyczenie() != w) {
            return "Wypozyczenia" + przy + std::to_string(i) + ": the loan's copy does not name the loan";
        }
    }
    for (std::int16_t i = 0; i < Rezerwacje.Podaj_ile(); ++i) {
        const TRezerwacja* r = Rezerwacje.Element(i);
        if (r->Podaj_tytul() == nullptr || r->Podaj_klienta() == nullptr) {
            return "Rezerwacje" + przy + std::to_string(i) + ": a reservation without a title or a client";
        }
    }
    return {};
}

// The first byte of a printout that is a control byte other than the line end, or an empty text.
std::string Bajt_sterujacy(const std::string& wydruk) {
    for (const char z : wydruk) {
        const auto bajt = static_cast<unsigned char>(z);
        if ((bajt < 0x20 && z != '\n') || bajt == 0x7F) {
            return "control byte " + std::to_string(bajt) + " in the printout";
        }
    }
    return {};
}

// The number of objects of the library: the registers and their elements.
int Liczba_obiektow() {
    return 5 + Zasoby.Podaj_ile() + Pozycje.Podaj_ile() + Klienci.Podaj_ile() + Wypozyczenia.Podaj_ile() +
           Rezerwacje.Podaj_ile();
}

// In the first child: the library of the scenario in "scenariusz.txt", checked, printed to
// "wydruk1.txt" and saved as demo_zapis saves it; "zapis.txt" receives Zapisz's result and the
// number of objects (the registers and their elements), "bledy_zapisu.txt" what the save reported
// on standard error.
std::string Zbuduj_i_zapisz() {
    konsola::Nadaj_czekanie(Bez_czekania);
    const Scenariusz s = Z_bajtow(Czytaj_plik("scenariusz.txt"));
    Wykonaj(s);
    const std::string blad = Niespojnosc_powiazan();
    Pisz_plik("wydruk1.txt", Wydruk_rejestrow());
    int zapis = 0;
    {
        const int bledy = open("bledy_zapisu.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const Przekierowanie wyjscie_bledow(STDERR_FILENO, bledy);
        close(bledy);
        zapis = Zapisz_biblioteke("test_obieg_losowy", "prob1.txt");
    }
    Pisz_plik("zapis.txt", std::to_string(zapis) + " " + std::to_string(Liczba_obiektow()));
    Wyczysc_rejestry();
    return blad.empty() ? std::string() : "before the save: " + blad;
}

// The id of an object, or "-" for none.
std::string Id(const PDC_Obiekt* obiekt) { return obiekt != nullptr ? std::to_string(obiekt->Podaj_obiekt_ID()) : "-"; }

// One line per object of the table, in entry order: "id code fields|pair", where pair is the
// link of a copy to its loan or of a loan to its copy, the one link that the repair may drop.
std::string Opis_obiektow(const Tablica_obiektow& t) {
    std::string opis;
    for (std::int16_t i = 0; i < t.Podaj_ile(); ++i) {
        PDC_Obiekt* o = t[i];
        std::string pola;
        std::string para = "-";
        if (const TTytul* tytul = Jako<TTytul>(o)) {
            pola = Jako_literal(tytul->Podaj_nazwe()) + " " + Jako_literal(tytul->Podaj_autora()) + " " +
                   Jako_literal(tytul->Podaj_ISBN());
        } else if (const TPozycja* p = Jako<TPozycja>(o)) {
            pola = std::to_string(p->Podaj_Numer()) + " " + Id(p->Podaj_tytul());
            para = Id(p->Podaj_wypozyczenie());
        } else if (const TDane_klienta* k = Jako<TDane_klienta>(o)) {
            std::int16_t n = 0;
            char a[DL_TEKSTU], b[DL_TEKSTU], c[DL_TEKSTU], d[DL_TEKSTU];
            k->Podaj_dane_klienta(n, a, b, c, d);
            pola = std::to_string(n) + " " + Jako_literal(a) + " " + Jako_literal(b) + " " + Jako_literal(c) + " " +
                   Jako_literal(d);
        } else if (const TWypozyczenie* w = Jako<TWypozyczenie>(o)) {
            pola = Id(w->Podaj_klienta());
            para = Id(w->Podaj_pozycje());
        } else if (const TRezerwacja* r = Jako<TRezerwacja>(o)) {
            pola = Id(r->Podaj_tytul()) + " " + Id(r->Podaj_klienta());
        }
        opis += Id(o) + " " + std::to_string(o->Podaj_kod_klasy()) + " " + pola + "|" + para + "\n";
    }
    return opis;
}

// The findings of the load: one line each, "kind line id" (the id of the entry, -1 for none).
std::string Opis_ustalen(const Tablica_obiektow& t) {
    std::string opis;
    const Ustalenia_odczytu& u = t.Podaj_ustalenia();
    for (std::int16_t i = 0; i < u.Podaj_ile(); ++i) {
        opis += std::to_string(static_cast<int>(u.Podaj(i)->rodzaj)) + " " + std::to_string(u.Podaj(i)->linia) + " " +
                std::to_string(u.Podaj(i)->obiekt_ID) + "\n";
    }
    return opis;
}

// Run on the loaded registers, before they are cleared.
std::string Wydrukuj_wczytane(const Tablica_obiektow& t) {
    Pisz_plik("wydruk2.txt", Wydruk_rejestrow());
    Pisz_plik("obiekty2.txt", Opis_obiektow(t));
    Pisz_plik("ustalenia2.txt", Opis_ustalen(t));
    return Niespojnosc_powiazan();
}

// The same for a damaged file: the objects and the findings; the links are checked as after any
// damaged load.
std::string Opisz_uszkodzone(const Tablica_obiektow& t) {
    Pisz_plik("obiekty3.txt", Opis_obiektow(t));
    Pisz_plik("ustalenia3.txt", Opis_ustalen(t));
    return {};
}

// In the third child: loads the damaged "prob1.txt" as demo_odczyt does and describes what it
// loaded.
std::string Wczytaj_uszkodzony() {
    int wynik = -1;
    const std::string blad = Wczytaj_jak_demo_odczyt(&wynik, Opisz_uszkodzone);
    if (!blad.empty()) {
        return "after the load of the damaged file: " + blad;
    }
    return wynik == 1 ? std::string() : "the damaged file was not loaded";
}

// In the second child: loads "prob1.txt" as demo_odczyt does, checks and prints the registers to
// "wydruk2.txt" and saves them to "prob2.txt".
std::string Wczytaj_i_zapisz() {
    int wynik = -1;
    const std::string blad = Wczytaj_jak_demo_odczyt(&wynik, Wydrukuj_wczytane);
    if (!blad.empty()) {
        return "after the load: " + blad;
    }
    return wynik == 1 ? std::string() : "the load failed";
}

// Run on the loaded registers: the operations of the scenario in "scenariusz2.txt" add to the
// library and change it; it is checked, printed to "wydruk3.txt" and saved to "prob3.txt";
// "zapis3.txt" receives the save's result and the number of objects, "bledy_zapisu3.txt" what
// the save reported.
std::string Dopisz_do_wczytanych(const Tablica_obiektow&) {
    Wykonaj(Z_bajtow(Czytaj_plik("scenariusz2.txt")));
    const std::string blad = Niespojnosc_powiazan();
    Pisz_plik("wydruk3.txt", Wydruk_rejestrow());
    std::ostringstream bledy;
    std::streambuf* const poprzednie = konsola::Bledy().rdbuf(bledy.rdbuf());
    const int zapis = Zapisz_biblioteke("test_obieg_losowy", "prob3.txt");
    konsola::Bledy().rdbuf(poprzednie);
    Pisz_plik("zapis3.txt", std::to_string(zapis) + " " + std::to_string(Liczba_obiektow()));
    Pisz_plik("bledy_zapisu3.txt", bledy.str());
    return blad.empty() ? std::string() : "after the additions: " + blad;
}

// In the second child of a cycle with additions: loads "prob1.txt" as demo_odczyt does, then adds
// to the loaded library and saves it to "prob3.txt" (Dopisz_do_wczytanych).
std::string Wczytaj_i_dopisz() {
    int wynik = -1;
    const std::string blad = Wczytaj_jak_demo_odczyt(&wynik, Dopisz_do_wczytanych);
    if (!blad.empty()) {
        return "after the load: " + blad;
    }
    return wynik == 1 ? std::string() : "the load failed";
}

// Where two texts first differ: the number of the line and the line in each; empty when they are
// the same.
std::string Pierwsza_roznica(const std::string& a, const std::string& b) {
    if (a == b) {
        return {};
    }
    std::istringstream wa(a), wb(b);
    std::string la, lb;
    for (int numer = 1;; ++numer) {
        const bool jest_a = static_cast<bool>(std::getline(wa, la));
        const bool jest_b = static_cast<bool>(std::getline(wb, lb));
        if (jest_a != jest_b || la != lb || !jest_a) {
            return "line " + std::to_string(numer) + ": " + (jest_a ? Jako_literal(la) : "(none)") + " against " +
                   (jest_b ? Jako_literal(lb) : "(none)");
        }
    }
}

// The children of every scenario come from a Zarodek made before RapidCheck allocates anything.
class ObiegLosowy : public Test_w_folderze {
protected:
    enum Zadanie : std::size_t { ZBUDUJ, WCZYTAJ, DOPISZ, WCZYTAJ_USZKODZONY };

    void SetUp() override {
        Test_w_folderze::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        zarodek = std::make_unique<Zarodek>(
            folder,
            std::vector<Zarodek::Zadanie>{Zbuduj_i_zapisz, Wczytaj_i_zapisz, Wczytaj_i_dopisz, Wczytaj_uszkodzony});
        ASSERT_TRUE(zarodek->Dziala());
    }

    void TearDown() override {
        zarodek.reset();
        Test_w_folderze::TearDown();
    }

    std::string Plik(const char* nazwa) const { return folder + "/" + nazwa; }

    // The names in the folder that a save to "prob1.txt" may leave, the temporary files included.
    std::string Pliki_zapisu() const {
        std::string nazwy;
        for (const auto& wpis : std::filesystem::directory_iterator(folder)) {
            const std::string nazwa = wpis.path().filename().string();
            if (nazwa.rfind("prob1.txt", 0) == 0) {
                nazwy += nazwa + " ";
            }
        }
        return nazwy;
    }

    void Sprawdz(const Scenariusz& s) {
        for (const char* nazwa :
             {"prob1.txt", "prob2.txt", "wydruk1.txt", "wydruk2.txt", "zapis.txt", "bledy_zapisu.txt"}) {
            std::remove(Plik(nazwa).c_str());
        }
        const std::string bajty = Na_bajty(s);
        // The child runs what it reads back: the same scenario.
        RC_ASSERT(rc::toString(Z_bajtow(bajty)) == rc::toString(s));
        Pisz_plik(Plik("scenariusz.txt"), bajty);
        const Wynik_dziecka budowa = zarodek->Uruchom(ZBUDUJ);
        if (!budowa.Poprawny()) {
            RC_FAIL("building and saving: " + budowa.opis);
        }
        int zapis = -1, obiekty = -1;
        std::istringstream(Czytaj_plik(Plik("zapis.txt"))) >> zapis >> obiekty;
        const std::string wydruk1 = Czytaj_plik(Plik("wydruk1.txt"));
        RC_ASSERT(Bajt_sterujacy(wydruk1) == std::string());
        const bool za_duza = obiekty > Tablica_obiektow::MAX_OB;
        RC_TAG(za_duza ? "more objects than the table holds" : "a library the table holds");
        if (zapis != 1) {
            // Only a library the table cannot hold is refused, and a refused save leaves no file.
            RC_TAG("save refused");
            if (!za_duza) {
                RC_FAIL("the save of a library of " + std::to_string(obiekty) +
                        " objects was refused: " + Czytaj_plik(Plik("bledy_zapisu.txt")));
            }
            RC_ASSERT(Pliki_zapisu() == std::string());
            return;
        }
        const Wynik_dziecka odczyt = zarodek->Uruchom(WCZYTAJ);
        if (!odczyt.Poprawny()) {
            RC_FAIL("loading and saving again: " + odczyt.opis);
        }
        const std::string wydruk2 = Czytaj_plik(Plik("wydruk2.txt"));
        RC_ASSERT(Bajt_sterujacy(wydruk2) == std::string());
        const std::string inny_wydruk = Pierwsza_roznica(wydruk1, wydruk2);
        if (!inny_wydruk.empty()) {
            RC_FAIL("the printout before the save (first) and after the load differ at " + inny_wydruk);
        }
        const std::string zapisany = Czytaj_plik(Plik("prob1.txt"));
        const std::string inny_plik = Pierwsza_roznica(zapisany, Czytaj_plik(Plik("prob2.txt")));
        if (!inny_plik.empty()) {
            RC_FAIL("prob1.txt (first) and prob2.txt differ at " + inny_plik);
        }
        RC_ASSERT(Czytaj_plik(Plik("ustalenia2.txt")) == std::string());
        Sprawdz_uszkodzenie_definicji(Na_linie(zapisany), Na_linie(Czytaj_plik(Plik("obiekty2.txt"))));
        Sprawdz_uszkodzenie_tablicy(Na_linie(zapisany));
    }

    static std::vector<std::string> Na_linie(const std::string& tekst) {
        std::vector<std::string> linie;
        std::istringstream we(tekst);
        for (std::string linia; std::getline(we, linia);) {
            linie.push_back(linia);
        }
        return linie;
    }

    static std::string Z_linii(const std::vector<std::string>& linie) {
        std::string tekst;
        for (const std::string& linia : linie) {
            tekst += linia + "\n";
        }
        return tekst;
    }

    // Loads `linie` as prob1.txt in the third child: the objects' lines and the findings' lines.
    std::pair<std::vector<std::string>, std::vector<std::string>> Wczytaj_uszkodzone(
        const std::vector<std::string>& linie) {
        Pisz_plik(Plik("prob1.txt"), Z_linii(linie));
        const Wynik_dziecka odczyt = zarodek->Uruchom(WCZYTAJ_USZKODZONY);
        if (!odczyt.Poprawny()) {
            RC_FAIL("loading the damaged file: " + odczyt.opis + "\n" + Z_linii(linie));
        }
        return {Na_linie(Czytaj_plik(Plik("obiekty3.txt"))), Na_linie(Czytaj_plik(Plik("ustalenia3.txt")))};
    }

    // The first and last line (0-based) of each definition of the saved file, the table's first.
    static std::vector<std::pair<std::size_t, std::size_t>> Definicje(const std::vector<std::string>& linie) {
        std::vector<std::pair<std::size_t, std::size_t>> definicje;
        for (std::size_t i = 0; i < linie.size(); ++i) {
            if (linie[i] == "<Definicja_obiektu>") {
                definicje.push_back({i, i});
            } else if (linie[i] == "<\\Definicja_obiektu>" && !definicje.empty()) {
                definicje.back().second = i;
            }
        }
        return definicje;
    }

    // One random edit of one line of one object's definition: every other object loads as it
    // did, and a finding names a line of that definition.
    void Sprawdz_uszkodzenie_definicji(const std::vector<std::string>& linie, const std::vector<std::string>& obiekty) {
        const auto definicje = Definicje(linie);
        RC_ASSERT(definicje.size() == obiekty.size() + 1);
        if (obiekty.empty()) {
            return;
        }
        const auto k = *rc::gen::inRange<std::size_t>(1, definicje.size());
        const auto [pierwsza, ostatnia] = definicje[k];
        const int rodzaj = *rc::gen::inRange(0, 3);
        std::vector<std::string> zmienione = linie;
        std::size_t koniec = ostatnia;  // the definition's last line after the edit
        if (rodzaj == 0) {
            RC_TAG("a line deleted");
            zmienione.erase(zmienione.begin() + static_cast<std::ptrdiff_t>(*rc::gen::inRange(pierwsza, ostatnia + 1)));
            --koniec;
        } else if (rodzaj == 1) {
            RC_TAG("a line doubled");
            const std::size_t j = *rc::gen::inRange(pierwsza, ostatnia + 1);
            zmienione.insert(zmienione.begin() + static_cast<std::ptrdiff_t>(j), linie[j]);
            ++koniec;
        } else {
            RC_TAG("a line inserted");
            // Another line of the file, or a word; never a begin or end line, never white space.
            std::string wstawiona = linie[*rc::gen::inRange<std::size_t>(0, linie.size())];
            if (wstawiona == "<Definicja_obiektu>" || wstawiona == "<\\Definicja_obiektu>" ||
                *rc::gen::arbitrary<bool>()) {
                wstawiona = *rc::gen::nonEmpty(rc::gen::container<std::string>(rc::gen::inRange('!', '~')));
            }
            zmienione.insert(zmienione.begin() + static_cast<std::ptrdiff_t>(*rc::gen::inRange(pierwsza, ostatnia + 1)),
                             wstawiona);
            ++koniec;
        }
        const auto [uszkodzone, ustalenia] = Wczytaj_uszkodzone(zmienione);
        RC_ASSERT(uszkodzone.size() == obiekty.size());
        // A pair link that the repair made null is reported with the object's id.
        std::vector<std::string> bez_pary;
        bool w_definicji = false;
        for (const std::string& u : ustalenia) {
            int kind = -1;
            std::size_t linia = 0;
            std::string id;
            std::istringstream(u) >> kind >> linia >> id;
            if (kind == static_cast<int>(Ustalenia_odczytu::Rodzaj::Powiazanie_bez_pary)) {
                bez_pary.push_back(id);
            }
            w_definicji = w_definicji || (linia >= pierwsza + 1 && linia <= koniec + 1);
        }
        if (!w_definicji) {
            RC_FAIL("no finding names a line of the definition at lines " + std::to_string(pierwsza + 1) + " to " +
                    std::to_string(koniec + 1) + ":\n" + Z_linii(ustalenia) + Z_linii(zmienione));
        }
        for (std::size_t i = 0; i < obiekty.size(); ++i) {
            if (i + 1 == k || uszkodzone[i] == obiekty[i]) {
                continue;
            }
            const std::string przed = obiekty[i].substr(0, obiekty[i].find('|'));
            const std::string id = przed.substr(0, przed.find(' '));
            const bool naprawione = std::find(bez_pary.begin(), bez_pary.end(), id) != bez_pary.end();
            if (!naprawione || uszkodzone[i] != przed + "|-") {
                RC_FAIL("object " + std::to_string(i + 1) + " loads as " + uszkodzone[i] + " instead of " + obiekty[i] +
                        " after an edit of definition " + std::to_string(k) + ":\n" + Z_linii(zmienione));
            }
        }
    }

    // One random line of the table's definition deleted: at most one entry is lost.
    void Sprawdz_uszkodzenie_tablicy(const std::vector<std::string>& linie) {
        const auto definicje = Definicje(linie);
        RC_ASSERT(!definicje.empty());
        std::vector<std::string> zmienione = linie;
        zmienione.erase(zmienione.begin() +
                        static_cast<std::ptrdiff_t>(*rc::gen::inRange<std::size_t>(0, definicje[0].second + 1)));
        const auto [uszkodzone, ustalenia] = Wczytaj_uszkodzone(zmienione);
        RC_ASSERT(uszkodzone.size() + 1 >= definicje.size() - 1);
    }

    // The cycle of anyone who keeps a library in the file: the library of s is saved, loaded,
    // added to by the operations of `dalej` and saved again, and that file loads as the library
    // it was saved from. The save after the additions is refused only for a library that the
    // table cannot hold: the ids of the new objects never collide with the loaded ones, whatever
    // gaps the operations left in them.
    void Sprawdz_z_dopisaniem(const Scenariusz& s, const Scenariusz& dalej) {
        for (const char* nazwa : {"prob1.txt", "prob2.txt", "prob3.txt", "wydruk1.txt", "wydruk2.txt", "wydruk3.txt",
                                  "zapis.txt", "zapis3.txt", "bledy_zapisu.txt", "bledy_zapisu3.txt"}) {
            std::remove(Plik(nazwa).c_str());
        }
        Pisz_plik(Plik("scenariusz.txt"), Na_bajty(s));
        Pisz_plik(Plik("scenariusz2.txt"), Na_bajty(dalej));
        const Wynik_dziecka budowa = zarodek->Uruchom(ZBUDUJ);
        if (!budowa.Poprawny()) {
            RC_FAIL("building and saving: " + budowa.opis);
        }
        int zapis = -1, obiekty = -1;
        std::istringstream(Czytaj_plik(Plik("zapis.txt"))) >> zapis >> obiekty;
        if (zapis != 1) {
            RC_TAG("the first library is not saved");
            return;
        }
        const Wynik_dziecka dopisanie = zarodek->Uruchom(DOPISZ);
        if (!dopisanie.Poprawny()) {
            RC_FAIL("loading and adding: " + dopisanie.opis);
        }
        std::istringstream(Czytaj_plik(Plik("zapis3.txt"))) >> zapis >> obiekty;
        const bool za_duza = obiekty > Tablica_obiektow::MAX_OB;
        if (zapis != 1) {
            RC_TAG("the library after the additions is not saved");
            if (!za_duza) {
                RC_FAIL("the save of a loaded library of " + std::to_string(obiekty) +
                        " objects with additions was "
                        "refused: " +
                        Czytaj_plik(Plik("bledy_zapisu3.txt")));
            }
            RC_ASSERT(Czytaj_plik(Plik("prob3.txt")) == std::string());
            return;
        }
        RC_TAG("saved, loaded, added to, saved and loaded");
        RC_ASSERT(std::rename(Plik("prob3.txt").c_str(), Plik("prob1.txt").c_str()) == 0);
        const Wynik_dziecka odczyt = zarodek->Uruchom(WCZYTAJ);
        if (!odczyt.Poprawny()) {
            RC_FAIL("loading the library with additions: " + odczyt.opis);
        }
        const std::string inny_wydruk =
            Pierwsza_roznica(Czytaj_plik(Plik("wydruk3.txt")), Czytaj_plik(Plik("wydruk2.txt")));
        if (!inny_wydruk.empty()) {
            RC_FAIL("the printout after the additions (first) and after their load differ at " + inny_wydruk);
        }
        const std::string inny_plik = Pierwsza_roznica(Czytaj_plik(Plik("prob1.txt")), Czytaj_plik(Plik("prob2.txt")));
        if (!inny_plik.empty()) {
            RC_FAIL("prob3.txt (first) and its resave differ at " + inny_plik);
        }
    }

    // Runs the property `wlasnosc` on at least `najmniej` cases, as RapidCheck is configured,
    // and fails the test with RapidCheck's message when a case fails.
    template <class Wlasnosc>
    void Sprawdz_wlasnosc(Wlasnosc wlasnosc, int najmniej) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        rc::detail::TestMetadata opis;
        opis.id = std::string(test->test_suite_name()) + "/" + test->name();
        opis.description = test->name();
        rc::detail::TestParams parametry = rc::detail::configuration().testParams;
        parametry.maxSuccess = std::max(parametry.maxSuccess, najmniej);
        const auto wynik = rc::detail::checkTestable(wlasnosc, opis, parametry);
        std::ostringstream tekst;
        rc::detail::printResultMessage(wynik, tekst);
        if (!wynik.template is<rc::detail::SuccessResult>()) {
            FAIL() << tekst.str();
        }
        std::cout << tekst.str() << std::endl;
    }

    std::unique_ptr<Zarodek> zarodek;
};

TEST_F(ObiegLosowy, ZapisanaBibliotekaWracaTakaSamaPoOdczycie) {
    Sprawdz_wlasnosc(
        [this] {
            const Scenariusz s = *Losowy_scenariusz();
            Sprawdz(s);
        },
        NAJMNIEJ_SCENARIUSZY);
}

TEST_F(ObiegLosowy, WczytanaBibliotekaZDopisanymiObiektamiWracaTakaSama) {
    Sprawdz_wlasnosc(
        [this] {
            const Scenariusz s = *Losowy_scenariusz();
            const Scenariusz dalej = *Losowy_scenariusz();
            Sprawdz_z_dopisaniem(s, dalej);
        },
        NAJMNIEJ_Z_DOPISANIEM);
}

}  // namespace
