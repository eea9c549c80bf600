/* The durable save of the two floors (podloga.c, podloga_strumienie.cpp): the file the writes
 * go to (the temporary file beside the output file when the program writes through one) and the
 * steps besides the writes that the program takes, replayed with the same system calls in both
 * floors, as a stream has no way to give a file's permissions, flush it to the disk or rename
 * it. C and C++ alike; included after wzorzec.h. */
#ifndef PODLOGA_TRWALOSC_H
#define PODLOGA_TRWALOSC_H

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef WZORZEC_PRZEZ_TYMCZASOWY
static char podloga_plik_wy[] = WZORZEC_PLIK_WY ".XXXXXX";
#else
static char podloga_plik_wy[] = WZORZEC_PLIK_WY;
#endif

/* Opens podloga_plik_wy for the writes; its descriptor, or -1. */
static int Otworz_plik_wy(void) {
#ifdef WZORZEC_PRZEZ_TYMCZASOWY
    return mkstemp(podloga_plik_wy);
#else
    return open(podloga_plik_wy, O_WRONLY | O_CREAT | O_TRUNC, 0666);
#endif
}

/* One step of the save on the descriptor `wy` of the open file: 'M' its permissions (n),
 * 'S' its fdatasync (n 0) or fsync (n 1), 'R' the rename over the output file, 'D' the flush
 * of the working folder. 0 when the step failed, 1 otherwise (also for another step). */
static int Krok_trwalosci(char rodzaj, unsigned n, int wy) {
    switch (rodzaj) {
        case 'M':
            return fchmod(wy, (mode_t)n) == 0;
        case 'S':
            return (n != 0 ? fsync(wy) : fdatasync(wy)) == 0;
        case 'R':
            return rename(podloga_plik_wy, WZORZEC_PLIK_WY) == 0;
        case 'D': {
            const int folder = open(".", O_RDONLY | O_DIRECTORY);
            int wynik;
            if (folder < 0) {
                return 0;
            }
            wynik = fsync(folder) == 0;
            return close(folder) == 0 && wynik;
        }
        default:
            return 1;
    }
}

#endif
