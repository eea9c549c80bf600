// Saving to and loading from named files: refusals leave the previous file byte for byte, a save
// that fails while writing leaves no trace, the saved file keeps the permissions of the file it
// replaced, and a link is written through to the file it names.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Klasy_testowe.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Strumienie.h"

namespace {

const char* const PUSTA_TABLICA =
    "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n<\\Tablica_obiektow>\n"
    "<\\Definicja_obiektu>\n";
const char* const POPRZEDNI = "poprzednia zawartosc\nbez zmian\n";

class Pliki_tablicy : public Folder_tymczasowy {
protected:
    void SetUp() override {
        Folder_tymczasowy::SetUp();
        for (std::int16_t i = 0; i < 3; ++i) {
            wezly.Dodaj(new TWezel(static_cast<std::int16_t>(10 * i)));
        }
        tablica.Nadaj_mape_klas(&mapa);
        wezly.Zarejestruj_w_tablicy(&tablica);
    }

    mode_t Tryb(const std::string& sciezka) const {
        struct stat opis {};
        EXPECT_EQ(stat(sciezka.c_str(), &opis), 0);
        return opis.st_mode & 07777;
    }
    static bool Dowiazanie(const std::string& sciezka) {
        struct stat opis {};
        return lstat(sciezka.c_str(), &opis) == 0 && S_ISLNK(opis.st_mode);
    }
    std::string Zapis_w_pamieci() {
        std::ostringstream wy;
        EXPECT_EQ(tablica.Zapisz_do(wy), 1);
        return wy.str();
    }

    Rejestr<TWezel> wezly;
    Mapa_testowa mapa;
    Tablica_obiektow tablica;
};

TEST_F(Pliki_tablicy, PustaTablicaZapisujeSamaSekcjeTablicy) {
    Tablica_obiektow pusta;
    pusta.Nadaj_mape_klas(&mapa);
    const std::string plik = Sciezka("pusta.txt");
    EXPECT_EQ(pusta.Zapisz(plik.c_str()), 1);
    EXPECT_EQ(Czytaj_plik(plik), PUSTA_TABLICA);
    EXPECT_EQ(Pliki(), std::vector<std::string>{"pusta.txt"});
}

TEST_F(Pliki_tablicy, ZapisZastepujePoprzedniPlikCalymTekstem) {
    const std::string plik = Sciezka("prob.txt");
    Pisz_plik(plik, std::string(5000, 'x'));
    EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);
    EXPECT_EQ(Czytaj_plik(plik), Zapis_w_pamieci());
    EXPECT_EQ(Pliki(), std::vector<std::string>{"prob.txt"});
}

TEST_F(Pliki_tablicy, PlikuKtoregoNieMoznaOtworzycNieMaIWynikJestZero) {
    const std::string w_braku_folderu = Sciezka("nie_ma/prob.txt");
    EXPECT_EQ(tablica.Zapisz(w_braku_folderu.c_str()), 0);
    EXPECT_EQ(tablica.Zapisz(nullptr), 0);
    EXPECT_EQ(tablica.Zapisz(""), 0);

    Tablica_obiektow wczytana;
    wczytana.Nadaj_mape_klas(&mapa);
    const std::string brak = Sciezka("brak.txt");
    EXPECT_EQ(wczytana.Odczytaj(brak.c_str()), 0);
    EXPECT_EQ(wczytana.Odczytaj(folder.c_str()), 0);
    EXPECT_EQ(wczytana.Odczytaj(nullptr), 0);
    EXPECT_EQ(wczytana.Podaj_ile(), 0);
    EXPECT_TRUE(Pliki().empty());
}

TEST_F(Pliki_tablicy, OdmowaZapisuZostawiaPoprzedniPlik) {
    const std::string plik = Sciezka("prob.txt");
    Pisz_plik(plik, POPRZEDNI);

    Tablica_obiektow bez_mapy;
    wezly.Zarejestruj_w_tablicy(&bez_mapy);
    EXPECT_EQ(bez_mapy.Zapisz(plik.c_str()), 0);

    Mapa_klas mapa_bez_formatow;
    bez_mapy.Nadaj_mape_klas(&mapa_bez_formatow);
    EXPECT_EQ(bez_mapy.Zapisz(plik.c_str()), 0);

    TObcy bez_formatu(9);
    bez_formatu.Zarejestruj_w_tablicy(&tablica);
    EXPECT_EQ(tablica.Zapisz(plik.c_str()), 0);

    EXPECT_EQ(Czytaj_plik(plik), POPRZEDNI);
    EXPECT_EQ(Pliki(), std::vector<std::string>{"prob.txt"});
}

TEST_F(Pliki_tablicy, CelNiebedacyZwyklymPlikiemJestOdrzucany) {
    const std::string katalog = Sciezka("katalog");
    ASSERT_EQ(mkdir(katalog.c_str(), 0755), 0);
    const std::string kolejka = Sciezka("kolejka");
    ASSERT_EQ(mkfifo(kolejka.c_str(), 0644), 0);
    for (const std::string& cel : {katalog, kolejka}) {
        EXPECT_EQ(tablica.Zapisz(cel.c_str()), 0) << cel;
    }
    struct stat opis {};
    ASSERT_EQ(stat(katalog.c_str(), &opis), 0);
    EXPECT_TRUE(S_ISDIR(opis.st_mode));
    ASSERT_EQ(stat(kolejka.c_str(), &opis), 0);
    EXPECT_TRUE(S_ISFIFO(opis.st_mode));
    EXPECT_EQ(Pliki(), (std::vector<std::string>{"katalog", "kolejka"}));
}

// The file size limit makes a write fail part way through the save. The save runs in a child
// process, so the limit binds nothing else; its result comes back as the exit status.
TEST_F(Pliki_tablicy, ZapisPrzerwanyWTrakcieZostawiaPoprzedniPlikIZadnegoTymczasowego) {
    const std::string plik = Sciezka("prob.txt");
    Pisz_plik(plik, POPRZEDNI);
    ASSERT_GT(Zapis_w_pamieci().size(), 200u);

    const pid_t dziecko = fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(99);
        }
        _exit(tablica.Zapisz(plik.c_str()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(dziecko, &status, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Czytaj_plik(plik), POPRZEDNI);
    EXPECT_EQ(Pliki(), std::vector<std::string>{"prob.txt"});

    EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);  // without the limit the same save succeeds
    EXPECT_EQ(Czytaj_plik(plik), Zapis_w_pamieci());
}

TEST_F(Pliki_tablicy, ZapisanyPlikMaUprawnieniaPlikuKtoryZastapil) {
    for (const mode_t tryb : {mode_t{0640}, mode_t{0604}, mode_t{0600}, mode_t{0666}}) {
        const std::string plik = Sciezka("prob.txt");
        Pisz_plik(plik, POPRZEDNI);
        ASSERT_EQ(chmod(plik.c_str(), tryb), 0);
        EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);
        EXPECT_EQ(Tryb(plik), tryb) << std::oct << tryb;
    }
}

TEST_F(Pliki_tablicy, NowyPlikMaUprawnieniaWedlugMaski) {
    for (const mode_t maska : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        const std::string plik = Sciezka("nowy" + std::to_string(maska) + ".txt");
        const mode_t poprzednia = umask(maska);
        const int wynik = tablica.Zapisz(plik.c_str());
        umask(poprzednia);
        EXPECT_EQ(wynik, 1);
        EXPECT_EQ(Tryb(plik), 0666 & ~maska) << std::oct << maska;
    }
}

TEST_F(Pliki_tablicy, ZapisPrzezDowiazanieZachowujeDowiazanie) {
    const std::string oczekiwany = Zapis_w_pamieci();
    ASSERT_EQ(mkdir(Sciezka("pod").c_str(), 0755), 0);
    Pisz_plik(Sciezka("pod/cel.txt"), POPRZEDNI);
    ASSERT_EQ(chmod(Sciezka("pod/cel.txt").c_str(), 0640), 0);
    // Relative links name their target from the link's own folder, not from the working folder.
    ASSERT_EQ(symlink("pod/cel.txt", Sciezka("dowiazanie.txt").c_str()), 0);
    ASSERT_EQ(symlink("dowiazanie.txt", Sciezka("dowiazanie2.txt").c_str()), 0);
    ASSERT_EQ(symlink(Sciezka("pod/nowy.txt").c_str(), Sciezka("do_nowego.txt").c_str()), 0);

    EXPECT_EQ(tablica.Zapisz(Sciezka("dowiazanie2.txt").c_str()), 1);
    EXPECT_TRUE(Dowiazanie(Sciezka("dowiazanie.txt")));
    EXPECT_TRUE(Dowiazanie(Sciezka("dowiazanie2.txt")));
    EXPECT_EQ(Czytaj_plik(Sciezka("pod/cel.txt")), oczekiwany);
    EXPECT_EQ(Tryb(Sciezka("pod/cel.txt")), 0640u);

    // A link to a file that does not exist yet: the save creates the file the link names.
    EXPECT_EQ(tablica.Zapisz(Sciezka("do_nowego.txt").c_str()), 1);
    EXPECT_TRUE(Dowiazanie(Sciezka("do_nowego.txt")));
    EXPECT_EQ(Czytaj_plik(Sciezka("pod/nowy.txt")), oczekiwany);

    EXPECT_EQ(Pliki(), (std::vector<std::string>{"do_nowego.txt", "dowiazanie.txt", "dowiazanie2.txt", "pod"}));
}

TEST_F(Pliki_tablicy, DowiazanieDoNiczegoKonkretnegoJestOdrzucane) {
    ASSERT_EQ(symlink("petla_b", Sciezka("petla_a").c_str()), 0);
    ASSERT_EQ(symlink("petla_a", Sciezka("petla_b").c_str()), 0);
    ASSERT_EQ(mkdir(Sciezka("katalog").c_str(), 0755), 0);
    ASSERT_EQ(symlink("katalog", Sciezka("do_katalogu").c_str()), 0);
    ASSERT_EQ(symlink("nie_ma/plik.txt", Sciezka("do_braku_folderu").c_str()), 0);
    for (const char* nazwa : {"petla_a", "do_katalogu", "do_braku_folderu"}) {
        EXPECT_EQ(tablica.Zapisz(Sciezka(nazwa).c_str()), 0) << nazwa;
        EXPECT_TRUE(Dowiazanie(Sciezka(nazwa))) << nazwa;
    }
    EXPECT_EQ(Pliki(),
              (std::vector<std::string>{"do_braku_folderu", "do_katalogu", "katalog", "petla_a", "petla_b"}));
}

}  // namespace
