// A `new (std::nothrow)` that fails, at every call along the whole build-and-save script and
// along the load of the saved file: once at the n-th call, and at every call from the n-th on.
// Each n runs in a fresh process. The program must go on to its end with consistent registers
// at every key wait, leave no object alive after its clearing but the class map and its formats,
// and, when it saved, save a file that loads consistently.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Spojnosc.h"
#include "Test_w_folderze.h"
#include "konsola/Konsola.h"
#include "programy/Skrypt_zapisu.h"
#include "wspolne/Klasy_testowe.h"
#include "wspolne/Proces.h"
#include "wspolne/Przydzialy.h"
#include "wspolne/Strumienie.h"

namespace {

std::string blad;

void Przy_czekaniu() {
    const std::string niespojnosc = Niespojnosc_rejestrow();
    if (!niespojnosc.empty() && blad.empty()) {
        blad = "at a key wait: " + niespojnosc;
    }
}

std::string Skrypt_z_odmowami(long od, bool kazdej_dalszej) {
    unlink("prob1.txt");
    konsola::Nadaj_czekanie(Przy_czekaniu);
    przydzialy::Zawiedz(od, kazdej_dalszej);
    Skrypt_zapisu();
    const long proby = przydzialy::Proby();
    przydzialy::Zawiedz(0);
    if (!blad.empty()) {
        return blad;
    }
    std::string wynik = "calls " + std::to_string(proby) + " alive " + std::to_string(przydzialy::Zywe());
    if (access("prob1.txt", F_OK) == 0) {
        const std::string niespojnosc = Wczytaj_jak_demo_odczyt();
        if (!niespojnosc.empty()) {
            return "the file saved loads inconsistently: " + niespojnosc;
        }
    }
    return wynik;
}

std::string Wczytaj_z_odmowami(long od, bool kazdej_dalszej) {
    przydzialy::Zawiedz(od, kazdej_dalszej);
    const std::string niespojnosc = Wczytaj_jak_demo_odczyt();
    const long proby = przydzialy::Proby();
    przydzialy::Zawiedz(0);
    return niespojnosc.empty() ? "calls " + std::to_string(proby) : niespojnosc;
}

long Liczba(const std::string& opis, const std::string& po) {
    const auto p = opis.find(po + " ");
    return p == std::string::npos ? -1 : std::stol(opis.substr(p + po.size() + 1));
}

class OdmowaPrzydzialu : public Test_w_folderze {
protected:
    Wynik_dziecka W_folderze(std::string (*zadanie)(long, bool), long od, bool kazdej_dalszej) {
        return Test_w_folderze::W_folderze([&] { return zadanie(od, kazdej_dalszej); });
    }
};

TEST_F(OdmowaPrzydzialu, PrzyKazdymPrzydzialeSkryptuZapisu) {
    const Wynik_dziecka bez_odmow = W_folderze(Skrypt_z_odmowami, 0, false);
    ASSERT_TRUE(bez_odmow.zakonczony) << bez_odmow.opis;
    const long wszystkie = Liczba(bez_odmow.opis, "calls");
    const long zywe = Liczba(bez_odmow.opis, "alive");
    // Four titles, six copies asked for (one is refused before it is made), four clients asked
    // for, two loans, one reservation, the class map and its seven formats.
    ASSERT_GE(wszystkie, 20) << bez_odmow.opis;
    ASSERT_EQ(zywe, 8) << bez_odmow.opis;
    for (const bool kazdej_dalszej : {false, true}) {
        for (long n = 1; n <= wszystkie; ++n) {
            const Wynik_dziecka w = W_folderze(Skrypt_z_odmowami, n, kazdej_dalszej);
            const std::string przy =
                (kazdej_dalszej ? "from allocation " : "at allocation ") + std::to_string(n) + ": ";
            ASSERT_TRUE(w.zakonczony) << przy << w.opis;
            ASSERT_GE(Liczba(w.opis, "alive"), 0) << przy << w.opis;
            EXPECT_LE(Liczba(w.opis, "alive"), zywe) << przy << "objects outlive the clearing";
        }
    }
}

TEST_F(OdmowaPrzydzialu, PrzyKazdymPrzydzialeOdczytu) {
    Pisz_plik(folder + "/prob1.txt", Czytaj_plik(std::string(ZIARNA) + "/demo_zapis.txt"));
    const Wynik_dziecka bez_odmow = W_folderze(Wczytaj_z_odmowami, 0, false);
    ASSERT_TRUE(bez_odmow.zakonczony) << bez_odmow.opis;
    const long wszystkie = Liczba(bez_odmow.opis, "calls");
    // The class map and its seven formats, the file's text, fourteen objects and the text of the
    // resave: reading the values allocates nothing.
    ASSERT_EQ(wszystkie, 24) << bez_odmow.opis;
    for (const bool kazdej_dalszej : {false, true}) {
        for (long n = 1; n <= wszystkie; ++n) {
            const Wynik_dziecka w = W_folderze(Wczytaj_z_odmowami, n, kazdej_dalszej);
            EXPECT_TRUE(w.zakonczony && Liczba(w.opis, "calls") >= 0)
                << (kazdej_dalszej ? "from allocation " : "at allocation ") << n << ": " << w.opis;
        }
    }
}

// The text of a save takes its first room and then grows as the text does (a hundred words of
// 19 letters fill more than the first room): when memory runs out for either, the save is refused
// for want of memory and writes no file; once memory is there again, the same table saves.
TEST_F(OdmowaPrzydzialu, TekstZapisuBezPamieciDoWzrostuOdmawiaZapisu) {
    Rejestr<TLisc> liscie;
    Mapa_testowa mapa(nullptr, &liscie);
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&mapa);
    for (int i = 0; i < 99; ++i) {
        ASSERT_TRUE(liscie.Dodaj(new TLisc("abcdefghijklmnopqrs")));
    }
    liscie.Zarejestruj_w_tablicy(&tablica);
    const std::string plik = Sciezka("liscie.txt");
    for (const long n : {1L, 2L}) {
        SCOPED_TRACE(n == 1 ? "the first room" : "its growth");
        przydzialy::Zawiedz(n, true);
        EXPECT_EQ(tablica.Zapisz(plik.c_str()), 0);
        przydzialy::Zawiedz(0);
        EXPECT_STREQ(tablica.Podaj_powod(), std::strerror(ENOMEM));
        EXPECT_TRUE(Pliki().empty());
    }
    przydzialy::Zawiedz(0);
    ASSERT_EQ(tablica.Zapisz(plik.c_str()), 1) << tablica.Podaj_powod();
    EXPECT_EQ(przydzialy::Proby(), 2);  // the first room and one growth
    EXPECT_GT(Czytaj_plik(plik).size(), 8192u);
}

}  // namespace
