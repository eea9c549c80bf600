/*
 * Installs one zeroed action, with the ignore handler and an empty mask, for both signals in turn.
 */
#include "programy/Sygnaly.h"

#include <signal.h>

#include <initializer_list>

void Ignoruj_sygnaly_zapisu() {
    struct sigaction ignorowanie {};
    ignorowanie.sa_handler = SIG_IGN;
    sigemptyset(&ignorowanie.sa_mask);
    for (const int sygnal : {SIGPIPE, SIGXFSZ}) {
        sigaction(sygnal, &ignorowanie, nullptr);
    }
}
