// The console layer on redirected and on terminal descriptors, and the replaceable key wait.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "konsola/Konsola.h"
#include "konsola/Strumienie_konsoli.h"
#include "konsola/Tekst_konsoli.h"
#include "wspolne/Deskryptory.h"
#include "wspolne/Straz_czekania.h"

namespace {

// A pipe whose write end got `tresc` and was then closed.
struct Zamkniety_potok {
    explicit Zamkniety_potok(const std::string& tresc) {
        if (pipe(konce) != 0) {
            konce[0] = konce[1] = -1;
            return;
        }
        if (!tresc.empty()) {
            [[maybe_unused]] const ssize_t n = write(konce[1], tresc.data(), tresc.size());
        }
        close(konce[1]);
    }
    ~Zamkniety_potok() {
        if (konce[0] >= 0) {
            close(konce[0]);
        }
    }
    int Odczyt() const { return konce[0]; }
    int konce[2] = {-1, -1};
};

// A pseudo-terminal pair; the test is skipped where none can be opened.
struct Terminal {
    Terminal() {
        glowny = posix_openpt(O_RDWR | O_NOCTTY);
        if (glowny < 0 || grantpt(glowny) != 0 || unlockpt(glowny) != 0) {
            return;
        }
        const char* nazwa = ptsname(glowny);
        podrzedny = nazwa != nullptr ? open(nazwa, O_RDWR | O_NOCTTY) : -1;
    }
    ~Terminal() {
        if (podrzedny >= 0) {
            close(podrzedny);
        }
        if (glowny >= 0) {
            close(glowny);
        }
    }
    bool Otwarty() const { return glowny >= 0 && podrzedny >= 0; }
    int glowny = -1;
    int podrzedny = -1;
};

TEST(Konsola, CzyszczenieEkranuNicNiePiszePozaTerminalem) {
    std::FILE* plik = std::tmpfile();
    ASSERT_NE(plik, nullptr);
    int potok[2];
    ASSERT_EQ(pipe(potok), 0);

    for (const int cel : {fileno(plik), potok[1]}) {
        SCOPED_TRACE(cel == potok[1] ? "potok" : "plik");
        Przekierowanie wyjscie(STDOUT_FILENO, cel);
        ASSERT_TRUE(wyjscie.Udane());
        konsola::Wyczysc_ekran();
        konsola::Wyjscie() << "tekst";  // shows that the redirection itself works
    }
    close(potok[1]);

    EXPECT_EQ(Zawartosc_pliku(fileno(plik)), "tekst");
    EXPECT_EQ(Czytaj_do_konca(potok[0]), "tekst");
    close(potok[0]);
    std::fclose(plik);
}

// TERM set to a value (or unset, for null) for the life of the object, then as it was.
class Zmienna_term {
public:
    explicit Zmienna_term(const char* wartosc) {
        const char* dotad = std::getenv("TERM");
        if (dotad != nullptr) {
            poprzednia = dotad;
            byla = true;
        }
        if (wartosc != nullptr) {
            setenv("TERM", wartosc, 1);
        } else {
            unsetenv("TERM");
        }
    }
    ~Zmienna_term() {
        if (byla) {
            setenv("TERM", poprzednia.c_str(), 1);
        } else {
            unsetenv("TERM");
        }
    }
    Zmienna_term(const Zmienna_term&) = delete;
    Zmienna_term& operator=(const Zmienna_term&) = delete;

private:
    std::string poprzednia;
    bool byla = false;
};

// On a terminal the screen is cleared only where TERM names a terminal that can clear it; after
// the clear the test prints a mark, so the first byte the terminal gets tells which came first.
TEST(Konsola, CzyszczenieEkranuNaTerminaluTylkoGdyTerminalToUmie) {
    Terminal terminal;
    if (!terminal.Otwarty()) {
        GTEST_SKIP() << "no pseudo-terminal available";
    }
    struct Przypadek {
        const char* term;
        bool czysci;
    };
    const Przypadek przypadki[] = {
        {"xterm", true}, {"vt100", true}, {"linux", true}, {nullptr, false}, {"", false}, {"dumb", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.term != nullptr ? std::string("TERM=") + p.term : std::string("bez TERM"));
        {
            const Zmienna_term term(p.term);
            Przekierowanie wyjscie(STDOUT_FILENO, terminal.podrzedny);
            konsola::Wyczysc_ekran();
            konsola::Wyjscie() << "X" << std::flush;
        }
        std::string odebrane;
        char bufor[32];
        while (odebrane.find('X') == std::string::npos) {
            pollfd gotowy{terminal.glowny, POLLIN, 0};
            ASSERT_EQ(poll(&gotowy, 1, 5000), 1);
            const ssize_t n = read(terminal.glowny, bufor, sizeof bufor);
            ASSERT_GT(n, 0);
            odebrane.append(bufor, static_cast<std::size_t>(n));
        }
        EXPECT_EQ(odebrane, p.czysci ? "\033[H\033[2JX" : "X");
    }
}

TEST(Konsola, CzekanieCzytaJedenBajtZWejsciaNieBedacegoTerminalem) {
    Zamkniety_potok potok("ab");
    ASSERT_GE(potok.Odczyt(), 0);
    std::string reszta;
    {
        Przekierowanie wejscie(STDIN_FILENO, potok.Odczyt());
        Limit_czasu limit(10);
        konsola::Czekaj_na_klawisz();
        reszta = Czytaj_do_konca(STDIN_FILENO);
    }
    EXPECT_EQ(reszta, "b");
}

TEST(Konsola, CzekanieWracaNaKoncuWejscia) {
    const int pusty = open("/dev/null", O_RDONLY);
    ASSERT_GE(pusty, 0);
    Zamkniety_potok bez_danych("");
    Zamkniety_potok jeden_bajt("a");
    struct Zrodlo {
        const char* opis;
        int fd;
        int czekania;
    };
    const Zrodlo zrodla[] = {
        {"/dev/null", pusty, 1},
        {"zamkniety pusty potok", bez_danych.Odczyt(), 1},
        {"potok wyczerpany pierwszym czekaniem", jeden_bajt.Odczyt(), 3},
    };
    for (const auto& z : zrodla) {
        SCOPED_TRACE(z.opis);
        Przekierowanie wejscie(STDIN_FILENO, z.fd);
        Limit_czasu limit(10);
        for (int i = 0; i < z.czekania; ++i) {
            konsola::Czekaj_na_klawisz();
        }
    }
    close(pusty);
}

std::FILE* plik_wyjscia = nullptr;
long rozmiar_przy_czekaniu = -1;

void Zmierz_wyjscie() {
    struct stat st {};
    rozmiar_przy_czekaniu = fstat(fileno(plik_wyjscia), &st) == 0 ? static_cast<long>(st.st_size) : -2;
}

TEST(Konsola, CzekanieNajpierwOproznaBuforWyjscia) {
    plik_wyjscia = std::tmpfile();
    ASSERT_NE(plik_wyjscia, nullptr);
    {
        Przekierowanie wyjscie(STDOUT_FILENO, fileno(plik_wyjscia));
        const Straz_czekania straz(Zmierz_wyjscie);
        konsola::Wyjscie() << "abc";
        konsola::Czekaj_na_klawisz();
    }
    // What was printed before the wait is visible while the program waits.
    EXPECT_EQ(rozmiar_przy_czekaniu, 3);
    std::fclose(plik_wyjscia);
    plik_wyjscia = nullptr;
}

int wywolania_a = 0;
int wywolania_b = 0;
void Czekanie_a() { ++wywolania_a; }
void Czekanie_b() { ++wywolania_b; }

TEST(Konsola, NadajCzekanieZastepujeIPrzywraca) {
    const konsola::Czekanie pierwotne = konsola::Nadaj_czekanie(Czekanie_a);
    ASSERT_NE(pierwotne, nullptr);
    konsola::Czekaj_na_klawisz();
    EXPECT_EQ(wywolania_a, 1);

    EXPECT_EQ(konsola::Nadaj_czekanie(Czekanie_b), Czekanie_a);
    konsola::Czekaj_na_klawisz();
    EXPECT_EQ(wywolania_a, 1);
    EXPECT_EQ(wywolania_b, 1);

    EXPECT_EQ(konsola::Nadaj_czekanie(pierwotne), Czekanie_b);
    // A null pointer brings back the real wait, which reads the input.
    konsola::Nadaj_czekanie(Czekanie_a);
    EXPECT_EQ(konsola::Nadaj_czekanie(nullptr), Czekanie_a);
    Zamkniety_potok potok("xy");
    {
        Przekierowanie wejscie(STDIN_FILENO, potok.Odczyt());
        Limit_czasu limit(10);
        konsola::Czekaj_na_klawisz();
        EXPECT_EQ(Czytaj_do_konca(STDIN_FILENO), "y");
    }
    EXPECT_EQ(wywolania_a, 1);
    EXPECT_EQ(wywolania_b, 1);
    konsola::Nadaj_czekanie(pierwotne);
}

TEST(Konsola, CzekanieNaTerminaluPrzywracaUstawieniaTerminala) {
    Terminal terminal;
    if (!terminal.Otwarty()) {
        GTEST_SKIP() << "no pseudo-terminal available";
    }
    termios przed{};
    ASSERT_EQ(tcgetattr(terminal.podrzedny, &przed), 0);
    ASSERT_NE(przed.c_lflag & ICANON, 0u);
    ASSERT_NE(przed.c_lflag & ECHO, 0u);
    // A whole line, so the key is readable whether it arrives before or after the switch.
    ASSERT_EQ(write(terminal.glowny, "x\n", 2), 2);
    std::string reszta;
    {
        Przekierowanie wejscie(STDIN_FILENO, terminal.podrzedny);
        Limit_czasu limit(10);
        konsola::Czekaj_na_klawisz();
        char znak = 0;
        if (read(STDIN_FILENO, &znak, 1) == 1) {
            reszta.push_back(znak);
        }
    }
    termios po{};
    ASSERT_EQ(tcgetattr(terminal.podrzedny, &po), 0);
    EXPECT_EQ(po.c_lflag, przed.c_lflag);
    EXPECT_EQ(po.c_cc[VMIN], przed.c_cc[VMIN]);
    EXPECT_EQ(po.c_cc[VTIME], przed.c_cc[VTIME]);
    // Only the key itself was consumed.
    EXPECT_EQ(reszta, "\n");
}

TEST(TekstKonsoli, BajtySterujacePokazujeJakoZnakZapytania) {
    struct Przypadek {
        const char* opis;
        const char* tekst;
        std::string oczekiwany;
    };
    const Przypadek przypadki[] = {
        {"plain text", "Tytul1", "Tytul1"},
        {"empty", "", ""},
        {"null", nullptr, ""},
        {"screen clear", "\x1b[H\x1b[2Jx", "?[H?[2Jx"},
        {"window title", "\x1b]0;tytul\x07", "?]0;tytul?"},
        {"bell", "a\ab", "a?b"},
        {"carriage return", "ukryty\rwidoczny", "ukryty?widoczny"},
        {"tab, line feed, vertical tab, form feed", "a\tb\nc\vd\fe", "a?b?c?d?e"},
        {"first and last control byte", "\x01\x1f", "??"},
        {"delete", "x\x7fy", "x?y"},
        {"only control bytes", "\x1b\x1b\x1b", "???"},
        {"printable edges", " ~!", " ~!"},
        {"UTF-8 letters stay", "\xc5\x9b\xc4\x85\xc5\x81\xc3\xb3", "\xc5\x9b\xc4\x85\xc5\x81\xc3\xb3"},
        {"letters of three and four bytes stay", "\xe2\x82\xac\xed\x9f\xbf\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf",
         "\xe2\x82\xac\xed\x9f\xbf\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf"},
        {"C1 controls as lone bytes",
         "a\x80"
         "b\x9b[2J\x9d"
         "0;x\x9c\x9f",
         "a?b?[2J?0;x??"},
        {"C1 controls in UTF-8",
         "\xc2\x80\xc2\x9b[2J\xc2\x9d"
         "0;x\xc2\x9c\xc2\x9f",
         "??[2J?0;x??"},
        {"U+00A0 and up, bytes from 0xA0 outside a sequence", "\xc2\xa0\xc2\xbf\xa0\xfe\xff",
         "\xc2\xa0\xc2\xbf\xa0\xfe\xff"},
        {"a sequence cut short", "\xc5x\xe2\x82", "\xc5x\xe2?"},
        {"overlong forms and surrogates are no sequence", "\xc0\x80\xc1\x9b\xe0\x80\x80\xed\xa0\x80\xf0\x80\x80\x80",
         "\xc0?\xc1?\xe0??\xed\xa0?\xf0???"},
        {"beyond U+10FFFF is no sequence", "\xf4\x90\x80\x80\xf5\x80", "\xf4???\xf5?"},
    };
    for (const Przypadek& p : przypadki) {
        std::ostringstream a;
        a << "<" << konsola::Tekst_konsoli(p.tekst) << ">";
        EXPECT_EQ(a.str(), "<" + p.oczekiwany + ">") << p.opis;
        if (p.tekst != nullptr) {  // the copy that the line writer makes, the same
            std::string kopia(std::char_traits<char>::length(p.tekst), '\0');
            kopia.resize(static_cast<std::size_t>(konsola::Kopiuj_na_konsole(kopia.data(), p.tekst) - kopia.data()));
            EXPECT_EQ(kopia, p.oczekiwany) << p.opis;
        }
    }
}

// The parts of a terminal's mode that a key wait changes and must give back.
bool Ten_sam_tryb(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Whether the terminal stops echoing within a few seconds: a process is then in its key wait.
bool Echo_wylaczone(int fd) {
    for (int i = 0; i < 500; ++i) {
        termios tryb{};
        if (tcgetattr(fd, &tryb) == 0 && (tryb.c_lflag & ECHO) == 0) {
            return true;
        }
        usleep(10000);
    }
    return false;
}

// A child process that waits for one key on the terminal's slave side and ends with status 0 when
// the wait returns. With `sterujacy` the terminal becomes its controlling terminal, so that a key
// typed on the master side (Ctrl-C) reaches it as a signal. It leaves no core file.
pid_t Czekajacy_proces(const Terminal& terminal, bool sterujacy, bool ignoruj_sighup) {
    Oproznij_strumienie();
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    const rlimit bez_zrzutu{0, 0};
    setrlimit(RLIMIT_CORE, &bez_zrzutu);
    if (sterujacy && (setsid() < 0 || ioctl(terminal.podrzedny, TIOCSCTTY, 0) != 0)) {
        _exit(3);
    }
    if (ignoruj_sighup) {
        std::signal(SIGHUP, SIG_IGN);
    }
    if (dup2(terminal.podrzedny, STDIN_FILENO) < 0) {
        _exit(4);
    }
    konsola::Nadaj_czekanie(nullptr);
    konsola::Czekaj_na_klawisz();
    _exit(0);
}

TEST(KonsolaSygnaly, SygnalWCzasieCzekaniaOddajeTrybTerminalaIKonczyProces) {
    struct Przypadek {
        const char* opis;
        int sygnal;
        const char* klawisz;  // typed on the terminal instead of sending the signal
        bool ignorowany;      // SIGHUP ignored by the process: the wait goes on until a key
    };
    const Przypadek przypadki[] = {
        {"Ctrl-C typed", SIGINT, "\x03", false},
        {"Ctrl-\\ typed", SIGQUIT, "\x1c", false},
        {"SIGINT", SIGINT, nullptr, false},
        {"SIGQUIT", SIGQUIT, nullptr, false},
        {"SIGTERM", SIGTERM, nullptr, false},
        {"SIGHUP", SIGHUP, nullptr, false},
        {"SIGHUP while ignored", SIGHUP, nullptr, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Terminal terminal;
        if (!terminal.Otwarty()) {
            GTEST_SKIP() << "no pseudo-terminal available";
        }
        termios przed{};
        ASSERT_EQ(tcgetattr(terminal.podrzedny, &przed), 0);
        ASSERT_NE(przed.c_lflag & ECHO, 0u);
        ASSERT_NE(przed.c_lflag & ICANON, 0u);
        Limit_czasu limit(20);

        const pid_t pid = Czekajacy_proces(terminal, p.klawisz != nullptr, p.ignorowany);
        ASSERT_GT(pid, 0);
        const bool czeka = Echo_wylaczone(terminal.podrzedny);
        if (!czeka) {
            kill(pid, SIGKILL);
        } else if (p.klawisz != nullptr) {
            EXPECT_EQ(write(terminal.glowny, p.klawisz, 1), 1);
        } else {
            EXPECT_EQ(kill(pid, p.sygnal), 0);
        }
        if (czeka && p.ignorowany) {
            usleep(100000);  // the signal has been delivered and changed nothing
            EXPECT_EQ(write(terminal.glowny, "x", 1), 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(czeka) << "the child never began its key wait";

        if (p.ignorowany) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
            EXPECT_EQ(WTERMSIG(status), p.sygnal);
        }
        termios po{};
        ASSERT_EQ(tcgetattr(terminal.podrzedny, &po), 0);
        EXPECT_TRUE(Ten_sam_tryb(po, przed))
            << "echo " << (po.c_lflag & ECHO) << ", line mode " << (po.c_lflag & ICANON);
    }
}

int odebrane_sigterm = 0;
void Policz_sigterm(int) { ++odebrane_sigterm; }

// A key wait takes over the signals only for its own length, and only those whose action is the
// default one: an ignored or handled signal keeps its action, and after the wait every signal has
// the action it had before.
TEST(KonsolaSygnaly, CzekanieZostawiaObslugiSygnalowJakByly) {
    Terminal terminal;
    if (!terminal.Otwarty()) {
        GTEST_SKIP() << "no pseudo-terminal available";
    }
    const struct {
        int sygnal;
        void (*obsluga)(int);
    } przypadki[] = {{SIGINT, SIG_DFL}, {SIGQUIT, SIG_DFL}, {SIGTERM, Policz_sigterm},
                     {SIGHUP, SIG_IGN}, {SIGTSTP, SIG_DFL}, {SIGCONT, SIG_DFL}};
    constexpr int ILE = sizeof przypadki / sizeof przypadki[0];
    struct sigaction zachowane[ILE] = {};
    for (int i = 0; i < ILE; ++i) {
        ASSERT_EQ(sigaction(przypadki[i].sygnal, nullptr, &zachowane[i]), 0);
        std::signal(przypadki[i].sygnal, przypadki[i].obsluga);
    }

    ASSERT_EQ(write(terminal.glowny, "x", 1), 1);
    {
        Przekierowanie wejscie(STDIN_FILENO, terminal.podrzedny);
        Limit_czasu limit(10);
        konsola::Czekaj_na_klawisz();
    }
    for (int i = 0; i < ILE; ++i) {
        struct sigaction po {};
        ASSERT_EQ(sigaction(przypadki[i].sygnal, nullptr, &po), 0);
        EXPECT_EQ(po.sa_handler, przypadki[i].obsluga) << strsignal(przypadki[i].sygnal);
    }

    // The handler the program had still runs.
    raise(SIGTERM);
    EXPECT_EQ(odebrane_sigterm, 1);
    for (int i = 0; i < ILE; ++i) {
        sigaction(przypadki[i].sygnal, &zachowane[i], nullptr);
    }
}

}  // namespace
