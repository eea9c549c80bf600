// Saves that cannot write all of their file: the file-size limit lowered below the size of the
// file (with SIGXFSZ ignored, so that the write fails instead of killing the program), a folder
// without write permission, a file without write permission. Zapisz must return 0, leave the
// "prob1.txt" saved before byte for byte as it was, and leave no temporary file behind. Each save
// runs in a fresh process, and a process running as root drops to the user nobody where
// permissions are tested (root may write anywhere).
//
// Saves in hostile surroundings: links planted by another user in a sticky, world-writable folder
// are not followed, while the user's own links work; a file that the user may write is saved in
// place where its folder refuses a temporary file or the rename, keeping its owner, group and
// permissions. And the two programs themselves, run with a reader of their output that has gone
// and under a file-size limit: they are not killed, and save or leave the previous file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "Spojnosc.h"
#include "Test_w_folderze.h"
#include "konsola/Konsola.h"
#include "programy/Mapa_programu.h"
#include "programy/Rejestry.h"
#include "programy/Skrypt_zapisu.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Deskryptory.h"
#include "wspolne/Proces.h"
#include "wspolne/Strumienie.h"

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

class NiepelnyZapis : public Test_w_folderze {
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

TEST_F(NiepelnyZapis, PonizejLimituRozmiaruPlikuZawodziIZostawiaPoprzedniZapis) {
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

TEST_F(NiepelnyZapis, DoFolderuLubPlikuBezPrawaZapisuZawodziIZostawiaPoprzedniZapis) {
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
TEST_F(NiepelnyZapis, SkryptZapisuPodLimitemRozmiaruPlikuZostawiaPoprzedniZapis) {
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

// The fixture's folder and library, for the suites below.
class PodlozoneDowiazania : public NiepelnyZapis {
protected:
    static bool Dowiazanie(const std::string& sciezka) {
        struct stat opis {};
        return lstat(sciezka.c_str(), &opis) == 0 && S_ISLNK(opis.st_mode);
    }
};

// A user runs a program in a sticky, world-writable folder (as /tmp is), where another user has
// planted links to the user's own files. The kernel follows such a link only when it belongs to
// the user or to the folder's owner; the save lets the kernel decide, so a planted link's target
// stays byte for byte (and a planted link to a missing name creates nothing), while the user's
// own links are written through as before.
TEST_F(PodlozoneDowiazania, DowiazanieObcegoWLepkimFolderzeNieJestSledzone) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "planting another user's link needs root";
    }
    if (Czytaj_plik("/proc/sys/fs/protected_symlinks") != "1\n") {
        GTEST_SKIP() << "the kernel's protection of links in sticky folders (fs.protected_symlinks) is off";
    }
    const std::string lepki = folder + "/lepki";
    const std::string dom = folder + "/dom";
    ASSERT_EQ(mkdir(lepki.c_str(), 0755), 0);
    ASSERT_EQ(chmod(lepki.c_str(), 01777), 0);
    ASSERT_EQ(mkdir(dom.c_str(), 0755), 0);
    ASSERT_EQ(chown(dom.c_str(), 65534, 65534), 0);
    const std::string BASHRC = "export PS1=wlasny\n";
    const struct {
        const char* nazwa;
        const char* cel;  // in the user's own folder
        uid_t wlasciciel_dowiazania;
        bool sledzone;
    } przypadki[] = {
        {"prob2.txt", "bashrc", 1, false},        // another user's link
        {"do_nowego.txt", "nowy.txt", 1, false},  // another user's link to a missing name
        {"wlasny.txt", "bashrc", 65534, true},    // the user's own link
        {"wlasny_nowy.txt", "nowy.txt", 65534, true},
        {"folderu.txt", "bashrc", 0, true},  // a link of the folder's owner
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::string cel = dom + "/" + p.cel;
        unlink((dom + "/nowy.txt").c_str());
        Pisz_plik(dom + "/bashrc", BASHRC);
        ASSERT_EQ(chown((dom + "/bashrc").c_str(), 65534, 65534), 0);
        const std::string dowiazanie = lepki + "/" + p.nazwa;
        ASSERT_EQ(symlink(cel.c_str(), dowiazanie.c_str()), 0);
        ASSERT_EQ(lchown(dowiazanie.c_str(), p.wlasciciel_dowiazania, p.wlasciciel_dowiazania), 0);

        const std::string w_folderze = std::string("lepki/") + p.nazwa;
        const Wynik_dziecka w =
            W_folderze([&] { return Wczytaj_i_zapisz(w_folderze.c_str(), Zostan_zwyklym_uzytkownikiem); });
        ASSERT_TRUE(w.zakonczony) << w.opis;
        EXPECT_EQ(w.opis, p.sledzone ? "wynik 1" : "wynik 0");
        EXPECT_TRUE(Dowiazanie(dowiazanie));
        if (p.sledzone) {
            EXPECT_EQ(Czytaj_plik(cel), biblioteka);
        } else if (std::string(p.cel) == "bashrc") {
            EXPECT_EQ(Czytaj_plik(cel), BASHRC);
        } else {
            EXPECT_FALSE(std::filesystem::exists(cel));
        }
        ASSERT_EQ(unlink(dowiazanie.c_str()), 0);
        EXPECT_EQ(Nazwy_w(lepki), "");
        EXPECT_EQ(Nazwy_w(dom), p.sledzone && std::string(p.cel) == "nowy.txt" ? "bashrc nowy.txt " : "bashrc ");
    }
}

using ZapisWMiejscu = PodlozoneDowiazania;

struct stat Opis_pliku(const std::string& sciezka) {
    struct stat opis {};
    EXPECT_EQ(stat(sciezka.c_str(), &opis), 0) << sciezka;
    return opis;
}

// A file that the user may write, in a folder that refuses the temporary file or its rename, or
// that a temporary file of this user could not replace with the same owner and group: the save
// writes the file itself (the same inode), which keeps its owner, group and permissions. Under a
// file-size limit below the text such a save refuses before it changes a byte.
TEST_F(ZapisWMiejscu, PlikDoZapisuJestZapisywanyWMiejscuGdzieFolderOdmawia) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "files of other users need root";
    }
    const struct {
        const char* opis;
        mode_t tryb_folderu;
        uid_t wlasciciel;
        gid_t grupa;
        mode_t tryb;
        rlim_t limit;
        bool zapisany;
    } przypadki[] = {
        {"folder tylko do odczytu", 0555, 65534, 65534, 0644, RLIM_INFINITY, true},
        {"plik innego uzytkownika w folderze lepkim", 01777, 0, 0, 0666, RLIM_INFINITY, true},
        {"plik innego uzytkownika z grupa uzytkownika", 0777, 0, 65534, 0664, RLIM_INFINITY, true},
        {"plik uzytkownika z obca grupa", 0777, 65534, 0, 0640, RLIM_INFINITY, true},
        {"limit rozmiaru pliku", 0555, 65534, 65534, 0644, 1000, false},
        {"plik tylko do odczytu", 0555, 65534, 65534, 0444, RLIM_INFINITY, false},
    };
    int numer = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string nazwa_folderu = std::string("f") + std::to_string(++numer);
        const std::string podfolder = folder + "/" + nazwa_folderu;
        const std::string plik = podfolder + "/prob1.txt";
        ASSERT_EQ(mkdir(podfolder.c_str(), 0755), 0);
        Pisz_plik(plik, POPRZEDNI_ZAPIS);
        ASSERT_EQ(chown(plik.c_str(), p.wlasciciel, p.grupa), 0);
        ASSERT_EQ(chmod(plik.c_str(), p.tryb), 0);
        ASSERT_EQ(chmod(podfolder.c_str(), p.tryb_folderu), 0);
        const ino_t inode = Opis_pliku(plik).st_ino;

        const std::string cel = nazwa_folderu + "/prob1.txt";
        const Wynik_dziecka w = W_folderze([&] {
            return Wczytaj_i_zapisz(cel.c_str(), [&] {
                return (p.limit == RLIM_INFINITY || Ogranicz_rozmiar_plikow(p.limit)) && Zostan_zwyklym_uzytkownikiem();
            });
        });
        ASSERT_TRUE(w.zakonczony) << w.opis;
        EXPECT_EQ(w.opis, p.zapisany ? "wynik 1" : "wynik 0");
        EXPECT_EQ(Czytaj_plik(plik), p.zapisany ? biblioteka : POPRZEDNI_ZAPIS);
        const struct stat opis = Opis_pliku(plik);
        EXPECT_EQ(opis.st_ino, inode);
        EXPECT_EQ(opis.st_uid, p.wlasciciel);
        EXPECT_EQ(opis.st_gid, p.grupa);
        EXPECT_EQ(opis.st_mode & 07777, p.tryb);
        EXPECT_EQ(Nazwy_w(podfolder), "prob1.txt ");
    }
}

// A file mounted on its own (a bind mount of one file) cannot be renamed over: EBUSY. The save
// writes it in place. The mount lives in a mount namespace of the child process alone.
TEST_F(ZapisWMiejscu, PlikZamontowanyOsobnoJestZapisywanyWMiejscu) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting needs root";
    }
    Pisz_plik(folder + "/zamontowany.txt", POPRZEDNI_ZAPIS);
    const Wynik_dziecka w = W_folderze([&] {
        return Wczytaj_i_zapisz("prob1.txt", [] {
            return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("zamontowany.txt", "prob1.txt", nullptr, MS_BIND, nullptr) == 0;
        });
    });
    if (w.opis == "could not prepare the save") {
        GTEST_SKIP() << "no mount namespace or bind mount here";
    }
    ASSERT_TRUE(w.zakonczony) << w.opis;
    EXPECT_EQ(w.opis, "wynik 1");
    EXPECT_EQ(Czytaj_plik(folder + "/zamontowany.txt"), biblioteka);
    EXPECT_EQ(Czytaj_plik(folder + "/prob1.txt"), POPRZEDNI_ZAPIS);  // the name under the mount
    EXPECT_EQ(Nazwy_w(folder), "prob1.txt zamontowany.txt zrodlo.txt ");
}

// Runs a command (looked up in PATH, then in /usr/sbin and /sbin) with its output thrown away;
// true when it ended with status 0.
bool Polecenie(std::vector<const char*> argumenty) {
    argumenty.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int nic = open("/dev/null", O_WRONLY);
        dup2(nic, STDOUT_FILENO);
        dup2(nic, STDERR_FILENO);
        char* const* argv = const_cast<char* const*>(argumenty.data());
        execvp(argumenty[0], argv);
        for (const std::string folder : {"/usr/sbin/", "/sbin/"}) {
            execv((folder + argumenty[0]).c_str(), argv);
        }
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Fills the file system of `plik` to the last byte: `plik` grows until the disk is full.
bool Wypelnij(const std::string& plik) {
    const int fd = open(plik.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::string kawalek(512, 'w');
    ssize_t n = 0;
    while ((n = write(fd, kawalek.data(), kawalek.size())) > 0) {
    }
    const bool pelny = n < 0 && errno == ENOSPC;
    return close(fd) == 0 && pelny && chown(plik.c_str(), 65534, 65534) == 0;
}

using MalySystemPlikow = PodlozoneDowiazania;

// A full disk, a real one: a small file system of the test (a tmpfs of 64 KiB, and an ext2 file
// system on a loop device, which cannot reserve space in advance) is filled to its last byte,
// then prob1.txt on it is saved by a rename (a folder the user may write) and in place (a folder
// the user may not write, or a file with a second name). A save that needs more room fails with ENOSPC and leaves the
// previous file byte for byte and no temporary file; once there is room again (the filler emptied) the same save works.
// (On the tmpfs the new text fits in the page that the previous file holds already, so the save in place works on the
// full disk too.) The file system lives in a mount namespace of the child process alone.
TEST_F(MalySystemPlikow, PelnyDyskZostawiaPoprzedniPlik) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    const std::string obraz = folder + "/ext2.img";
    const bool ext2 = Polecenie({"truncate", "-s", "256K", obraz.c_str()}) &&
                      Polecenie({"mkfs.ext2", "-q", "-F", "-m", "0", "-b", "1024", obraz.c_str()});
    const struct {
        const char* opis;
        bool ext2;
        mode_t tryb_folderu;
        bool miesci_sie;   // the save needs no more room than the previous file holds
        bool drugie_imie;  // the file has a second name (a hard link), so it is saved in place
    } przypadki[] = {
        {"tmpfs, by a rename", false, 0777, false, false},
        {"tmpfs, in place", false, 0555, true, false},
        {"ext2, by a rename", true, 0777, false, false},
        {"ext2, in place", true, 0555, false, false},
        {"ext2, in place for a second name", true, 0777, false, true},
    };
    std::string pominiete;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        if (p.ext2 && !ext2) {
            pominiete += std::string(p.opis) + ": no mkfs.ext2 here; ";
            continue;
        }
        const std::string maly = folder + "/maly";
        ASSERT_EQ(mkdir(maly.c_str(), 0755), 0);
        const Wynik_dziecka w = W_folderze([&]() -> std::string {
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                return "skip: no mount namespace";
            }
            const bool zamontowany = p.ext2 ? Polecenie({"mount", "-o", "loop", "ext2.img", "maly"})
                                            : mount("tmpfs", "maly", "tmpfs", 0, "size=64k") == 0;
            if (!zamontowany) {
                return p.ext2 ? "skip: no loop device" : "skip: no tmpfs";
            }
            Pisz_plik("maly/prob1.txt", POPRZEDNI_ZAPIS);
            if (chown("maly/prob1.txt", 65534, 65534) != 0 ||
                (p.drugie_imie && link("maly/prob1.txt", "maly/drugie.txt") != 0) || !Wypelnij("maly/wypelnienie") ||
                chmod("maly", p.tryb_folderu) != 0) {
                return "could not fill the file system";
            }
            // Each save in a process of its own, in this one's mount namespace.
            const auto zapisz = [](auto przed) {
                return W_osobnym_procesie([&] { return Wczytaj_i_zapisz("maly/prob1.txt", przed); }).opis;
            };
            const std::string nazwy = std::string(p.drugie_imie ? "drugie.txt " : "") + (p.ext2 ? "lost+found " : "") +
                                      "prob1.txt wypelnienie ";
            std::string opis = zapisz(Zostan_zwyklym_uzytkownikiem);
            if (Czytaj_plik("maly/prob1.txt") != (p.miesci_sie ? biblioteka : POPRZEDNI_ZAPIS)) {
                opis += p.miesci_sie ? ", not saved" : ", the previous file is lost";
            }
            if (Nazwy_w("maly") != nazwy) {
                opis += ", names left: " + Nazwy_w("maly");
            }
            opis +=
                "; " + zapisz([] { return truncate("maly/wypelnienie", 0) == 0 && Zostan_zwyklym_uzytkownikiem(); });
            if (Czytaj_plik("maly/prob1.txt") != biblioteka) {
                opis += ", not saved with room";
            }
            if (p.drugie_imie && Czytaj_plik("maly/drugie.txt") != biblioteka) {
                opis += ", the second name shows another text";
            }
            return opis;
        });
        ASSERT_EQ(rmdir(maly.c_str()), 0);
        if (w.opis.rfind("skip: ", 0) == 0) {
            pominiete += std::string(p.opis) + ": " + w.opis.substr(6) + "; ";
            continue;
        }
        ASSERT_TRUE(w.zakonczony) << w.opis;
        EXPECT_EQ(w.opis, p.miesci_sie ? "wynik 1; wynik 1" : "wynik 0; wynik 1");
    }
    if (!pominiete.empty()) {
        GTEST_SKIP() << pominiete;
    }
}

// How a program run by Uruchom_program ended, and what it printed.
struct Przebieg_programu {
    int status;
    std::string wydruk;
};

// Runs a program in `folder` as a shell would (SIGPIPE and SIGXFSZ at their defaults), with its
// standard input at its end. Its standard output is a pipe: read whole when `czytelnik`, else a
// pipe whose reader has already gone, so that its first write meets a closed pipe. `limit` is the
// file-size limit in bytes. With `przez_head` the program's output goes to `head -1` instead.
Przebieg_programu Uruchom_program(const std::string& folder, const char* program, bool czytelnik, rlim_t limit,
                                  bool przez_head = false) {
    int potok[2];
    if (pipe(potok) != 0) {
        return {-1, "pipe failed"};
    }
    if (!czytelnik) {
        close(potok[0]);
    }
    const pid_t pid = fork();
    if (pid < 0) {
        return {-1, "fork failed"};
    }
    if (pid == 0) {
        if (czytelnik) {
            close(potok[0]);
        }
        const int wejscie = open("/dev/null", O_RDONLY);
        const rlimit ograniczenie{limit, limit};
        if (chdir(folder.c_str()) != 0 || wejscie < 0 || dup2(wejscie, STDIN_FILENO) < 0 ||
            dup2(potok[1], STDOUT_FILENO) < 0 || setrlimit(RLIMIT_FSIZE, &ograniczenie) != 0) {
            _exit(126);
        }
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGXFSZ, SIG_DFL);
        if (przez_head) {
            execl("/bin/sh", "sh", "-c", "\"$0\" | head -1 >/dev/null", program, static_cast<char*>(nullptr));
        } else {
            execl(program, program, static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    close(potok[1]);
    std::string wydruk;
    if (czytelnik) {
        wydruk = Czytaj_do_konca(potok[0]);
        close(potok[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {status, wydruk};
}

using SygnalyProgramow = PodlozoneDowiazania;

// A reader of the output that has gone (`demo_zapis | head -1`) and a file-size limit below the
// file (`ulimit -f 2`): neither program is killed by the signal of that failed write; console
// output is lost, but the save happens, or fails leaving the previous file and no temporary file.
TEST_F(SygnalyProgramow, ZamknietyCzytelnikILimitRozmiaruNieKoncza) {
    const std::string prob1 = Czytaj_plik(std::string(DANE_PROGRAMOW) + "/prob1.txt");
    const std::string wydruk_odczytu = Czytaj_plik(std::string(DANE_PROGRAMOW) + "/demo_odczyt.txt");
    ASSERT_EQ(prob1, biblioteka);
    const struct {
        const char* opis;
        const char* program;
        bool czytelnik;
        rlim_t limit;
        bool przez_head;
        bool zapisany;
    } przypadki[] = {
        {"demo_zapis bez czytelnika", PROGRAM_ZAPIS, false, RLIM_INFINITY, false, true},
        {"demo_zapis | head -1", PROGRAM_ZAPIS, false, RLIM_INFINITY, true, true},
        {"demo_zapis pod ulimit -f 2", PROGRAM_ZAPIS, true, 2048, false, false},
        {"demo_odczyt bez czytelnika", PROGRAM_ODCZYT, false, RLIM_INFINITY, false, true},
        {"demo_odczyt pod ulimit -f 2", PROGRAM_ODCZYT, true, 2048, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // demo_zapis replaces prob1.txt; demo_odczyt loads it and replaces prob2.txt.
        const bool odczyt = std::string(p.program) == PROGRAM_ODCZYT;
        Pisz_plik(folder + "/prob1.txt", odczyt ? biblioteka : POPRZEDNI_ZAPIS);
        Pisz_plik(folder + "/prob2.txt", POPRZEDNI_ZAPIS);
        const Przebieg_programu przebieg = Uruchom_program(folder, p.program, p.czytelnik, p.limit, p.przez_head);
        ASSERT_TRUE(WIFEXITED(przebieg.status))
            << "status " << przebieg.status << " (signal "
            << (WIFSIGNALED(przebieg.status) ? WTERMSIG(przebieg.status) : 0) << ")";
        const std::string plik = folder + (odczyt ? "/prob2.txt" : "/prob1.txt");
        EXPECT_EQ(Czytaj_plik(plik), p.zapisany ? biblioteka : POPRZEDNI_ZAPIS);
        EXPECT_EQ(Nazwy_w(folder), "prob1.txt prob2.txt zrodlo.txt ");
        if (odczyt && p.czytelnik) {
            EXPECT_EQ(przebieg.wydruk, wydruk_odczytu);  // the registers are printed after the failed save
        }
    }
}

}  // namespace
