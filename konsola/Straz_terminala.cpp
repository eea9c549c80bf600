#include "konsola/Straz_terminala.h"

#include <unistd.h>

namespace konsola {

namespace {

// The terminal and the mode to give back; written before any handler is installed and only read
// by the handler.
int fd_terminala = -1;
termios tryb_do_oddania{};

}  // namespace

extern "C" {

// The default action of the signal is back already (SA_RESETHAND) and the signal is not blocked
// in here (SA_NODEFER), so raising it again ends the program as the signal does.
static void Oddaj_terminal(int sygnal) {
    tcsetattr(fd_terminala, TCSANOW, &tryb_do_oddania);
    raise(sygnal);
}
}

Straz_terminala::Straz_terminala(int _fd) : fd(_fd) {
    if (tcgetattr(fd, &dawny) != 0) {
        return;
    }
    terminal = true;
    fd_terminala = fd;
    tryb_do_oddania = dawny;

    struct sigaction obsluga {};
    obsluga.sa_handler = Oddaj_terminal;
    sigemptyset(&obsluga.sa_mask);
    obsluga.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int i = 0; i < ILE_SYGNALOW; ++i) {
        struct sigaction obecna {};
        if (sigaction(SYGNALY[i], nullptr, &obecna) == 0 && (obecna.sa_flags & SA_SIGINFO) == 0 &&
            obecna.sa_handler == SIG_DFL) {
            przejety[i] = sigaction(SYGNALY[i], &obsluga, &poprzednia[i]) == 0;
        }
    }

    termios surowy = dawny;
    surowy.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    surowy.c_cc[VMIN] = 1;
    surowy.c_cc[VTIME] = 0;
    aktywna = tcsetattr(fd, TCSANOW, &surowy) == 0;
}

Straz_terminala::~Straz_terminala() {
    if (!terminal) {
        return;
    }
    tcsetattr(fd, TCSANOW, &dawny);
    for (int i = 0; i < ILE_SYGNALOW; ++i) {
        if (przejety[i]) {
            sigaction(SYGNALY[i], &poprzednia[i], nullptr);
        }
    }
}

}  // namespace konsola
