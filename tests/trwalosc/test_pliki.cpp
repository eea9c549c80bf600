// Saving to and loading from named files: refusals leave the previous file byte for byte, a save
// that fails while writing leaves no trace, a graph that would not read back is not written, the
// saved file keeps the owner, group and permissions of the file it replaced, a link is written
// through to the file it names, a file whose folder refuses the temporary file is written in
// place, and only a regular file is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <new>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "wspolne/Deskryptory.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Klasy_testowe.h"
#include "wspolne/Proces.h"
#include "wspolne/Strumienie.h"
#include "wspolne/Wywolania_testu.h"

namespace {

const char* const PUSTA_TABLICA =
    "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n<\\Tablica_obiektow>\n"
    "<\\Definicja_obiektu>\n";
const char* const POPRZEDNI = "poprzednia zawartosc\nbez zmian\n";

class PlikiTablicy : public Folder_tymczasowy {
protected:
    void SetUp() override {
        Folder_tymczasowy::SetUp();
        for (std::int16_t i = 0; i < 3; ++i) {
            wezly.Dodaj(new TWezel(static_cast<std::int16_t>(10 * i)));
        }
        tablica.Nadaj_mape_klas(&mapa);
        wezly.Zarejestruj_w_tablicy(&tablica);
    }

    mode_t Tryb(const std::string& sciezka) const { return Opis(sciezka).st_mode & 07777; }
    static struct stat Opis(const std::string& sciezka) {
        struct stat opis {};
        EXPECT_EQ(stat(sciezka.c_str(), &opis), 0) << sciezka;
        return opis;
    }
    static bool Dowiazanie(const std::string& sciezka) {
        struct stat opis {};
        return lstat(sciezka.c_str(), &opis) == 0 && S_ISLNK(opis.st_mode);
    }
    // Zapisz in a child process under a file-size limit of `bajty` (SIGXFSZ ignored, so that the
    // write fails instead of ending the process), which binds nothing else; its result, or -1
    // when the child did not end normally.
    int Zapisz_z_limitem(const std::string& cel, rlim_t bajty) {
        const pid_t dziecko = fork();
        if (dziecko == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bajty;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                _exit(99);
            }
            _exit(tablica.Zapisz(cel.c_str()));
        }
        int status = 0;
        if (dziecko < 0 || waitpid(dziecko, &status, 0) != dziecko || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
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

TEST_F(PlikiTablicy, PustaTablicaZapisujeSamaSekcjeTablicy) {
    Tablica_obiektow pusta;
    pusta.Nadaj_mape_klas(&mapa);
    const std::string plik = Sciezka("pusta.txt");
    EXPECT_EQ(pusta.Zapisz(plik.c_str()), 1);
    EXPECT_EQ(Czytaj_plik(plik), PUSTA_TABLICA);
    EXPECT_EQ(Pliki(), std::vector<std::string>{"pusta.txt"});
}

TEST_F(PlikiTablicy, ZapisZastepujePoprzedniPlikCalymTekstem) {
    const std::string plik = Sciezka("prob.txt");
    Pisz_plik(plik, std::string(5000, 'x'));
    const ino_t poprzedni = Opis(plik).st_ino;
    EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);
    EXPECT_EQ(Czytaj_plik(plik), Zapis_w_pamieci());
    EXPECT_EQ(Pliki(), std::vector<std::string>{"prob.txt"});
    EXPECT_NE(Opis(plik).st_ino, poprzedni);  // replaced whole by a rename, not rewritten
    EXPECT_STREQ(tablica.Podaj_powod(), "");
}

TEST_F(PlikiTablicy, PlikuKtoregoNieMoznaOtworzycNieMaIWynikJestZero) {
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

// Only a regular file is loaded: a FIFO, a socket or a device loads nothing and never waits for
// a writer. A failed load says why; a load that succeeds after it clears the reason.
TEST_F(PlikiTablicy, OdczytTylkoZwyklegoPlikuZPowodemOdmowy) {
    ASSERT_EQ(mkdir(Sciezka("katalog").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(Sciezka("kolejka").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/null", Sciezka("urzadzenie").c_str()), 0);
    ASSERT_EQ(mknod(Sciezka("gniazdo").c_str(), S_IFSOCK | 0644, 0), 0);
    const std::string plik = Sciezka("zwykly.txt");
    Pisz_plik(plik, Zapis_w_pamieci());

    const struct {
        std::string nazwa;
        const char* powod;
    } przypadki[] = {
        {Sciezka("brak.txt"), "No such file or directory"},
        {"", "No such file or directory"},
        {Sciezka("katalog"), "Is a directory"},
        {Sciezka("kolejka"), "not a regular file"},
        {Sciezka("urzadzenie"), "not a regular file"},
        {Sciezka("gniazdo"), "No such device or address"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Rejestr<TWezel> nowe;
        Mapa_testowa nowa_mapa(&nowe);
        Tablica_obiektow wczytana;
        wczytana.Nadaj_mape_klas(&nowa_mapa);
        EXPECT_EQ(wczytana.Odczytaj(p.nazwa.c_str()), 0);
        EXPECT_STREQ(wczytana.Podaj_powod(), p.powod);
        EXPECT_EQ(wczytana.Podaj_ile(), 0);
        EXPECT_EQ(wczytana.Podaj_wpisy_pliku(), 0);
        EXPECT_EQ(wczytana.Odczytaj(plik.c_str()), 1);
        EXPECT_STREQ(wczytana.Podaj_powod(), "");
        EXPECT_EQ(nowe.Podaj_ile(), 3);
    }
}

TEST_F(PlikiTablicy, OdmowaZapisuZostawiaPoprzedniPlik) {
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

TEST_F(PlikiTablicy, CelNiebedacyZwyklymPlikiemJestOdrzucany) {
    const std::string katalog = Sciezka("katalog");
    ASSERT_EQ(mkdir(katalog.c_str(), 0755), 0);
    const std::string kolejka = Sciezka("kolejka");
    ASSERT_EQ(mkfifo(kolejka.c_str(), 0644), 0);
    const struct {
        std::string cel;
        std::string powod;
    } przypadki[] = {{katalog, std::strerror(EISDIR)}, {kolejka, "not a regular file"}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(tablica.Zapisz(p.cel.c_str()), 0) << p.cel;
        EXPECT_EQ(tablica.Podaj_powod(), p.powod) << p.cel;
    }
    struct stat opis {};
    ASSERT_EQ(stat(katalog.c_str(), &opis), 0);
    EXPECT_TRUE(S_ISDIR(opis.st_mode));
    ASSERT_EQ(stat(kolejka.c_str(), &opis), 0);
    EXPECT_TRUE(S_ISFIFO(opis.st_mode));
    EXPECT_EQ(Pliki(), (std::vector<std::string>{"katalog", "kolejka"}));
}

// The file size limit makes a write fail part way through the save.
TEST_F(PlikiTablicy, ZapisPrzerwanyWTrakcieZostawiaPoprzedniPlikIZadnegoTymczasowego) {
    const std::string plik = Sciezka("prob.txt");
    Pisz_plik(plik, POPRZEDNI);
    ASSERT_GT(Zapis_w_pamieci().size(), 200u);

    EXPECT_EQ(Zapisz_z_limitem(plik, 100), 0);
    EXPECT_EQ(Czytaj_plik(plik), POPRZEDNI);
    EXPECT_EQ(Pliki(), std::vector<std::string>{"prob.txt"});

    EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);  // without the limit the same save succeeds
    EXPECT_EQ(Czytaj_plik(plik), Zapis_w_pamieci());
}

TEST_F(PlikiTablicy, ZapisanyPlikMaUprawnieniaPlikuKtoryZastapil) {
    for (const mode_t tryb : {mode_t{0640}, mode_t{0604}, mode_t{0600}, mode_t{0666}}) {
        const std::string plik = Sciezka("prob.txt");
        Pisz_plik(plik, POPRZEDNI);
        ASSERT_EQ(chmod(plik.c_str(), tryb), 0);
        EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);
        EXPECT_EQ(Tryb(plik), tryb) << std::oct << tryb;
    }
}

TEST_F(PlikiTablicy, NowyPlikMaUprawnieniaWedlugMaski) {
    for (const mode_t maska : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        const std::string plik = Sciezka("nowy" + std::to_string(maska) + ".txt");
        const mode_t poprzednia = umask(maska);
        const int wynik = tablica.Zapisz(plik.c_str());
        umask(poprzednia);
        EXPECT_EQ(wynik, 1);
        EXPECT_EQ(Tryb(plik), 0666 & ~maska) << std::oct << maska;
    }
}

TEST_F(PlikiTablicy, ZapisPrzezDowiazanieZachowujeDowiazanie) {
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

TEST_F(PlikiTablicy, DowiazanieDoNiczegoKonkretnegoJestOdrzucane) {
    ASSERT_EQ(symlink("petla_b", Sciezka("petla_a").c_str()), 0);
    ASSERT_EQ(symlink("petla_a", Sciezka("petla_b").c_str()), 0);
    ASSERT_EQ(mkdir(Sciezka("katalog").c_str(), 0755), 0);
    ASSERT_EQ(symlink("katalog", Sciezka("do_katalogu").c_str()), 0);
    ASSERT_EQ(symlink("nie_ma/plik.txt", Sciezka("do_braku_folderu").c_str()), 0);
    for (const char* nazwa : {"petla_a", "do_katalogu", "do_braku_folderu"}) {
        EXPECT_EQ(tablica.Zapisz(Sciezka(nazwa).c_str()), 0) << nazwa;
        EXPECT_TRUE(Dowiazanie(Sciezka(nazwa))) << nazwa;
    }
    EXPECT_EQ(Pliki(), (std::vector<std::string>{"do_braku_folderu", "do_katalogu", "katalog", "petla_a", "petla_b"}));
}

using ZapisTablicy = PlikiTablicy;

// What the file could not give back is not written: an object left out of the table (its id held
// by another object, as after the id counter came round), an object with the id -1 (the file's
// mark of no link), a word that is empty or holds white space. The previous file stays.
TEST_F(ZapisTablicy, GrafKtoryNieWrocilbyZPlikuNieJestZapisywany) {
    TWezel zajety_id(1);
    zajety_id.Nadaj_obiekt_ID(wezly.Element(0)->Podaj_obiekt_ID());
    TWezel minus_jeden(2);
    minus_jeden.Nadaj_obiekt_ID(-1);
    TLisc puste("");
    TLisc dwa_slowa("dwa slowa");
    TLisc tabulator("a\tb");
    const struct {
        const char* opis;
        PDC_Obiekt* obiekt;
        const char* powod;
    } przypadki[] = {
        {"odrzucona rejestracja", &zajety_id, "id was taken"},
        {"identyfikator -1", &minus_jeden, "-1"},
        {"puste slowo", &puste, "white space"},
        {"slowo ze spacja", &dwa_slowa, "white space"},
        {"slowo z tabulatorem", &tabulator, "white space"},
    };
    const std::string plik = Sciezka("prob.txt");
    Pisz_plik(plik, POPRZEDNI);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Tablica_obiektow t;
        t.Nadaj_mape_klas(&mapa);
        wezly.Zarejestruj_w_tablicy(&t);
        p.obiekt->Zarejestruj_w_tablicy(&t);
        EXPECT_EQ(t.Zapisz(plik.c_str()), 0);
        EXPECT_NE(std::string(t.Podaj_powod()).find(p.powod), std::string::npos) << t.Podaj_powod();
        EXPECT_EQ(Czytaj_plik(plik), POPRZEDNI);
        EXPECT_EQ(Pliki(), std::vector<std::string>{"prob.txt"});
    }
    // Registering the same objects again, as every walk of a graph does, drops nothing.
    TLisc slowo("slowo");
    wezly.Zarejestruj_w_tablicy(&tablica);
    wezly.Element(1)->Zarejestruj_w_tablicy(&tablica);
    slowo.Zarejestruj_w_tablicy(&tablica);
    EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);
    EXPECT_EQ(tablica.Podaj_odrzucone(), 0);
}

// The entries that a load could not place are no object of the graph: the loaded table saves
// what it holds. A registration dropped after the load still refuses the save.
TEST_F(ZapisTablicy, WczytanaTablicaZOdrzuconymWpisemZapisujeTo) {
    const std::string wpis = "<Kod_klasy>2\n<Obiekt_ID><id>7\n";
    const std::string definicja =
        "<Definicja_obiektu>\n<Nazwa_klasy>TWezel\n<Obiekt_ID><id>7\n<5\n<TWezel><id>-1\n<\\Definicja_obiektu>\n";
    const std::string poczatek = "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n";
    const std::string koniec = "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n";
    Pisz_plik(Sciezka("wejscie.txt"), poczatek + wpis + wpis + koniec + definicja);
    Rejestr<TWezel> wczytane;
    Mapa_testowa mapa_wczytania(&wczytane);
    Tablica_obiektow wczytana;
    wczytana.Nadaj_mape_klas(&mapa_wczytania);
    ASSERT_EQ(wczytana.Odczytaj(Sciezka("wejscie.txt").c_str()), 1);
    ASSERT_EQ(wczytana.Podaj_ile(), 1);
    ASSERT_EQ(wczytana.Podaj_odrzucone(), 1);

    const std::string plik = Sciezka("prob.txt");
    EXPECT_EQ(wczytana.Zapisz(plik.c_str()), 1) << wczytana.Podaj_powod();
    EXPECT_EQ(Czytaj_plik(plik), poczatek + wpis + koniec + definicja);

    TWezel drugi_siodemka(8);
    drugi_siodemka.Nadaj_obiekt_ID(7);
    drugi_siodemka.Zarejestruj_w_tablicy(&wczytana);
    Pisz_plik(plik, POPRZEDNI);
    EXPECT_EQ(wczytana.Zapisz(plik.c_str()), 0);
    EXPECT_EQ(Czytaj_plik(plik), POPRZEDNI);
}

// A format that runs out of memory while the text is gathered: an exception of the standard
// library or a broken stream. The save fails with ENOMEM, nothing escapes, the file stays.
class Format_bez_pamieci final : public Format_PDC_obiektow<TWezel> {
public:
    explicit Format_bez_pamieci(bool _rzuca) : rzuca(_rzuca) {}
    void Zachowaj_atrybuty(std::ostream& plik_wy) override {
        if (rzuca) {
            throw std::bad_alloc();
        }
        plik_wy.setstate(std::ios_base::badbit);
    }

private:
    bool rzuca;
};

TEST_F(ZapisTablicy, BrakPamieciPrzyZbieraniuTekstuJestNieudanymZapisem) {
    const std::string plik = Sciezka("prob.txt");
    Pisz_plik(plik, POPRZEDNI);
    for (const bool rzuca : {true, false}) {
        SCOPED_TRACE(rzuca ? "wyjatek" : "zepsuty strumien");
        Mapa_sprzatajaca bez_pamieci;
        bez_pamieci.Dodaj(new Format_tablicy_obiektow);
        bez_pamieci.Dodaj(new Format_kolekcji);
        bez_pamieci.Dodaj(new Format_bez_pamieci(rzuca));
        tablica.Nadaj_mape_klas(&bez_pamieci);
        EXPECT_EQ(tablica.Zapisz(plik.c_str()), 0);
        EXPECT_STREQ(tablica.Podaj_powod(), std::strerror(ENOMEM));
        EXPECT_EQ(Czytaj_plik(plik), POPRZEDNI);
        EXPECT_EQ(Pliki(), std::vector<std::string>{"prob.txt"});
    }
}

// The temporary file takes the owner and group of the file it replaces, which only root can give
// to a file of another user; the file is still replaced by a rename.
TEST_F(ZapisTablicy, ZastapionyPlikMaWlascicielaIGrupePoprzedniego) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root gives a file to another user";
    }
    const struct {
        uid_t wlasciciel;
        gid_t grupa;
        mode_t tryb;
    } przypadki[] = {{65534, 65534, 0640}, {0, 65534, 0660}, {65534, 0, 0604}, {1, 2, 02640}};
    const std::string plik = Sciezka("prob.txt");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.wlasciciel) + ":" + std::to_string(p.grupa));
        Pisz_plik(plik, POPRZEDNI);
        ASSERT_EQ(chown(plik.c_str(), p.wlasciciel, p.grupa), 0);
        ASSERT_EQ(chmod(plik.c_str(), p.tryb), 0);
        const ino_t poprzedni = Opis(plik).st_ino;
        EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1);
        const struct stat opis = Opis(plik);
        EXPECT_EQ(opis.st_uid, p.wlasciciel);
        EXPECT_EQ(opis.st_gid, p.grupa);
        EXPECT_EQ(opis.st_mode & 07777, p.tryb);
        EXPECT_NE(opis.st_ino, poprzedni);
        EXPECT_EQ(Czytaj_plik(plik), Zapis_w_pamieci());
    }
    EXPECT_EQ(Pliki(), std::vector<std::string>{"prob.txt"});
}

// A link to a name that does not exist makes that file; when the save then fails, the file it
// made goes again and the link stays as it was.
TEST_F(ZapisTablicy, NieudanyZapisPrzezDowiazanieDoBrakuNieZostawiaPliku) {
    ASSERT_EQ(symlink("nowy.txt", Sciezka("do_nowego.txt").c_str()), 0);
    EXPECT_EQ(Zapisz_z_limitem(Sciezka("do_nowego.txt"), 100), 0);
    EXPECT_TRUE(Dowiazanie(Sciezka("do_nowego.txt")));
    EXPECT_EQ(Pliki(), std::vector<std::string>{"do_nowego.txt"});
    EXPECT_EQ(Zapisz_z_limitem(Sciezka("do_nowego.txt"), RLIM_INFINITY), 1);
    EXPECT_EQ(Czytaj_plik(Sciezka("nowy.txt")), Zapis_w_pamieci());
}

// A name that leaves no room for the temporary file's suffix (".XXXXXX" within the 255 bytes of
// a name): a file reached through a link is written in place, a new one is made directly.
TEST_F(ZapisTablicy, NazwaBezMiejscaNaPrzyrostekJestZapisywanaWMiejscu) {
    const std::string oczekiwany = Zapis_w_pamieci();
    for (const std::size_t dlugosc : {std::size_t{249}, std::size_t{255}}) {
        SCOPED_TRACE(dlugosc);
        const std::string dluga(dlugosc, 'd');
        const std::string nowa(dlugosc, 'n');
        Pisz_plik(Sciezka(dluga), std::string(5000, 'x'));
        ASSERT_EQ(symlink(dluga.c_str(), Sciezka("do_dlugiej").c_str()), 0);
        const ino_t poprzedni = Opis(Sciezka(dluga)).st_ino;

        EXPECT_EQ(tablica.Zapisz(Sciezka("do_dlugiej").c_str()), 1) << tablica.Podaj_powod();
        EXPECT_EQ(Czytaj_plik(Sciezka(dluga)), oczekiwany);
        EXPECT_EQ(Opis(Sciezka(dluga)).st_ino, poprzedni);
        EXPECT_TRUE(Dowiazanie(Sciezka("do_dlugiej")));

        EXPECT_EQ(tablica.Zapisz(Sciezka(nowa).c_str()), 1) << tablica.Podaj_powod();
        EXPECT_EQ(Czytaj_plik(Sciezka(nowa)), oczekiwany);
        EXPECT_EQ(Pliki(), (std::vector<std::string>{dluga, "do_dlugiej", nowa}));
        for (const std::string& nazwa : {dluga, nowa, std::string("do_dlugiej")}) {
            ASSERT_EQ(unlink(Sciezka(nazwa).c_str()), 0);
        }
    }
}

// The flush of the folder, replaced: it counts, notes what the saved file holds when it runs (so
// that the rename is seen to come first) and fails with `blad` when that is not 0.
namespace folder_wstrzykniety {
int blad = 0;
int utrwalenia = 0;
std::string plik;
std::string zawartosc;
int Utrwal(int fd) {
    ++utrwalenia;
    zawartosc = Czytaj_plik(plik);
    if (blad != 0) {
        errno = blad;
        return -1;
    }
    return fsync(fd);
}
}  // namespace folder_wstrzykniety

// A save that gives the folder a new name flushes the folder after the rename (or after making
// the file): an error of the disk there is a failed save with its reason, a folder that its file
// system cannot flush is not. A save in place of a file that exists changes no name.
TEST_F(ZapisTablicy, FolderJestUtrwalanyPoNadaniuNazwy) {
    namespace w = folder_wstrzykniety;
    Wywolania_zapisu wywolania = Zapis_pliku::Wywolania_systemu();
    wywolania.utrwal_folder = w::Utrwal;
    const Wywolania_testu wstrzykniete(wywolania);
    const std::string oczekiwany = Zapis_w_pamieci();
    const std::string dluga(252, 'd');  // no room for the temporary file's suffix
    Pisz_plik(Sciezka(dluga), POPRZEDNI);
    ASSERT_EQ(symlink(dluga.c_str(), Sciezka("do_dlugiej").c_str()), 0);
    const struct {
        const char* opis;
        std::string nazwa;  // the name saved to
        std::string plik;   // the file it leads to
        bool istnieje;
        int utrwalenia;  // flushes of the folder
    } przypadki[] = {
        {"replaced by a rename", "prob.txt", "prob.txt", true, 1},
        {"a new file", "nowy.txt", "nowy.txt", false, 1},
        {"a new file made in place", std::string(250, 'n'), std::string(250, 'n'), false, 1},
        {"written in place", "do_dlugiej", dluga, true, 0},
    };
    const struct {
        int blad;
        const char* powod;  // nullptr: the save succeeds
    } bledy[] = {{0, nullptr},     {EIO, "Input/output error"}, {ENOSPC, "No space left on device"}, {EINVAL, nullptr},
                 {EROFS, nullptr}, {EOPNOTSUPP, nullptr}};
    for (const auto& p : przypadki) {
        for (const auto& b : bledy) {
            SCOPED_TRACE(std::string(p.opis) + ", " + std::strerror(b.blad));
            if (p.istnieje) {
                Pisz_plik(Sciezka(p.plik), POPRZEDNI);
            } else {
                unlink(Sciezka(p.plik).c_str());
            }
            w::blad = b.blad;
            w::utrwalenia = 0;
            w::plik = Sciezka(p.plik);
            w::zawartosc.clear();
            const bool udany = b.powod == nullptr || p.utrwalenia == 0;
            EXPECT_EQ(tablica.Zapisz(Sciezka(p.nazwa).c_str()), udany ? 1 : 0);
            EXPECT_STREQ(tablica.Podaj_powod(), udany ? "" : b.powod);
            EXPECT_EQ(w::utrwalenia, p.utrwalenia);
            if (p.utrwalenia > 0) {
                EXPECT_EQ(w::zawartosc, oczekiwany);  // the folder is flushed after the rename
            }
            EXPECT_EQ(Czytaj_plik(Sciezka(p.plik)), oczekiwany);  // whole, even when the flush failed
        }
    }
    EXPECT_EQ(Pliki(), (std::vector<std::string>{dluga, "do_dlugiej", std::string(250, 'n'), "nowy.txt", "prob.txt"}));
}

// The writes of a save, replaced: each writes at most `najwyzej` bytes (a short write); once
// `do_bledu` bytes are written, one write fails with `blad` (0: it writes nothing) and every later
// write works again, so that what a failed save puts back is put back.
namespace pisanie_wstrzykniete {
std::size_t najwyzej = SIZE_MAX;
std::size_t do_bledu = SIZE_MAX;
int blad = 0;
std::size_t zapisane = 0;
ssize_t Pisz(int fd, const void* dane, std::size_t ile) {
    if (zapisane >= do_bledu) {
        do_bledu = SIZE_MAX;
        errno = blad;
        return blad != 0 ? -1 : 0;
    }
    ile = std::min({ile, najwyzej, do_bledu - zapisane});
    const ssize_t n = write(fd, dane, ile);
    zapisane += n > 0 ? static_cast<std::size_t>(n) : 0;
    return n;
}
void Ustaw(std::size_t _najwyzej, std::size_t _do_bledu, int _blad) {
    najwyzej = _najwyzej;
    do_bledu = _do_bledu;
    blad = _blad;
    zapisane = 0;
}
}  // namespace pisanie_wstrzykniete

// Writes that write less than they were given make no difference to a save, by a rename or in
// place. A write that fails in a save in place, wherever it fails (in the part beyond the old end
// or over the old text, after short writes or not), leaves the previous file byte for byte: a
// full disk, the file-size limit, a disk error, a write that writes nothing.
TEST_F(ZapisTablicy, NieudanyZapisWMiejscuZostawiaPoprzedniPlik) {
    namespace w = pisanie_wstrzykniete;
    Wywolania_zapisu wywolania = Zapis_pliku::Wywolania_systemu();
    wywolania.pisz = w::Pisz;
    const Wywolania_testu wstrzykniete(wywolania);
    const std::string oczekiwany = Zapis_w_pamieci();
    const std::string dluga(252, 'd');  // no room for the temporary file's suffix: saved in place
    ASSERT_EQ(symlink(dluga.c_str(), Sciezka("w_miejscu").c_str()), 0);
    const std::string krotszy = POPRZEDNI;
    const std::string dluzszy(5000, 'x');
    ASSERT_LT(krotszy.size(), oczekiwany.size());
    ASSERT_GT(dluzszy.size(), oczekiwany.size());

    for (const char* nazwa : {"prob.txt", "w_miejscu"}) {
        for (const std::size_t najwyzej : {std::size_t{1}, std::size_t{7}, std::size_t{100}}) {
            SCOPED_TRACE(std::string(nazwa) + ", writes of at most " + std::to_string(najwyzej));
            Pisz_plik(Sciezka(nazwa), dluzszy);
            w::Ustaw(najwyzej, SIZE_MAX, 0);
            EXPECT_EQ(tablica.Zapisz(Sciezka(nazwa).c_str()), 1) << tablica.Podaj_powod();
            EXPECT_EQ(Czytaj_plik(Sciezka(nazwa)), oczekiwany);
        }
    }
    for (const std::string& poprzedni : {krotszy, dluzszy}) {
        for (const int blad : {ENOSPC, EFBIG, EIO, 0}) {
            for (const std::size_t do_bledu :
                 {std::size_t{0}, std::size_t{10}, oczekiwany.size() - krotszy.size(), oczekiwany.size() - 1}) {
                for (const std::size_t najwyzej : {std::size_t{7}, SIZE_MAX}) {
                    SCOPED_TRACE("previous file of " + std::to_string(poprzedni.size()) + " bytes, " +
                                 std::strerror(blad) + " after " + std::to_string(do_bledu) +
                                 " bytes in writes of at most " + std::to_string(najwyzej));
                    Pisz_plik(Sciezka(dluga), poprzedni);
                    const ino_t inode = Opis(Sciezka(dluga)).st_ino;
                    w::Ustaw(najwyzej, do_bledu, blad);
                    EXPECT_EQ(tablica.Zapisz(Sciezka("w_miejscu").c_str()), 0);
                    EXPECT_STREQ(tablica.Podaj_powod(), std::strerror(blad != 0 ? blad : EIO));
                    ASSERT_EQ(Czytaj_plik(Sciezka(dluga)), poprzedni);
                    EXPECT_EQ(Opis(Sciezka(dluga)).st_ino, inode);
                }
            }
        }
    }
    EXPECT_EQ(Pliki(), (std::vector<std::string>{dluga, "prob.txt", "w_miejscu"}));
}

// A flush that tells the test through a pipe that it has begun and waits until the test lets it
// go on: a save held open at that step, for as long as the test needs.
namespace utrwalanie_wstrzymane {
int zaczete = -1;  // written when the flush begins
int dalej = -1;    // read before it goes on
int Czekaj() {
    char znak = 's';
    return write(zaczete, &znak, 1) == 1 && read(dalej, &znak, 1) == 1 ? 0 : -1;
}
int Utrwal(int fd) { return Czekaj() == 0 ? fdatasync(fd) : -1; }
int Utrwal_folder(int fd) { return Czekaj() == 0 ? fsync(fd) : -1; }
}  // namespace utrwalanie_wstrzymane

// SIGINT, SIGQUIT, SIGTERM and SIGHUP that arrive while a save flushes its file or its folder
// wait until the save has ended: the file is the new one, no temporary file is left, and then the
// signal ends the process as it does without a save.
TEST_F(ZapisTablicy, SygnalWCzasieZapisuCzekaNaJegoKoniec) {
    namespace w = utrwalanie_wstrzymane;
    const std::string oczekiwany = Zapis_w_pamieci();
    const std::string dluga(252, 'd');  // no room for the temporary file's suffix: saved in place
    Pisz_plik(Sciezka(dluga), POPRZEDNI);
    ASSERT_EQ(symlink(dluga.c_str(), Sciezka("w_miejscu").c_str()), 0);
    const struct {
        const char* opis;
        const char* nazwa;
        bool folderu;  // held in the flush of the folder, else in that of the file
    } kroki[] = {
        {"flushing the temporary file", "prob.txt", false},
        {"flushing the folder after the rename", "prob.txt", true},
        {"flushing a file written in place", "w_miejscu", false},
    };
    for (const auto& k : kroki) {
        for (const int sygnal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(k.opis) + ", " + strsignal(sygnal));
            const std::string plik = Sciezka(k.nazwa == std::string("prob.txt") ? "prob.txt" : dluga);
            Pisz_plik(plik, POPRZEDNI);
            int zaczete[2];
            int dalej[2];
            ASSERT_EQ(pipe(zaczete), 0);
            ASSERT_EQ(pipe(dalej), 0);
            const pid_t pid = fork();
            if (pid == 0) {
                const rlimit bez_zrzutu{0, 0};
                setrlimit(RLIMIT_CORE, &bez_zrzutu);
                alarm(20);
                w::zaczete = zaczete[1];
                w::dalej = dalej[0];
                Wywolania_zapisu wywolania = Zapis_pliku::Wywolania_systemu();
                (k.folderu ? wywolania.utrwal_folder : wywolania.utrwal) = k.folderu ? w::Utrwal_folder : w::Utrwal;
                Zapis_pliku::Nadaj_wywolania(wywolania);
                _exit(tablica.Zapisz(Sciezka(k.nazwa).c_str()) == 1 ? 0 : 1);
            }
            close(zaczete[1]);
            close(dalej[0]);
            char znak = 0;
            ASSERT_EQ(read(zaczete[0], &znak, 1), 1) << "the save never reached the flush";
            EXPECT_EQ(kill(pid, sygnal), 0);  // pending at once, as the save holds it
            ASSERT_EQ(write(dalej[1], "x", 1), 1);
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            close(zaczete[0]);
            close(dalej[1]);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sygnal) << "status " << status;
            EXPECT_EQ(Czytaj_plik(plik), oczekiwany);
            EXPECT_EQ(Pliki(), (std::vector<std::string>{dluga, "prob.txt", "w_miejscu"}));
        }
    }
}

// An ACL in the form the system keeps it in the attribute system.posix_acl_access: the version,
// then (tag, permissions, id) entries sorted by tag and id.
std::string Acl(std::initializer_list<std::array<std::uint32_t, 3>> wpisy) {
    std::string acl;
    const auto Dopisz = [&acl](std::uint32_t wartosc, int bajty) {
        for (int i = 0; i < bajty; ++i) {
            acl += static_cast<char>((wartosc >> (8 * i)) & 0xFF);
        }
    };
    Dopisz(2, 4);
    for (const auto& w : wpisy) {
        Dopisz(w[0], 2);
        Dopisz(w[1], 2);
        Dopisz(w[2], 4);
    }
    return acl;
}

// The value of an extended attribute of the file at `sciezka`; "(none)" when it has not that one.
std::string Atrybut(const std::string& sciezka, const char* nazwa) {
    char wartosc[1024];
    const ssize_t dlugosc = getxattr(sciezka.c_str(), nazwa, wartosc, sizeof wartosc);
    return dlugosc < 0 ? "(none)" : std::string(wartosc, static_cast<std::size_t>(dlugosc));
}

// What the user set on the file stays after a save: its ACL (another user may write, the group
// may only read, though the mode's group bits show the ACL's mask) and an extended attribute,
// and a file without an ACL in a folder whose default ACL would give a new file one stays without.
// A file with a second name (a hard link) is saved so that both names show the new text.
TEST_F(ZapisTablicy, ZapisZachowujeAclAtrybutyIDowiazaniaTwarde) {
    constexpr std::uint32_t BRAK = 0xFFFFFFFF;  // no id: an entry of the owner, group or others
    const std::string acl = Acl({{0x01, 6, BRAK}, {0x02, 6, 65534}, {0x04, 4, BRAK}, {0x10, 6, BRAK}, {0x20, 0, BRAK}});
    const std::string plik = Sciezka("prob.txt");
    Pisz_plik(plik, POPRZEDNI);
    if (setxattr(plik.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
        setxattr(plik.c_str(), "user.opis", "moj", 3, 0) != 0) {
        GTEST_SKIP() << "the file system of " << folder
                     << " keeps no ACL or extended attribute: " << std::strerror(errno);
    }
    const std::string acl_przed = Atrybut(plik, "system.posix_acl_access");
    const mode_t tryb = Tryb(plik);
    ASSERT_EQ(tryb, 0660u);
    ASSERT_EQ(mkdir(Sciezka("z_domyslnym").c_str(), 0755), 0);
    const std::string domyslne = Sciezka("z_domyslnym");
    ASSERT_EQ(setxattr(domyslne.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0), 0);
    const std::string bez_acl = Sciezka("z_domyslnym/prob.txt");
    Pisz_plik(bez_acl, POPRZEDNI);
    ASSERT_EQ(removexattr(bez_acl.c_str(), "system.posix_acl_access"), 0);
    ASSERT_EQ(chmod(bez_acl.c_str(), 0640), 0);
    Pisz_plik(Sciezka("pierwsza.txt"), POPRZEDNI);
    ASSERT_EQ(link(Sciezka("pierwsza.txt").c_str(), Sciezka("druga.txt").c_str()), 0);

    const std::string oczekiwany = Zapis_w_pamieci();
    for (int raz = 0; raz < 2; ++raz) {  // and again: what the first save kept, the second keeps
        SCOPED_TRACE(raz);
        EXPECT_EQ(tablica.Zapisz(plik.c_str()), 1) << tablica.Podaj_powod();
        EXPECT_EQ(Czytaj_plik(plik), oczekiwany);
        EXPECT_EQ(Atrybut(plik, "system.posix_acl_access"), acl_przed);
        EXPECT_EQ(Atrybut(plik, "user.opis"), "moj");
        EXPECT_EQ(Tryb(plik), tryb);

        EXPECT_EQ(tablica.Zapisz(bez_acl.c_str()), 1) << tablica.Podaj_powod();
        EXPECT_EQ(Atrybut(bez_acl, "system.posix_acl_access"), "(none)");
        EXPECT_EQ(Tryb(bez_acl), 0640u);

        EXPECT_EQ(tablica.Zapisz(Sciezka("pierwsza.txt").c_str()), 1) << tablica.Podaj_powod();
        EXPECT_EQ(Czytaj_plik(Sciezka("pierwsza.txt")), oczekiwany);
        EXPECT_EQ(Czytaj_plik(Sciezka("druga.txt")), oczekiwany);
        EXPECT_EQ(Opis(Sciezka("druga.txt")).st_nlink, 2u);
    }
    EXPECT_EQ(Pliki(), (std::vector<std::string>{"druga.txt", "pierwsza.txt", "prob.txt", "z_domyslnym"}));
}

// A chain of folders, each of a long name in the one before, deeper than a path may be long;
// removed when the object goes (a path to its bottom is too long for the usual removal).
class Gleboki_folder {
public:
    Gleboki_folder(const std::string& folder, std::size_t glebokosc) : nazwa(200, 'g') {
        foldery.push_back(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        while (foldery.back() >= 0 && foldery.size() <= glebokosc) {
            const int wyzej = foldery.back();
            foldery.push_back(mkdirat(wyzej, nazwa.c_str(), 0755) == 0
                                  ? openat(wyzej, nazwa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                  : -1);
        }
    }
    ~Gleboki_folder() {
        for (const char* plik : {"pod/cel.txt", "dowiazanie.txt", "dowiazanie2.txt", "do_nowego.txt", "pod/nowy.txt"}) {
            unlinkat(Dno(), plik, 0);
        }
        unlinkat(Dno(), "pod", AT_REMOVEDIR);
        for (std::size_t i = foldery.size() - 1; i > 0; --i) {
            close(foldery[i]);
            unlinkat(foldery[i - 1], nazwa.c_str(), AT_REMOVEDIR);
        }
        close(foldery[0]);
    }
    Gleboki_folder(const Gleboki_folder&) = delete;
    Gleboki_folder& operator=(const Gleboki_folder&) = delete;

    bool Gotowy() const { return foldery.back() >= 0; }
    int Dno() const { return foldery.back(); }
    std::size_t Dlugosc_sciezki() const { return (foldery.size() - 1) * (nazwa.size() + 1); }

private:
    std::string nazwa;
    std::vector<int> foldery;
};

// The file at `nazwa` in the folder open as `folder`.
std::string Czytaj_w(int folder, const char* nazwa) {
    const int fd = openat(folder, nazwa, O_RDONLY | O_CLOEXEC);
    std::string tekst = fd >= 0 ? Zawartosc_pliku(fd) : "(none)";
    if (fd >= 0) {
        close(fd);
    }
    return tekst;
}

// A save through links (relative, through another link, to a name that does not exist yet) finds
// the file the links lead to without /proc (hidden in a mount namespace of a child, as root) and in
// a working folder deeper than a path may be long.
TEST_F(ZapisTablicy, ZapisPrzezDowiazanieBezProcIWGlebokimFolderze) {
    const std::string oczekiwany = Zapis_w_pamieci();
    Gleboki_folder gleboki(folder, 25);
    ASSERT_TRUE(gleboki.Gotowy());
    ASSERT_GT(gleboki.Dlugosc_sciezki(), static_cast<std::size_t>(PATH_MAX));
    const struct {
        const char* opis;
        int folder;
        bool bez_proc;
    } przypadki[] = {
        {"deeper than PATH_MAX", gleboki.Dno(), false},
        {"without /proc", gleboki.Dno(), true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int dno = p.folder;
        ASSERT_EQ(mkdirat(dno, "pod", 0755), 0);
        const int cel = openat(dno, "pod/cel.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0640);
        ASSERT_GE(cel, 0);
        ASSERT_EQ(write(cel, POPRZEDNI, std::strlen(POPRZEDNI)), static_cast<ssize_t>(std::strlen(POPRZEDNI)));
        close(cel);
        ASSERT_EQ(symlinkat("pod/cel.txt", dno, "dowiazanie.txt"), 0);
        ASSERT_EQ(symlinkat("dowiazanie.txt", dno, "dowiazanie2.txt"), 0);
        ASSERT_EQ(symlinkat("pod/nowy.txt", dno, "do_nowego.txt"), 0);
        const Wynik_dziecka w = W_osobnym_procesie([&]() -> std::string {
            if (p.bez_proc && (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
                               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                               mount("tmpfs", "/proc", "tmpfs", 0, nullptr) != 0)) {
                return "skip";
            }
            if (p.bez_proc && access("/proc/self/fd", F_OK) == 0) {
                return "/proc is still there";
            }
            if (fchdir(dno) != 0) {
                return "fchdir failed";
            }
            const int przez_dwa = tablica.Zapisz("dowiazanie2.txt");
            const std::string powod = tablica.Podaj_powod();
            const int do_nowego = tablica.Zapisz("do_nowego.txt");
            return std::to_string(przez_dwa) + " " + std::to_string(do_nowego) + " " + powod + tablica.Podaj_powod();
        });
        if (w.opis == "skip") {
            GTEST_SKIP() << "hiding /proc needs root and a mount namespace";
        }
        EXPECT_EQ(w.opis, "1 1 ");
        EXPECT_EQ(Czytaj_w(dno, "pod/cel.txt"), oczekiwany);
        EXPECT_EQ(Czytaj_w(dno, "pod/nowy.txt"), oczekiwany);
        struct stat opis {};
        EXPECT_EQ(fstatat(dno, "dowiazanie2.txt", &opis, AT_SYMLINK_NOFOLLOW), 0);
        EXPECT_TRUE(S_ISLNK(opis.st_mode));
        for (const char* plik : {"pod/cel.txt", "pod/nowy.txt", "dowiazanie.txt", "dowiazanie2.txt", "do_nowego.txt"}) {
            EXPECT_EQ(unlinkat(dno, plik, 0), 0) << plik;
        }
        EXPECT_EQ(unlinkat(dno, "pod", AT_REMOVEDIR), 0) << "a temporary file is left";
    }
}

}  // namespace
