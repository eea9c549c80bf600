// Standard descriptors and files read through descriptors, for tests of what a program writes
// and reads below its streams: another file on a standard descriptor for the length of a scope
// (every output stream is flushed on both sides, so no buffer crosses the switch), a time limit
// that ends a test which would otherwise hang on a read, and reading a descriptor to its end.
#pragma once

#include <unistd.h>

#include <iostream>
#include <string>

#include "konsola/Strumienie_konsoli.h"

// Writes what the console's two streams and the test's own standard streams hold, so that none of
// it is written after a descriptor changes, or twice after a fork.
inline void Oproznij_strumienie() {
    konsola::Wyjscie().flush();
    konsola::Bledy().flush();
    std::cout.flush();
    std::cerr.flush();
}

// Puts another file on a standard descriptor for the length of a scope.
class Przekierowanie {
public:
    // From now on descriptor `cel` refers to what `zrodlo` refers to.
    Przekierowanie(int cel_, int zrodlo) : cel(cel_), zapas(dup(cel_)) {
        Oproznij_strumienie();
        dup2(zrodlo, cel);
    }
    ~Przekierowanie() {
        Oproznij_strumienie();
        dup2(zapas, cel);
        close(zapas);
    }
    Przekierowanie(const Przekierowanie&) = delete;
    Przekierowanie& operator=(const Przekierowanie&) = delete;

    // Whether the descriptor could be saved, and so will be given back.
    bool Udane() const { return zapas >= 0; }

private:
    int cel;
    int zapas;
};

// SIGALRM ends the test process if the scope is not left within the limit.
class Limit_czasu {
public:
    explicit Limit_czasu(unsigned sekundy) { alarm(sekundy); }
    ~Limit_czasu() { alarm(0); }
    Limit_czasu(const Limit_czasu&) = delete;
    Limit_czasu& operator=(const Limit_czasu&) = delete;
};

// Everything that can be read from fd until the end of input (or a read error); fd stays open.
inline std::string Czytaj_do_konca(int fd) {
    std::string wynik;
    char bufor[64];
    ssize_t n = 0;
    while ((n = read(fd, bufor, sizeof bufor)) > 0) {
        wynik.append(bufor, static_cast<std::size_t>(n));
    }
    return wynik;
}

// The whole content of a regular file, read from its start.
inline std::string Zawartosc_pliku(int fd) {
    lseek(fd, 0, SEEK_SET);
    return Czytaj_do_konca(fd);
}
