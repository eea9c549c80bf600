// Saves that cannot write all of their file: the file-size limit lowered below the size of the
// file (with SIGXFSZ ignored, so that the write fails instead of killing the program), a folder
// without write permission, a file without write permission. Zapisz must return 0, leave the
// "prob1.txt" saved before byte for byte as it was, and leave no temporary file behind. Each save
// runs in a fresh process, and a process running as root drops to the user nobody where
// permissions are tested (root may write anywhere).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "Proces.h"
#include "Test_w_folderze.h"
#include "Spojnosc.h"
#include "konsola/Konsola.h"
#include "programy/Mapa_programu.h"
#include "programy/Rejestry.h"
#include "programy/Skrypt_zapisu.h"
#include "trwalosc/Tablica_obiektow.h"

namespace {

const std::string POPRZEDNI_ZAPIS = "<Definicja_obiektu>\nthe previous save, which must survive\n";

std::string Nazwy_w(const std::string& folder) {
    std::vector<std::string> nazwy;
    for (const auto& wpis : std::filesystem::directory_iterator(folder)) {
        nazwy.push_back(wpis.path().filename().string());
    }
    std::sort(nazwy.begin(), nazwy.end());
    std::string wynik;
    for (const auto& n : nazwy) {
        wynik += n + " ";
    }
    return wynik;
}

bool Ogranicz_rozmiar_plikow(rlim_t bajty) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bajty, bajty};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// In the child: loads "zrodlo.txt" (the library demo_zapis saves), then, prepared by `przed`,
// saves it to `cel`; returns "wynik N" with Zapisz's result, or a fault.
template <class Przed>
std::string Wczytaj_i_zapisz(const char* cel, Przed przed) {
    konsola::Nadaj_czekanie(Bez_czekania);
    Tablica_obiektow tablica_obiektow;
    tablica_obiektow.Nadaj_mape_klas(Podaj_mape_bibl());
    if (tablica_obiektow.Odczytaj("zrodlo.txt") != 1 || tablica_obiektow.Podaj_ile() != 19) {
        return "the library did not load";
    }
    if (!przed()) {
        return "could not prepare the save";
    }
    const int wynik = tablica_obiektow.Zapisz(cel);
    const std::string niespojnosc = Niespojnosc(tablica_obiektow);
    Wyczysc_rejestry();
    return niespojnosc.empty() ? "wynik " + std::to_string(wynik) : niespojnosc;
}

class Niepelny_zapis : public Test_w_folderze {
protected:
    void SetUp() override {
        Test_w_folderze::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        biblioteka = Czytaj_plik(std::string(ZIARNA) + "/demo_zapis.txt");
        ASSERT_GT(biblioteka.size(), 2000u);
        Pisz_plik(folder + "/zrodlo.txt", biblioteka);
        Pisz_plik(folder + "/prob1.txt", POPRZEDNI_ZAPIS);
    }

    std::string biblioteka;
};

TEST_F(Niepelny_zapis, BelowTheFileSizeLimitFailsAndKeepsThePreviousSave) {
    std::vector<rlim_t> limity;
    for (rlim_t l = 0; l < biblioteka.size(); l += 61) {
        limity.push_back(l);
    }
    limity.push_back(biblioteka.size() - 1);
    for (const rlim_t limit : limity) {
        const Wynik_dziecka w =
            W_folderze([&] { return Wczytaj_i_zapisz("prob1.txt", [&] { return Ogranicz_rozmiar_plikow(limit); }); });
        ASSERT_TRUE(w.zakonczony) << "limit " << limit << ": " << w.opis;
        EXPECT_EQ(w.opis, "wynik 0") << "limit " << limit;
        ASSERT_EQ(Czytaj_plik(folder + "/prob1.txt"), POPRZEDNI_ZAPIS) << "limit " << limit;
        ASSERT_EQ(Nazwy_w(folder), "prob1.txt zrodlo.txt ") << "limit " << limit;
    }
    // At the limit exactly, the whole file fits: it replaces the previous save.
    const Wynik_dziecka w = W_folderze(
        [&] { return Wczytaj_i_zapisz("prob1.txt", [&] { return Ogranicz_rozmiar_plikow(biblioteka.size()); }); });
    EXPECT_EQ(w.opis, "wynik 1");
    EXPECT_EQ(Czytaj_plik(folder + "/prob1.txt"), biblioteka);
}

TEST_F(Niepelny_zapis, IntoAFolderOrFileWithoutWritePermissionFailsAndKeepsThePreviousSave) {
    ASSERT_EQ(mkdir((folder + "/tylko_odczyt").c_str(), 0755), 0);
    Pisz_plik(folder + "/tylko_odczyt/prob1.txt", POPRZEDNI_ZAPIS);
    ASSERT_EQ(chmod((folder + "/tylko_odczyt").c_str(), 0555), 0);
    ASSERT_EQ(chmod((folder + "/prob1.txt").c_str(), 0444), 0);
    for (const char* cel : {"tylko_odczyt/prob1.txt", "prob1.txt"}) {
        const Wynik_dziecka w = W_folderze([&] { return Wczytaj_i_zapisz(cel, Zostan_zwyklym_uzytkownikiem); });
        ASSERT_TRUE(w.zakonczony) << cel << ": " << w.opis;
        EXPECT_EQ(w.opis, "wynik 0") << cel;
        EXPECT_EQ(Czytaj_plik(folder + "/" + cel), POPRZEDNI_ZAPIS) << cel;
    }
    EXPECT_EQ(Nazwy_w(folder + "/tylko_odczyt"), "prob1.txt ");
    EXPECT_EQ(Nazwy_w(folder), "prob1.txt tylko_odczyt zrodlo.txt ");
}

// The real save phase of demo_zapis under a limit: the previous prob1.txt survives it.
TEST_F(Niepelny_zapis, BuildAndSaveScriptUnderAFileSizeLimitKeepsThePreviousSave) {
    for (const rlim_t limit : {rlim_t{0}, rlim_t{1000}, rlim_t{2604}}) {
        const Wynik_dziecka w = W_folderze([&]() -> std::string {
            if (!Ogranicz_rozmiar_plikow(limit)) {
                return "setrlimit failed";
            }
            konsola::Nadaj_czekanie(Bez_czekania);
            Skrypt_zapisu();
            return {};
        });
        ASSERT_TRUE(w.Poprawny()) << "limit " << limit << ": " << w.opis;
        EXPECT_EQ(Czytaj_plik(folder + "/prob1.txt"), POPRZEDNI_ZAPIS) << "limit " << limit;
        EXPECT_EQ(Nazwy_w(folder), "prob1.txt zrodlo.txt ") << "limit " << limit;
    }
}

}  // namespace
