// Runs a piece of a test in a child process of its own, forked from the test, so that whatever the
// piece does to the program-wide state (the registers, the id counter, the creation hook's
// counters, replaced allocations) ends with the child. The child starts from the program's state
// at the fork: under CTest every test case is a program of its own, so a test that has touched
// none of that state before the call hands its children the state of a program that has done
// nothing yet. The child's standard output goes to /dev/null (the programs print a lot); its
// error output stays, so sanitizer reports are seen.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <utility>

// How a child ended, as its parent sees it.
struct Wynik_dziecka {
    bool zakonczony;   // the child returned from the task and exited normally
    std::string opis;  // what the task returned, or how the child ended
    // The child ended normally and its task reported nothing wrong.
    bool Poprawny() const { return zakonczony && opis.empty(); }
};

// How the child ends once its task has returned and its text is sent.
enum class Koniec_dziecka {
    natychmiast,  // _exit: nothing of the program's end runs (the cheap end of a child among thousands)
    jak_program,  // exit: the static destructors and atexit handlers run, and with them the leak
                  // check of a sanitized build, whose report makes the child fail
};

namespace proces {

// The child's side once the task has returned: sends its text through the pipe and ends.
[[noreturn]] void Zakoncz_dziecko(int potok, const std::string& opis, Koniec_dziecka koniec);
// The parent's side: reads the child's text from the pipe until the child closes it, waits for
// the child and says how it ended.
Wynik_dziecka Zaczekaj_na_dziecko(pid_t pid, int potok);
// Prepares the child before its task: its standard output to /dev/null, and an alarm that ends
// it after limit_sekund.
void Przygotuj_dziecko(unsigned limit_sekund);
// Flushes every stream, so that no buffered output is written twice, and forks; the child gets
// the write end of a pipe in `potok`, the parent the read end. -1 when either call failed.
pid_t Rozwidl(int& potok);
// The failed results of wyniki, one line "file:line: message" each.
std::string Opis_porazek(const ::testing::TestPartResultArray& wyniki);

}  // namespace proces

// Runs zadanie in a child process and returns how the child ended. The task returns a text for
// the parent: by convention empty when all is well, else a description of what went wrong. A
// child that has not ended after limit_sekund is killed by SIGALRM.
template <class Zadanie>
Wynik_dziecka W_osobnym_procesie(Zadanie&& zadanie, unsigned limit_sekund = 60,
                                 Koniec_dziecka koniec = Koniec_dziecka::natychmiast) {
    int potok = -1;
    const pid_t pid = proces::Rozwidl(potok);
    if (pid < 0) {
        return {false, "fork failed"};
    }
    if (pid == 0) {
        proces::Przygotuj_dziecko(limit_sekund);
        proces::Zakoncz_dziecko(potok, std::forward<Zadanie>(zadanie)(), koniec);
    }
    return proces::Zaczekaj_na_dziecko(pid, potok);
}

// The failed GoogleTest checks of cialo, run here, as lines "file:line: message"; empty when no
// check failed. The checks are taken from the test: they do not count as its failures.
template <class Cialo>
std::string Porazki_sprawdzen(Cialo& cialo) {
    ::testing::TestPartResultArray wyniki;
    {
        const ::testing::ScopedFakeTestPartResultReporter przechwyt(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &wyniki);
        cialo();
    }
    return proces::Opis_porazek(wyniki);
}

// Runs cialo, a piece of a test with GoogleTest checks, in a child process (W_osobnym_procesie)
// and fails the test when the child fails a check or does not end as a program ends normally:
// the child ends with exit, so a sanitized build checks it for leaks. The child's failed checks
// are shown in the test's failure, each with its file and line.
template <class Cialo>
void Sprawdz_w_osobnym_procesie(Cialo cialo) {
    const Wynik_dziecka wynik =
        W_osobnym_procesie([&] { return Porazki_sprawdzen(cialo); }, 60, Koniec_dziecka::jak_program);
    EXPECT_TRUE(wynik.Poprawny()) << wynik.opis;
}

// In a child running as root: becomes the unprivileged user nobody, for whom file permissions
// hold. False when that cannot be done.
bool Zostan_zwyklym_uzytkownikiem();
