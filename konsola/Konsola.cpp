#include "konsola/Konsola.h"

#include <cerrno>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace konsola {
namespace {

// Reads one byte, retrying when a signal interrupts the read; end of input or an error ends the wait.
void Czytaj_bajt() {
    char znak = 0;
    while (read(STDIN_FILENO, &znak, 1) < 0 && errno == EINTR) {
    }
}

void Czekaj_na_terminalu() {
    termios dawne{};
    if (tcgetattr(STDIN_FILENO, &dawne) != 0) {
        Czytaj_bajt();
        return;
    }
    termios surowe = dawne;
    surowe.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    surowe.c_cc[VMIN] = 1;
    surowe.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
    Czytaj_bajt();
    tcsetattr(STDIN_FILENO, TCSANOW, &dawne);
}

void Czekaj_domyslnie() {
    if (isatty(STDIN_FILENO)) {
        Czekaj_na_terminalu();
    } else {
        Czytaj_bajt();
    }
}

Czekanie biezace_czekanie = Czekaj_domyslnie;

}  // namespace

void Wyczysc_ekran() {
    if (isatty(STDOUT_FILENO)) {
        std::cout << "\033[H\033[2J" << std::flush;
    }
}

void Czekaj_na_klawisz() {
    std::cout.flush();
    biezace_czekanie();
}

Czekanie Nadaj_czekanie(Czekanie czekanie) {
    Czekanie poprzednie = biezace_czekanie;
    biezace_czekanie = czekanie != nullptr ? czekanie : Czekaj_domyslnie;
    return poprzednie;
}

}  // namespace konsola
