/*
 * Carries a text and an exit status from a forked child to its parent over one pipe. Rozwidl
 * leaves each side one end; the child then goes through Przygotuj_dziecko and Zakoncz_dziecko,
 * while the parent calls Zaczekaj_na_dziecko once, which closes its end and reaps the child.
 */
#include "wspolne/Proces.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "wspolne/Deskryptory.h"

namespace proces {

pid_t Rozwidl(int& potok) {
    Oproznij_strumienie();
    std::fflush(nullptr);
    int konce[2];
    if (pipe(konce) != 0) {
        return -1;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(konce[0]);
        close(konce[1]);
        return -1;
    }
    // Each side drops the end it does not use. A write end left open in the parent would keep its
    // own read from ever meeting the end of input.
    close(pid == 0 ? konce[0] : konce[1]);
    potok = pid == 0 ? konce[1] : konce[0];
    return pid;
}

void Przygotuj_dziecko(unsigned limit_sekund) {
    const int pusty = open("/dev/null", O_WRONLY);
    if (pusty >= 0) {
        dup2(pusty, STDOUT_FILENO);
        close(pusty);
    }
    alarm(limit_sekund);
}

void Zakoncz_dziecko(int potok, const std::string& opis, Koniec_dziecka koniec) {
    std::size_t zapisane = 0;
    while (zapisane < opis.size()) {
        // write may accept only part of the text, so the next round continues after the bytes
        // already sent.
        const ssize_t n = write(potok, opis.data() + zapisane, opis.size() - zapisane);
        if (n <= 0) {
            break;
        }
        zapisane += static_cast<std::size_t>(n);
    }
    close(potok);
    if (koniec == Koniec_dziecka::jak_program) {
        std::exit(0);
    }
    _exit(0);
}

Wynik_dziecka Zaczekaj_na_dziecko(pid_t pid, int potok) {
    // Reading comes before waitpid: a child with more text than the pipe holds would block in
    // write and never exit.
    const std::string opis = Czytaj_do_konca(potok);
    close(potok);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string dopisek = opis.empty() ? "" : ": " + opis;
    if (WIFSIGNALED(status)) {
        return {false, "killed by signal " + std::to_string(WTERMSIG(status)) + dopisek};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {false, "exit status " + std::to_string(WEXITSTATUS(status)) + dopisek};
    }
    return {true, opis};
}

std::string Opis_porazek(const ::testing::TestPartResultArray& wyniki) {
    std::string opis;
    for (int i = 0; i < wyniki.size(); ++i) {
        const ::testing::TestPartResult& wynik = wyniki.GetTestPartResult(i);
        if (wynik.failed()) {
            opis += std::string(wynik.file_name() != nullptr ? wynik.file_name() : "?") + ":" +
                    std::to_string(wynik.line_number()) + ": " + wynik.message() + "\n";
        }
    }
    return opis;
}

}  // namespace proces

bool Zostan_zwyklym_uzytkownikiem() {
    if (geteuid() != 0) {
        return true;
    }
    // The groups go first, since after setuid the process no longer has the right to change them.
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}
