// Runs a piece of a test in a child process of its own, so that every run starts from the
// program's state at the fork: the registers, the id counter and the creation hook's counters
// are then those of a program that has done nothing yet. The child's standard output goes to
// /dev/null (the programs print a lot), its error output stays, so sanitizer reports are seen.
// The task returns a text for the parent: by convention empty when all is well, else a
// description of what went wrong.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

struct Wynik_dziecka {
    bool zakonczony;   // the child returned from the task and exited normally
    std::string opis;  // what the task returned, or how the child ended
    bool Poprawny() const { return zakonczony && opis.empty(); }
};

// Everything that is written into the pipe until its last writer closes it; closes the descriptor.
inline std::string Czytaj_potok(int deskryptor) {
    std::string tekst;
    char bufor[4096];
    for (ssize_t n; (n = read(deskryptor, bufor, sizeof bufor)) != 0;) {
        if (n < 0) {
            break;
        }
        tekst.append(bufor, static_cast<std::size_t>(n));
    }
    close(deskryptor);
    return tekst;
}

template <class Zadanie>
Wynik_dziecka W_osobnym_procesie(Zadanie&& zadanie, unsigned limit_sekund = 60) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    int potok[2];
    if (pipe(potok) != 0) {
        return {false, "pipe failed"};
    }
    const pid_t pid = fork();
    if (pid < 0) {
        return {false, "fork failed"};
    }
    if (pid == 0) {
        close(potok[0]);
        const int pusty = open("/dev/null", O_WRONLY);
        if (pusty >= 0) {
            dup2(pusty, STDOUT_FILENO);
            close(pusty);
        }
        alarm(limit_sekund);
        const std::string opis = std::forward<Zadanie>(zadanie)();
        std::size_t zapisane = 0;
        while (zapisane < opis.size()) {
            const ssize_t n = write(potok[1], opis.data() + zapisane, opis.size() - zapisane);
            if (n <= 0) {
                break;
            }
            zapisane += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(potok[1]);
    const std::string opis = Czytaj_potok(potok[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
        return {false, "killed by signal " + std::to_string(WTERMSIG(status)) + (opis.empty() ? "" : ": " + opis)};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {false, "exit status " + std::to_string(WEXITSTATUS(status)) + (opis.empty() ? "" : ": " + opis)};
    }
    return {true, opis};
}

// In a child running as root: becomes the unprivileged user nobody, for whom file permissions
// hold. False when that cannot be done.
inline bool Zostan_zwyklym_uzytkownikiem() {
    if (geteuid() != 0) {
        return true;
    }
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}
