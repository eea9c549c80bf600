// Loading what anyone may have put in place of "prob1.txt": a folder, an unreadable or empty
// file, the saved file cut at every byte, and hand-made damaged files. Each load runs in a fresh
// process, as demo_odczyt does: load, check the registers, save "prob2.txt", print, clear.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Spojnosc.h"
#include "Test_w_folderze.h"
#include "programy/Mapa_programu.h"
#include "programy/Operacje_katalogu.h"
#include "programy/Operacje_wypozyczen.h"
#include "programy/Rejestry.h"
#include "programy/Skrypt_zapisu.h"
#include "trwalosc/Tablica_obiektow.h"
#include "trwalosc/Ustalenia_odczytu.h"
#include "wspolne/Proces.h"
#include "wspolne/Przydzialy.h"
#include "wspolne/Strumienie.h"

namespace {

const std::string PUSTA_TABLICA =
    "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n<\\Tablica_obiektow>\n"
    "<\\Definicja_obiektu>\n";

std::string Ziarno(const std::string& nazwa) { return Czytaj_plik(std::string(ZIARNA) + "/" + nazwa); }

class WrogiOdczyt : public Test_w_folderze {
protected:
    std::string Plik(const std::string& nazwa) const { return folder + "/" + nazwa; }

    // Loads the folder's prob1.txt in a fresh process; `dodatkowe` checks the loaded registers.
    Wynik_dziecka Wczytaj(std::string (*dodatkowe)(const Tablica_obiektow&) = nullptr,
                          bool jako_zwykly_uzytkownik = false) {
        return W_folderze([&]() -> std::string {
            if (jako_zwykly_uzytkownik && !Zostan_zwyklym_uzytkownikiem()) {
                return "cannot drop root's rights";
            }
            int wynik = -1;
            std::string powod;
            std::string blad = Wczytaj_jak_demo_odczyt(&wynik, dodatkowe, &powod);
            return blad.empty() ? "wynik " + std::to_string(wynik) + ": " + powod : blad;
        });
    }
};

// The result of a load that reports its result: "wynik N: reason".
int Wynik(const Wynik_dziecka& w) { return w.opis.rfind("wynik ", 0) == 0 ? std::stoi(w.opis.substr(6)) : -100; }
// The reason of the table after that load.
std::string Powod(const Wynik_dziecka& w) {
    const std::size_t dwukropek = w.opis.find(": ");
    return dwukropek == std::string::npos ? "?" : w.opis.substr(dwukropek + 2);
}

std::string Puste_rejestry(const Tablica_obiektow& t) {
    if (Zasoby.Podaj_ile() + Pozycje.Podaj_ile() + Klienci.Podaj_ile() + Wypozyczenia.Podaj_ile() +
                Rezerwacje.Podaj_ile() !=
            0 ||
        t.Podaj_ile() != 0) {
        return "something was loaded";
    }
    return {};
}

// A FIFO, a device or a socket is not waited on: it loads nothing, as does anything that is not
// a regular file the user may read.
TEST_F(WrogiOdczyt, FolderNieczytelnyPustyLubBrakujacyPlikNicNieWczytujeIZapisujePustaTablice) {
    struct Przypadek {
        const char* nazwa;
        int wynik;  // Odczytaj's result
        const char* powod;
    };
    for (const Przypadek& p :
         {Przypadek{"folder", 0, "Is a directory"}, Przypadek{"unreadable", 0, "Permission denied"},
          Przypadek{"empty", 1, ""}, Przypadek{"missing", 0, "No such file or directory"},
          Przypadek{"fifo", 0, "not a regular file"}, Przypadek{"device", 0, "not a regular file"},
          Przypadek{"socket", 0, "No such device or address"}}) {
        SCOPED_TRACE(p.nazwa);
        std::filesystem::remove_all(Plik("prob1.txt"));
        std::filesystem::remove_all(Plik("prob2.txt"));
        const std::string nazwa = p.nazwa;
        if (nazwa == "folder") {
            ASSERT_EQ(mkdir(Plik("prob1.txt").c_str(), 0755), 0);
        } else if (nazwa == "unreadable") {
            Pisz_plik(Plik("prob1.txt"), Ziarno("demo_zapis.txt"));
            ASSERT_EQ(chmod(Plik("prob1.txt").c_str(), 0), 0);
        } else if (nazwa == "empty") {
            Pisz_plik(Plik("prob1.txt"), "");
        } else if (nazwa == "fifo") {
            ASSERT_EQ(mkfifo(Plik("prob1.txt").c_str(), 0644), 0);
        } else if (nazwa == "device") {
            ASSERT_EQ(symlink("/dev/zero", Plik("prob1.txt").c_str()), 0);
        } else if (nazwa == "socket") {
            ASSERT_EQ(mknod(Plik("prob1.txt").c_str(), S_IFSOCK | 0644, 0), 0);
        }
        const Wynik_dziecka w = Wczytaj(Puste_rejestry, nazwa == "unreadable");
        ASSERT_TRUE(w.zakonczony) << w.opis;
        EXPECT_EQ(Wynik(w), p.wynik) << w.opis;
        EXPECT_EQ(Powod(w), p.powod) << w.opis;
        EXPECT_EQ(Czytaj_plik(Plik("prob2.txt")), PUSTA_TABLICA);
    }
}

// Counts of the five registers as text, for comparing a load with what it should give.
std::string Liczby() {
    return std::to_string(Zasoby.Podaj_ile()) + " " + std::to_string(Pozycje.Podaj_ile()) + " " +
           std::to_string(Klienci.Podaj_ile()) + " " + std::to_string(Wypozyczenia.Podaj_ile()) + " " +
           std::to_string(Rezerwacje.Podaj_ile());
}

std::string Nie_wiecej_niz_calosc(const Tablica_obiektow& t) {
    if (Zasoby.Podaj_ile() > 4 || Pozycje.Podaj_ile() > 5 || Klienci.Podaj_ile() > 3 || Wypozyczenia.Podaj_ile() > 1 ||
        Rezerwacje.Podaj_ile() > 1 || t.Podaj_ile() > 19) {
        return "more objects than the whole file describes: " + Liczby();
    }
    return {};
}

TEST_F(WrogiOdczyt, ZapisanyPlikUcietyNaKazdymBajcieWczytujeSieSpojnie) {
    const std::string calosc = Ziarno("demo_zapis.txt");
    ASSERT_GT(calosc.size(), 2000u);
    for (std::size_t dlugosc = 0; dlugosc <= calosc.size(); ++dlugosc) {
        Pisz_plik(Plik("prob1.txt"), calosc.substr(0, dlugosc));
        const Wynik_dziecka w = Wczytaj(Nie_wiecej_niz_calosc);
        ASSERT_TRUE(w.zakonczony) << "cut at " << dlugosc << ": " << w.opis;
        ASSERT_EQ(Wynik(w), 1) << "cut at " << dlugosc << ": " << w.opis;
    }
    // The whole file: everything is back, and the resave is the same text.
    EXPECT_EQ(Czytaj_plik(Plik("prob2.txt")), calosc);
}

// The files of a folder of inputs (its README aside), sorted; a folder that cannot be read fails
// the test, so that inputs moved away are not passed over unseen.
std::vector<std::filesystem::path> Pliki_wejsciowe(const char* katalog) {
    std::vector<std::filesystem::path> pliki;
    std::error_code blad;
    for (std::filesystem::directory_iterator wpis(katalog, blad), koniec; !blad && wpis != koniec;
         wpis.increment(blad)) {
        if (wpis->is_regular_file() && wpis->path().filename() != "README.md") {
            pliki.push_back(wpis->path());
        }
    }
    EXPECT_FALSE(blad) << katalog << ": " << blad.message();
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

// Every hand-made seed of the fuzzer and every input kept in przypadki/.
TEST_F(WrogiOdczyt, KazdyUszkodzonyPlikWczytujeSieSpojnie) {
    struct Folder {
        const char* katalog;
        std::size_t najmniej;  // files the folder holds at least
    };
    for (const Folder& f : {Folder{ZIARNA, 10}, Folder{PRZYPADKI, 3}}) {
        const auto pliki = Pliki_wejsciowe(f.katalog);
        EXPECT_GE(pliki.size(), f.najmniej) << f.katalog;
        for (const auto& plik : pliki) {
            Pisz_plik(Plik("prob1.txt"), Czytaj_plik(plik.string()));
            const Wynik_dziecka w = Wczytaj();
            EXPECT_TRUE(w.zakonczony && Wynik(w) >= 0) << plik.filename() << ": " << w.opis;
        }
    }
}

// What the loader makes of each kind of damage, as docs/robustness.md tells it.
struct Szkoda {
    const char* plik;
    std::string (*sprawdz)(const Tablica_obiektow&);
};

// The name of a title, or a mark when there is no title.
std::string Nazwa(const TTytul* t) { return t != nullptr ? t->Podaj_nazwe() : "(no title)"; }

std::string Oczekuj(bool warunek, const char* opis) {
    return warunek ? std::string() : std::string(opis) + "; counts " + Liczby();
}

const Szkoda SZKODY[] = {
    {"demo_zapis.txt",
     [](const Tablica_obiektow& t) {
         return Oczekuj(Liczby() == "4 5 3 1 1" && t.Podaj_ile() == 19 &&
                            Pozycje.Element(1)->Podaj_wypozyczenie() == Wypozyczenia.Element(0),
                        "the saved library comes back whole");
     }},
    // Cut inside the lent copy's definition: every object of the table exists, the ones whose
    // definitions are missing stay as the loader created them (empty, unlinked).
    {"uciety_w_definicji.txt",
     [](const Tablica_obiektow& t) {
         const TPozycja* lent = Pozycje.Element(1);
         return Oczekuj(Liczby() == "4 5 3 1 1" && t.Podaj_ile() == 19 && lent->Podaj_Numer() == 2 &&
                            lent->Podaj_tytul() == Zasoby.Element(1) && lent->Podaj_wypozyczenie() == nullptr &&
                            Pozycje.Element(4)->Podaj_Numer() == 0 && Pozycje.Element(4)->Podaj_tytul() == nullptr &&
                            Wypozyczenia.Element(0)->Podaj_pozycje() == nullptr &&
                            Klienci.Element(0)->Podaj_nazwisko()[0] == '\0',
                        "objects past the cut are empty and unlinked");
     }},
    // Cut inside the table section: only the entries before the cut exist.
    {"uciety_w_tablicy.txt",
     [](const Tablica_obiektow& t) {
         return Oczekuj(Liczby() == "4 0 0 0 0" && t.Podaj_ile() == 6, "only the entries before the cut");
     }},
    // A duplicated id: the table keeps the first object, the second is destroyed and its
    // definition skipped, so every later definition still reaches its own object; a collection
    // entry with a duplicated id binds no register, so the next one binds Klienci.
    {"powtorzone_wpisy.txt",
     [](const Tablica_obiektow& t) {
         const TPozycja* p = Pozycje.Podaj_ile() == 1 ? Pozycje.Element(0) : nullptr;
         return Oczekuj(Liczby() == "1 1 1 0 0" && t.Podaj_ile() == 6 && t.Podaj_wpisy_pliku() == 8 &&
                            t.Podaj_umieszczone() == 6 && Nazwa(Zasoby.Element(0)) == "Pierwszy" &&
                            Pozycje.Podaj_obiekt_ID() == 3 && Klienci.Podaj_obiekt_ID() == 1 &&
                            Wypozyczenia.Podaj_obiekt_ID() == 4 && p != nullptr && p->Podaj_Numer() == 1 &&
                            p->Podaj_tytul() == Zasoby.Element(0) &&
                            std::string(Klienci.Element(0)->Podaj_nazwisko()) == "Gryzecki",
                        "duplicates are in no register and their definitions are skipped");
     }},
    // Links that name an object of another class, or no object, are null; the loan link of the
    // copy whose loan names no copy is dropped as well, as one side of a broken pair.
    {"powiazania_zlych_klas.txt",
     [](const Tablica_obiektow& t) {
         const TPozycja* p0 = Pozycje.Element(0);
         const TPozycja* p1 = Pozycje.Element(1);
         const TWypozyczenie* w = Wypozyczenia.Element(0);
         const TRezerwacja* r = Rezerwacje.Element(0);
         return Oczekuj(Liczby() == "1 2 1 1 1" && p0->Podaj_tytul() == nullptr &&
                            p0->Podaj_wypozyczenie() == nullptr && p1->Podaj_tytul() == Zasoby.Element(0) &&
                            p1->Podaj_wypozyczenie() == nullptr && t.Podaj_porzucone_powiazania() == 1 &&
                            w->Podaj_pozycje() == nullptr && w->Podaj_klienta() == nullptr &&
                            r->Podaj_tytul() == nullptr && r->Podaj_klienta() == nullptr,
                        "links to the wrong class are null");
     }},
    // More than 100 entries: the table holds the first 100 (a collection and 99 titles), and
    // the objects of the entries after them are in no register.
    {"ponad_100_wpisow.txt",
     [](const Tablica_obiektow& t) {
         return Oczekuj(Liczby() == "99 0 0 0 0" && t.Podaj_ile() == Tablica_obiektow::MAX_OB &&
                            t.Podaj_wpisy_pliku() == 126 && t.Podaj_umieszczone() == Tablica_obiektow::MAX_OB &&
                            Nazwa(Zasoby.Element(0)) == "T0" && Nazwa(Zasoby.Element(98)) == "T98" &&
                            t.Podaj_ustalenia().Podaj_razem(Ustalenia_odczytu::Rodzaj::Tablica_pelna) == 26,
                        "the table stops at 100 entries, and each entry it refused is reported");
     }},
    // Values longer than their fields are cut to 19 characters; numbers beyond 16 bits are not
    // taken; an id with leading zeros is the same id.
    {"dlugie_wartosci.txt",
     [](const Tablica_obiektow&) {
         const TTytul* t = Zasoby.Element(0);
         const TPozycja* p = Pozycje.Element(0);
         const TDane_klienta* k = Klienci.Element(0);
         return Oczekuj(Liczby() == "1 1 1 0 0" && std::string(t->Podaj_nazwe()) == std::string(19, 'N') &&
                            std::string(t->Podaj_autora()) == std::string(19, 'A') &&
                            std::string(t->Podaj_ISBN()) == std::string(19, 'I') && p->Podaj_Numer() == 0 &&
                            p->Podaj_tytul() == t && p->Podaj_wypozyczenie() == nullptr && k->Podaj_numer() == 0 &&
                            std::string(k->Podaj_nazwisko()) == std::string(19, 'Z'),
                        "long values are cut, numbers out of range are not taken");
     }},
    // Class codes the library does not know and a sixth collection create nothing, and their
    // definitions are skipped: the title and the copy read their own.
    {"nieznane_klasy.txt",
     [](const Tablica_obiektow& t) {
         const TTytul* tytul = Zasoby.Podaj_ile() == 1 ? Zasoby.Element(0) : nullptr;
         const TPozycja* p = Pozycje.Podaj_ile() == 1 ? Pozycje.Element(0) : nullptr;
         return Oczekuj(Liczby() == "1 1 0 0 0" && t.Podaj_ile() == 7 && t.Podaj_wpisy_pliku() == 12 &&
                            t.Podaj_umieszczone() == 7 && Zasoby.Podaj_obiekt_ID() == 2 &&
                            Rezerwacje.Podaj_obiekt_ID() == 5 && Nazwa(tytul) == "Tytul1" && p != nullptr &&
                            p->Podaj_Numer() == 1 && p->Podaj_tytul() == tytul,
                        "unknown classes and a sixth collection are skipped");
     }},
};

TEST_F(WrogiOdczyt, KazdyRodzajUszkodzeniaObsluzonyJakOpisano) {
    for (const Szkoda& s : SZKODY) {
        Pisz_plik(Plik("prob1.txt"), Ziarno(s.plik));
        const Wynik_dziecka w = Wczytaj(s.sprawdz);
        EXPECT_TRUE(w.zakonczony && Wynik(w) == 1) << s.plik << ": " << w.opis;
    }
}

}  // namespace

namespace {

// The saved library with one change: `stare` (which must be there) replaced by `nowe`.
std::string Zamien(std::string tekst, const std::string& stare, const std::string& nowe) {
    const std::size_t gdzie = tekst.find(stare);
    return gdzie == std::string::npos ? std::string() : tekst.replace(gdzie, stare.size(), nowe);
}

// Damaged links between the lent copy 2 (id 11) of Tytul2, copy 5 (id 14) and the loan (id 19)
// of client 2, each with the number of links the load must drop.
struct Uszkodzenie_powiazan {
    const char* opis;
    std::string (*zmien)(const std::string& tekst);
    std::int32_t porzucone;
};

const std::string LINIE_POZYCJI_2 = "<Obiekt_ID><id>11\n<2\n<TTytul><id>9\n<TWypozyczenie><id>";
const std::string LINIE_POZYCJI_5 = "<Obiekt_ID><id>14\n<5\n<TTytul><id>7\n<TWypozyczenie><id>";
const std::string DEFINICJA_WYPOZYCZENIA =
    "<Definicja_obiektu>\n<Nazwa_klasy>TWypozyczenie\n<Obiekt_ID><id>19\n<TPozycja><id>11\n";

const Uszkodzenie_powiazan USZKODZENIA_POWIAZAN[] = {
    {"bez uszkodzenia", [](const std::string& t) { return t; }, 0},
    {"wypozyczona pozycja bez wypozyczenia",
     [](const std::string& t) { return Zamien(t, LINIE_POZYCJI_2 + "19\n", LINIE_POZYCJI_2 + "-1\n"); }, 1},
    {"wypozyczenie innej pozycji niz ta, ktora je wskazuje",
     [](const std::string& t) {
         return Zamien(t, "<Obiekt_ID><id>19\n<TPozycja><id>11\n", "<Obiekt_ID><id>19\n<TPozycja><id>14\n");
     },
     2},
    {"dwie pozycje jednego wypozyczenia",
     [](const std::string& t) { return Zamien(t, LINIE_POZYCJI_5 + "-1\n", LINIE_POZYCJI_5 + "19\n"); }, 1},
    // A second loan (id 21) of copy 2 by client 2, ahead of the loan that the copy names.
    {"dwa wypozyczenia jednej pozycji",
     [](const std::string& t) {
         const std::string wpis = "<Kod_klasy>5\n<Obiekt_ID><id>19\n";
         return Zamien(Zamien(t, wpis, "<Kod_klasy>5\n<Obiekt_ID><id>21\n" + wpis), DEFINICJA_WYPOZYCZENIA,
                       "<Definicja_obiektu>\n<Nazwa_klasy>TWypozyczenie\n<Obiekt_ID><id>21\n<TPozycja><id>11\n"
                       "<TDane_klienta><id>15\n<\\Definicja_obiektu>\n" +
                           DEFINICJA_WYPOZYCZENIA);
     },
     1},
};

// Sequences of ordinary operations on the loaded library; the child prints and saves it after
// each, so that a link to a destroyed object is read (and caught by the sanitized build).
struct Ciag_operacji {
    const char* opis;
    void (*operacje)();
};

void Wydrukuj_wypozyczenia() {
    std::ostringstream a;
    a << Wypozyczenia;
}

const Ciag_operacji CIAGI_OPERACJI[] = {
    {"Zmniejsz_zasob(Tytul2, 2), wydruk wypozyczen",
     [] {
         Zmniejsz_zasob("Tytul2", 2);
         Wydrukuj_wypozyczenia();
     }},
    {"Zwroc_zasob(2, 5), zapis", [] { Zwroc_zasob(2, 5); }},
    {"Zwroc_zasob(2, 2), Zmniejsz_zasob(Tytul2, 2), wydruk wypozyczen",
     [] {
         Zwroc_zasob(2, 2);
         Zmniejsz_zasob("Tytul2", 2);
         Wydrukuj_wypozyczenia();
     }},
    {"wypozyczenia, zwroty, rezerwacje i usuniecia pozycji",
     [] {
         Wypozycz_zasob(1, "Tytul2");
         Wypozycz_zasob(3, "Tytul1");
         Wypozycz_zasob_lub_zarezerwuj(1, "Tytul2");
         Zwroc_zasob(2, 2);
         Zwroc_zasob(2, 5);
         Wypozycz_zarezerwowany_zasob(3, "Tytul2");
         Wypozycz_zarezerwowany_zasob(1, "Tytul2");
         Zwroc_zasob(1, 2);
         const char* const tytuly[] = {"Tytul1", "Tytul2", "Tytul3", "Tytul4", "Tytul1"};
         for (std::int16_t numer = 1; numer <= 5; ++numer) {
             Zmniejsz_zasob(tytuly[numer - 1], numer);
         }
         Wydrukuj_wypozyczenia();
     }},
};

// What the child runs on the loaded library; set before the load.
std::int32_t oczekiwane_porzucone = 0;
void (*biezace_operacje)() = nullptr;

std::string Operacje_po_odczycie(const Tablica_obiektow& t) {
    if (t.Podaj_porzucone_powiazania() != oczekiwane_porzucone ||
        t.Podaj_ustalenia().Podaj_razem(Ustalenia_odczytu::Rodzaj::Powiazanie_bez_pary) != oczekiwane_porzucone) {
        return "links dropped: " + std::to_string(t.Podaj_porzucone_powiazania()) + ", reported: " +
               std::to_string(t.Podaj_ustalenia().Podaj_razem(Ustalenia_odczytu::Rodzaj::Powiazanie_bez_pary));
    }
    biezace_operacje();
    const std::string blad = Niespojnosc_rejestrow();
    if (!blad.empty()) {
        return "after the operations: " + blad;
    }
    std::ostringstream a;
    a << Zasoby << Pozycje << Klienci << Wypozyczenia << Rezerwacje;
    return Zapisz_biblioteke("test", "prob3.txt") == 1 ? std::string() : "the library was not saved";
}

}  // namespace

// After any of these damages, the load leaves copies and loans linked only in pairs, and no
// sequence of ordinary operations reads a destroyed object: each run in a fresh process, on the
// saved library with one damage.
TEST_F(WrogiOdczyt, OperacjePoOdczycieUszkodzonychPowiazanNieSiegajaZniszczonychObiektow) {
    const std::string calosc = Ziarno("demo_zapis.txt");
    for (const Uszkodzenie_powiazan& u : USZKODZENIA_POWIAZAN) {
        const std::string tekst = u.zmien(calosc);
        ASSERT_FALSE(tekst.empty()) << u.opis;
        Pisz_plik(Plik("prob1.txt"), tekst);
        for (const Ciag_operacji& c : CIAGI_OPERACJI) {
            const Wynik_dziecka w = W_folderze([&]() -> std::string {
                oczekiwane_porzucone = u.porzucone;
                biezace_operacje = c.operacje;
                int wynik = -1;
                const std::string blad = Wczytaj_jak_demo_odczyt(&wynik, Operacje_po_odczycie);
                return wynik == 1 ? blad : "not loaded";
            });
            EXPECT_TRUE(w.Poprawny()) << u.opis << ", " << c.opis << ": " << w.opis;
        }
    }
}

namespace {

std::string Calosc_wczytana(const Tablica_obiektow& t) {
    return Liczby() == "4 5 3 1 1" && t.Podaj_ile() == 19 ? std::string{} : "not the whole library: " + Liczby();
}

}  // namespace

// A file whose lines end in a carriage return and a line feed (as some editors save it) is the
// same library: it loads whole and is written again with plain line feeds.
TEST_F(WrogiOdczyt, PlikZPowrotamiKaretkiWczytujeSieJakoTaSamaBiblioteka) {
    const std::string calosc = Ziarno("demo_zapis.txt");
    std::string z_powrotami;
    for (const char znak : calosc) {
        if (znak == '\n') {
            z_powrotami += '\r';
        }
        z_powrotami += znak;
    }
    Pisz_plik(Plik("prob1.txt"), z_powrotami);
    const Wynik_dziecka w = Wczytaj(Calosc_wczytana);
    ASSERT_TRUE(w.zakonczony) << w.opis;
    EXPECT_EQ(Wynik(w), 1) << w.opis;
    EXPECT_EQ(Czytaj_plik(Plik("prob2.txt")), calosc);
}

namespace {

// The printout of the registers as the child loaded them.
std::string wydruk_po_odczycie;

std::string Zapamietaj_wydruk(const Tablica_obiektow&) {
    wydruk_po_odczycie = Wydruk_rejestrow();
    return {};
}

}  // namespace

// A definition whose id line names another id (another object's, -1, one of no entry) does not
// change the id its entry gave: prob2.txt is the undamaged file, and read back it prints the
// same library as the damaged file did.
TEST_F(WrogiOdczyt, IdZDefinicjiNieZmieniaIdWpisu) {
    const std::string calosc = Ziarno("demo_zapis.txt");
    std::string tekst = calosc;
    for (const auto& [klasa, stare, nowe] : {std::tuple{"TPozycja", 11, 10}, std::tuple{"TWypozyczenie", 19, -1},
                                             std::tuple{"TTytul", 7, 99}, std::tuple{"TKol1", 2, 5}}) {
        const std::string przed = std::string(klasa) + "\n<Obiekt_ID><id>";
        tekst = Zamien(tekst, przed + std::to_string(stare) + "\n", przed + std::to_string(nowe) + "\n");
        ASSERT_FALSE(tekst.empty()) << klasa;
    }
    auto wydruk = [this]() {
        return W_folderze([]() -> std::string {
            int wynik = -1;
            const std::string blad = Wczytaj_jak_demo_odczyt(&wynik, Zapamietaj_wydruk);
            return blad.empty() && wynik == 1 ? wydruk_po_odczycie : "fault: " + blad;
        });
    };
    Pisz_plik(Plik("prob1.txt"), calosc);
    const Wynik_dziecka nieuszkodzony = wydruk();
    Pisz_plik(Plik("prob1.txt"), tekst);
    const Wynik_dziecka uszkodzony = wydruk();
    ASSERT_TRUE(uszkodzony.zakonczony) << uszkodzony.opis;
    EXPECT_EQ(uszkodzony.opis, nieuszkodzony.opis);
    EXPECT_EQ(Czytaj_plik(Plik("prob2.txt")), calosc);
    Pisz_plik(Plik("prob1.txt"), Czytaj_plik(Plik("prob2.txt")));
    EXPECT_EQ(wydruk().opis, uszkodzony.opis);
}

namespace {

// Files above 1 MiB, which the fuzzer never makes (its inputs stop there): the saved library
// with a long tail, with a value of 2 MiB, and behind 40000 entries that give no object (more
// than 16 bits count), each with the definition that the file lists for it.
struct Duzy_plik {
    const char* opis;
    std::string (*utworz)(const std::string& calosc);
    std::string (*sprawdz)(const Tablica_obiektow& t);
    std::string zapisany_tytul;  // the first title's name as prob2.txt holds it
};

constexpr std::size_t MEGABAJT = std::size_t{1} << 20;

const Duzy_plik DUZE_PLIKI[] = {
    {"biblioteka i 2 MiB za nia",
     [](const std::string& calosc) { return calosc + std::string(2 * MEGABAJT, 'x') + "\n"; }, Calosc_wczytana,
     "Tytul1"},
    {"tytul dlugosci 2 MiB",
     [](const std::string& calosc) {
         return Zamien(calosc, "<Tytul1\n", std::string("<") + std::string(2 * MEGABAJT, 'A') + "\n");
     },
     [](const Tablica_obiektow& t) {
         return Oczekuj(Calosc_wczytana(t).empty() && Nazwa(Zasoby.Element(0)) == std::string(19, 'A') &&
                            Nazwa(Zasoby.Element(1)) == "Tytul2" &&
                            Pozycje.Element(0)->Podaj_tytul() == Zasoby.Element(0),
                        "the long title is cut and the rest is read in step");
     },
     std::string(19, 'A')},
    {"40000 wpisow bez obiektu przed biblioteka",
     [](const std::string& calosc) {
         std::string wpisy;
         std::string definicje;
         for (int i = 0; i < 40000; ++i) {
             wpisy += "<Kod_klasy>9\n<Obiekt_ID><id>1\n";
             definicje += "<Definicja_obiektu>\n<Nazwa_klasy>TNic\n<Obiekt_ID><id>1\n<\\Definicja_obiektu>\n";
         }
         const std::string koniec_tablicy = "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n";
         return Zamien(Zamien(calosc, "<Tablica_obiektow>\n", "<Tablica_obiektow>\n" + wpisy), koniec_tablicy,
                       koniec_tablicy + definicje);
     },
     [](const Tablica_obiektow& t) {
         return Oczekuj(Calosc_wczytana(t).empty() && t.Podaj_wpisy_pliku() == 40019 && t.Podaj_umieszczone() == 19,
                        "every definition of the library reaches its object");
     },
     "Tytul1"},
};

TEST_F(WrogiOdczyt, PlikPonadMegabajtWczytanyJakKazdyInny) {
    const std::string calosc = Ziarno("demo_zapis.txt");
    for (const Duzy_plik& d : DUZE_PLIKI) {
        const std::string tekst = d.utworz(calosc);
        ASSERT_GT(tekst.size(), 2 * MEGABAJT) << d.opis;
        Pisz_plik(Plik("prob1.txt"), tekst);
        const Wynik_dziecka w = Wczytaj(d.sprawdz);
        EXPECT_TRUE(w.zakonczony && Wynik(w) == 1) << d.opis << ": " << w.opis;
        EXPECT_EQ(Czytaj_plik(Plik("prob2.txt")), Zamien(calosc, "<Tytul1\n", "<" + d.zapisany_tytul + "\n")) << d.opis;
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Z_SANITYZATOREM = true;
#elif defined(__has_feature)
constexpr bool Z_SANITYZATOREM = __has_feature(address_sanitizer);
#else
constexpr bool Z_SANITYZATOREM = false;
#endif

// Leaves the process `zapas` bytes of address space beyond what it uses now.
bool Ogranicz_pamiec(std::size_t zapas) {
    std::ifstream statm("/proc/self/statm");
    std::size_t strony = 0;
    if (!(statm >> strony)) {
        return false;
    }
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = strony * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + zapas;
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

// A file that the load cannot get the memory for loads nothing, says why, and the program goes
// on: it saves the empty table and prints empty registers. The memory is refused once by the
// allocator of this test, once by a limit of the address space (a limit the sanitizers cannot
// run under, so that case runs in the plain build only).
TEST_F(WrogiOdczyt, PlikBezPamieciNieJestWczytanyAProgramIdzieDalej) {
    Pisz_plik(Plik("prob1.txt"), Ziarno("demo_zapis.txt"));
    ASSERT_EQ(truncate(Plik("prob1.txt").c_str(), 256 * static_cast<off_t>(MEGABAJT)), 0);
    for (const bool limit : {false, true}) {
        SCOPED_TRACE(limit ? "limit pamieci" : "odmowa przydzialu");
        if (limit && Z_SANITYZATOREM) {
            continue;
        }
        std::filesystem::remove(Plik("prob2.txt"));
        const Wynik_dziecka w = W_folderze([&]() -> std::string {
            Podaj_mape_bibl();  // the class map is made before the load, as the program makes it
            if (limit ? !Ogranicz_pamiec(32 * MEGABAJT) : (przydzialy::Zawiedz(1), false)) {
                return "no limit";
            }
            int wynik = -1;
            std::string powod;
            const std::string blad = Wczytaj_jak_demo_odczyt(&wynik, Puste_rejestry, &powod);
            przydzialy::Zawiedz(0);
            return blad.empty() ? "wynik " + std::to_string(wynik) + ": " + powod : blad;
        });
        ASSERT_TRUE(w.zakonczony) << w.opis;
        EXPECT_EQ(Wynik(w), 0) << w.opis;
        EXPECT_EQ(Powod(w), "Cannot allocate memory");
        EXPECT_EQ(Czytaj_plik(Plik("prob2.txt")), PUSTA_TABLICA);
    }
}

}  // namespace
