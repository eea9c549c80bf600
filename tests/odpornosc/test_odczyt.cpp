// Loading what anyone may have put in place of "prob1.txt": a folder, an unreadable or empty
// file, the saved file cut at every byte, and hand-made damaged files. Each load runs in a fresh
// process, as demo_odczyt does: load, check the registers, save "prob2.txt", print, clear.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Proces.h"
#include "Test_w_folderze.h"
#include "Spojnosc.h"
#include "programy/Rejestry.h"
#include "trwalosc/Tablica_obiektow.h"

namespace {

const std::string PUSTA_TABLICA =
    "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n<\\Tablica_obiektow>\n"
    "<\\Definicja_obiektu>\n";

std::string Ziarno(const std::string& nazwa) { return Czytaj_plik(std::string(ZIARNA) + "/" + nazwa); }

class Wrogi_odczyt : public Test_w_folderze {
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
            std::string blad = Wczytaj_jak_demo_odczyt(&wynik, dodatkowe);
            return blad.empty() ? "wynik " + std::to_string(wynik) : blad;
        });
    }

};

// The result of a load that reports its result: "wynik N".
int Wynik(const Wynik_dziecka& w) { return w.opis.rfind("wynik ", 0) == 0 ? std::stoi(w.opis.substr(6)) : -100; }

std::string Puste_rejestry(const Tablica_obiektow& t) {
    if (Zasoby.Podaj_ile() + Pozycje.Podaj_ile() + Klienci.Podaj_ile() + Wypozyczenia.Podaj_ile() +
            Rezerwacje.Podaj_ile() != 0 || t.Podaj_ile() != 0) {
        return "something was loaded";
    }
    return {};
}

TEST_F(Wrogi_odczyt, FolderUnreadableEmptyOrMissingFileLoadsNothingAndSavesAnEmptyTable) {
    struct Przypadek {
        const char* nazwa;
        int wynik;  // Odczytaj's result
    };
    for (const Przypadek& p : {Przypadek{"folder", 0}, Przypadek{"unreadable", 0}, Przypadek{"empty", 1},
                               Przypadek{"missing", 0}}) {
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
        }
        const Wynik_dziecka w = Wczytaj(Puste_rejestry, nazwa == "unreadable");
        ASSERT_TRUE(w.zakonczony) << w.opis;
        EXPECT_EQ(Wynik(w), p.wynik) << w.opis;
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

TEST_F(Wrogi_odczyt, SavedFileCutAtEveryByteLoadsConsistently) {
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

// Every hand-made seed of the fuzzer and every input the fuzzer or the tests found.
std::vector<std::filesystem::path> Pliki_wejsciowe() {
    std::vector<std::filesystem::path> pliki;
    for (const char* katalog : {ZIARNA, PRZYPADKI}) {
        std::error_code blad;
        for (const auto& wpis : std::filesystem::directory_iterator(katalog, blad)) {
            if (wpis.is_regular_file()) {
                pliki.push_back(wpis.path());
            }
        }
    }
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

TEST_F(Wrogi_odczyt, EveryDamagedFileLoadsConsistently) {
    const auto pliki = Pliki_wejsciowe();
    ASSERT_GE(pliki.size(), 10u);
    for (const auto& plik : pliki) {
        Pisz_plik(Plik("prob1.txt"), Czytaj_plik(plik.string()));
        const Wynik_dziecka w = Wczytaj();
        EXPECT_TRUE(w.zakonczony && Wynik(w) >= 0) << plik.filename() << ": " << w.opis;
    }
}

// What the loader makes of each kind of damage, as docs/robustness.md tells it.
struct Szkoda {
    const char* plik;
    std::string (*sprawdz)(const Tablica_obiektow&);
};

// The name of a title, or a mark when there is no title.
std::string Nazwa(const TTytul* t) { return t != nullptr ? t->Podaj_nazwe() : "(no title)"; }

std::string Oczekuj(bool warunek, const char* opis) { return warunek ? std::string() : std::string(opis) + "; counts " + Liczby(); }

const Szkoda SZKODY[] = {
    {"demo_zapis.txt",
     [](const Tablica_obiektow& t) {
         return Oczekuj(Liczby() == "4 5 3 1 1" && t.Podaj_ile() == 19 && Pozycje.Element(1)->Podaj_wypozyczenie() ==
                                                                              Wypozyczenia.Element(0),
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
                            Wypozyczenia.Element(0)->Podaj_pozycje() == nullptr && Klienci.Element(0)->Podaj_nazwisko()[0] == '\0',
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
         return Oczekuj(Liczby() == "1 2 1 1 1" && p0->Podaj_tytul() == nullptr && p0->Podaj_wypozyczenie() == nullptr &&
                            p1->Podaj_tytul() == Zasoby.Element(0) && p1->Podaj_wypozyczenie() == nullptr &&
                            t.Podaj_porzucone_powiazania() == 1 && w->Podaj_pozycje() == nullptr &&
                            w->Podaj_klienta() == nullptr && r->Podaj_tytul() == nullptr && r->Podaj_klienta() == nullptr,
                        "links to the wrong class are null");
     }},
    // More than 100 entries: the table holds the first 100 (a collection and 99 titles), and
    // the objects of the entries after them are in no register.
    {"ponad_100_wpisow.txt",
     [](const Tablica_obiektow& t) {
         return Oczekuj(Liczby() == "99 0 0 0 0" && t.Podaj_ile() == Tablica_obiektow::MAX_OB &&
                            t.Podaj_wpisy_pliku() == 126 && t.Podaj_umieszczone() == Tablica_obiektow::MAX_OB &&
                            Nazwa(Zasoby.Element(0)) == "T0" && Nazwa(Zasoby.Element(98)) == "T98",
                        "the table stops at 100 entries");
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

TEST_F(Wrogi_odczyt, EachKindOfDamageIsHandledAsDocumented) {
    for (const Szkoda& s : SZKODY) {
        Pisz_plik(Plik("prob1.txt"), Ziarno(s.plik));
        const Wynik_dziecka w = Wczytaj(s.sprawdz);
        EXPECT_TRUE(w.zakonczony && Wynik(w) == 1) << s.plik << ": " << w.opis;
    }
}

}  // namespace

namespace {

std::string Calosc_wczytana(const Tablica_obiektow& t) {
    return Liczby() == "4 5 3 1 1" && t.Podaj_ile() == 19 ? std::string{} : "not the whole library: " + Liczby();
}

}  // namespace

// A file whose lines end in a carriage return and a line feed (as some editors save it) is the
// same library: it loads whole and is written again with plain line feeds.
TEST_F(Wrogi_odczyt, FileWithCarriageReturnLineEndsLoadsAsTheSameLibrary) {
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
