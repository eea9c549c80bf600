/* The save of the two floors (podloga.c, podloga_strumienie.cpp): every system call of the
 * program's save besides its writes, replayed in its order with the same arguments: the signals
 * held while it saves, the opens of the file, its folder and the temporary file beside it (with
 * the program's flags and modes, from the same folders), the looks at them (fstat, fstatat
 * without following a link), the random bytes of the temporary file's name, the permissions,
 * the length of the list of extended attributes, the flushes of the file and of the folder, the
 * rename over the output file and the closes. The program's descriptors are the recorded ones;
 * a floor maps each to its own (a stream floor's streams hold descriptors of their own besides).
 * As recorded, the save replaces an output file that is there: where there is none, a floor
 * fails at its first open of it, with status 1. C and C++ alike; included after wzorzec.h. */
#ifndef PODLOGA_TRWALOSC_H
#define PODLOGA_TRWALOSC_H

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

/* The temporary file beside the output file; its last six letters come from a 'G' step. */
static char podloga_tymczasowa[] = WZORZEC_PLIK_WY ".XXXXXX";
/* For each descriptor of the program (by its number there, below 64 as wzorzec.py checks): the
 * floor's own, and the name it was opened by. */
static int podloga_deskryptory[64];
static char podloga_nazwy[64];
/* The signal mask before the save held its signals. */
static sigset_t podloga_maska;

/* The floor's descriptor for the program's descriptor fd (AT_FDCWD stays itself), or -1. */
static int Deskryptor(int fd) {
    if (fd == AT_FDCWD) {
        return AT_FDCWD;
    }
    return fd >= 0 ? podloga_deskryptory[fd] : -1;
}

/* The name a step takes: 'w' the output file, 't' the temporary file, '.' the folder, else none. */
static const char* Nazwa(char nazwa) {
    switch (nazwa) {
        case 'w':
            return WZORZEC_PLIK_WY;
        case 't':
            return podloga_tymczasowa;
        case '.':
            return ".";
        default:
            return "";
    }
}

/* Opens as the step says and maps the program's descriptor (k->drugi) to the floor's. */
static int Otworz(const struct krok* k) {
    const int fd = openat(Deskryptor(k->fd), Nazwa(k->nazwa), (int)k->n, (mode_t)k->tryb);
    if (fd < 0) {
        return 0;
    }
    podloga_deskryptory[k->drugi] = fd;
    podloga_nazwy[k->drugi] = k->nazwa;
    return 1;
}

/* The temporary file's name: k->n random bytes, each a letter or a digit of its suffix. */
static int Losuj_nazwe(const struct krok* k) {
    static const char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char losowe[6] = {0};
    char* const przyrostek = podloga_tymczasowa + sizeof podloga_tymczasowa - 1 - sizeof losowe;
    unsigned i;
    if (k->n > sizeof losowe || getrandom(losowe, k->n, k->tryb) < 0) {
        return 0;
    }
    for (i = 0; i < sizeof losowe; ++i) {
        przyrostek[i] = znaki[losowe[i] % (sizeof znaki - 1)];
    }
    return 1;
}

/* Holds the signals that end a program (SIG_BLOCK), or gives the mask before back (SIG_SETMASK). */
static int Wstrzymaj(unsigned jak) {
    sigset_t sygnaly;
    if (jak != SIG_BLOCK) {
        return sigprocmask(SIG_SETMASK, &podloga_maska, NULL) == 0;
    }
    sigemptyset(&sygnaly);
    sigaddset(&sygnaly, SIGINT);
    sigaddset(&sygnaly, SIGQUIT);
    sigaddset(&sygnaly, SIGTERM);
    sigaddset(&sygnaly, SIGHUP);
    return sigprocmask(SIG_BLOCK, &sygnaly, &podloga_maska) == 0;
}

/* One step of the save: 'H' the signals held or let go, 'O' an open, 'F' a look at a file (at its
 * descriptor, or at a name in a folder without following a link), 'G' the temporary file's name,
 * 'M' permissions, 'X' the length of the list of extended attributes, 'S' fdatasync (n 0) or
 * fsync (n 1) of a file, 'D' fsync of a folder, 'R' the rename of the temporary file over the
 * output file (renameat, or rename for n 1), 'Z' a close. 0 when the step failed, 1 otherwise
 * (also for another step). */
static int Krok_trwalosci(const struct krok* k) {
    const int fd = Deskryptor(k->fd);
    struct stat opis;
    switch (k->rodzaj) {
        case 'H':
            return Wstrzymaj(k->n);
        case 'O':
            return Otworz(k);
        case 'F':
            return fstatat(fd, Nazwa(k->nazwa), &opis, k->nazwa != 0 ? AT_SYMLINK_NOFOLLOW : AT_EMPTY_PATH) == 0;
        case 'G':
            return Losuj_nazwe(k);
        case 'M':
            return fchmod(fd, (mode_t)k->n) == 0;
        case 'X':
            return flistxattr(fd, NULL, 0) >= 0;
        case 'S':
            return (k->n != 0 ? fsync(fd) : fdatasync(fd)) == 0;
        case 'D':
            return fsync(fd) == 0;
        case 'R':
            if (k->n != 0) {
                return rename(podloga_tymczasowa, WZORZEC_PLIK_WY) == 0;
            }
            return renameat(fd, podloga_tymczasowa, Deskryptor(k->drugi), WZORZEC_PLIK_WY) == 0;
        case 'Z':
            return close(fd) == 0;
        default:
            return 1;
    }
}

#endif
