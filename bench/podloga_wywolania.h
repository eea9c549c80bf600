/* The system calls of the two floors (podloga.c, podloga_strumienie.cpp) that are neither a write
 * nor a step of the save: what the program asks of the system besides its output, replayed with
 * the same calls so that a floor does what the program does. 'T' the terminal test of descriptor
 * n (isatty: ioctl TCGETS), 'A' signal n ignored (rt_sigaction). C and C++ alike; included after
 * wzorzec.h. */
#ifndef PODLOGA_WYWOLANIA_H
#define PODLOGA_WYWOLANIA_H

#include <signal.h>
#include <string.h>
#include <unistd.h>

/* One such step; 1 when it is done or is another step, 0 when it failed. A descriptor that is
 * not a terminal is no failure: the program asks, and goes on either way. */
static int Krok_wywolania(char rodzaj, unsigned n) {
    switch (rodzaj) {
        case 'T':
            (void)isatty((int)n);
            return 1;
        case 'A': {
            struct sigaction ignorowanie;
            memset(&ignorowanie, 0, sizeof ignorowanie);
            ignorowanie.sa_handler = SIG_IGN;
            return sigaction((int)n, &ignorowanie, NULL) == 0;
        }
        default:
            return 1;
    }
}

#endif
