#include "konsola/Straz_terminala.h"

#include <unistd.h>

#include <cerrno>

namespace konsola {

namespace {

// The terminal, the mode to give back and the mode of the wait; written before any handler is
// installed and only read by the handlers. `w_czekaniu` is cleared when the wait ends, before its
// mode is given back, so that a late continuation does not set the mode of the wait again.
int fd_terminala = -1;
termios tryb_do_oddania{};
termios tryb_czekania{};
volatile std::sig_atomic_t w_czekaniu = 0;
// The handler of SIGTSTP, installed again after each stop.
struct sigaction obsluga_zatrzymania {};

}  // namespace

extern "C" {

// The default action of the signal is back already (SA_RESETHAND) and the signal is not blocked
// in here (SA_NODEFER), so raising it again ends the program as the signal does.
static void Oddaj_terminal(int sygnal) {
    tcsetattr(fd_terminala, TCSANOW, &tryb_do_oddania);
    raise(sygnal);
}

// SIGCONT: the program goes on after a stop, during which the shell had the terminal in its own
// mode; the wait needs its own again.
static void Wznow_czekanie(int) {
    const int blad = errno;
    if (w_czekaniu != 0) {
        tcsetattr(fd_terminala, TCSANOW, &tryb_czekania);
    }
    errno = blad;
}

// SIGTSTP: as Oddaj_terminal, the terminal's mode back and the signal raised again with its
// default action, which stops the program here; once it goes on, the handler is put back and
// the mode of the wait set again (also when SIGCONT is handled by the program itself).
static void Zatrzymaj(int sygnal) {
    const int blad = errno;
    tcsetattr(fd_terminala, TCSANOW, &tryb_do_oddania);
    raise(sygnal);
    if (w_czekaniu != 0) {
        sigaction(SIGTSTP, &obsluga_zatrzymania, nullptr);
        tcsetattr(fd_terminala, TCSANOW, &tryb_czekania);
    }
    errno = blad;
}
}

Straz_terminala::Straz_terminala(int _fd) : fd(_fd) {
    if (tcgetattr(fd, &dawny) != 0) {
        return;
    }
    terminal = true;
    fd_terminala = fd;
    tryb_do_oddania = dawny;
    tryb_czekania = dawny;
    tryb_czekania.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    tryb_czekania.c_cc[VMIN] = 1;
    tryb_czekania.c_cc[VTIME] = 0;
    w_czekaniu = 1;

    sigemptyset(&obsluga_zatrzymania.sa_mask);
    obsluga_zatrzymania.sa_handler = Zatrzymaj;
    obsluga_zatrzymania.sa_flags = SA_RESETHAND | SA_NODEFER;
    struct sigaction konczaca = obsluga_zatrzymania;
    konczaca.sa_handler = Oddaj_terminal;
    struct sigaction wznawiajaca {};
    sigemptyset(&wznawiajaca.sa_mask);
    wznawiajaca.sa_handler = Wznow_czekanie;
    for (int i = 0; i < ILE_SYGNALOW; ++i) {
        const int sygnal = SYGNALY[i];
        const struct sigaction& obsluga = sygnal == SIGTSTP   ? obsluga_zatrzymania
                                          : sygnal == SIGCONT ? wznawiajaca
                                                              : konczaca;
        struct sigaction obecna {};
        if (sigaction(sygnal, nullptr, &obecna) == 0 && (obecna.sa_flags & SA_SIGINFO) == 0 &&
            obecna.sa_handler == SIG_DFL) {
            przejety[i] = sigaction(sygnal, &obsluga, &poprzednia[i]) == 0;
        }
    }
    aktywna = tcsetattr(fd, TCSANOW, &tryb_czekania) == 0;
}

Straz_terminala::~Straz_terminala() {
    if (!terminal) {
        return;
    }
    w_czekaniu = 0;
    tcsetattr(fd, TCSANOW, &dawny);
    for (int i = 0; i < ILE_SYGNALOW; ++i) {
        if (przejety[i]) {
            sigaction(SYGNALY[i], &poprzednia[i], nullptr);
        }
    }
}

}  // namespace konsola
