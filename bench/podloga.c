/* The C floor of the whole-process comparison: a program that does only what one of the two
 * programs does that can be observed, with plain system calls. It replays the steps recorded
 * from the program (wzorzec.h, made by wzorzec.py): the same bytes to the console and to the
 * output file, in the same writes, the same one-byte key reads from standard input and the
 * same terminal tests and ignored signals, every system call of the save in the same order
 * (podloga_trwalosc.h) and, for the load-and-resave program, the input file read first. */
#define _GNU_SOURCE /* AT_EMPTY_PATH, for a look at an open descriptor as fstat makes it */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "wzorzec.h"

/* The floor's own steps, which read the recorded ones above. */
#include "podloga_trwalosc.h"
#include "podloga_wywolania.h"

/* Writes the whole of n bytes; 0 when the write failed. */
static int Pisz(int deskryptor, const char* dane, unsigned n) {
    while (n > 0) {
        const ssize_t zapisane = write(deskryptor, dane, n);
        if (zapisane <= 0) {
            return 0;
        }
        dane += zapisane;
        n -= (unsigned)zapisane;
    }
    return 1;
}

int main(void) {
    const char* konsola = wzorzec_konsola;
    const char* plik = wzorzec_plik;
    unsigned i;
    for (i = 0; i < WZORZEC_KROKOW; ++i) {
        const struct krok* const k = &wzorzec_kroki[i];
        switch (k->rodzaj) {
            case 'E':
                if (!Pisz(1, konsola, k->n)) {
                    return 1;
                }
                konsola += k->n;
                break;
            case 'P':
                if (!Pisz(Deskryptor(k->fd), plik, k->n)) {
                    return 1;
                }
                plik += k->n;
                break;
            case 'K': {
                char znak;
                if (read(0, &znak, 1) < 0) {
                    return 1;
                }
                break;
            }
#ifdef WZORZEC_PLIK_WE
            case 'W': {
                /* As the program reads it: opened without waiting, its size taken from the open
                 * descriptor, then read whole in reads of what is left. */
                static char bufor[1 << 20];
                struct stat opis;
                const int we = open(WZORZEC_PLIK_WE, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
                if (we >= 0) {
                    if (fstat(we, &opis) == 0 && opis.st_size <= (off_t)sizeof bufor) {
                        size_t przeczytane = 0;
                        while (przeczytane < (size_t)opis.st_size) {
                            const ssize_t n = read(we, bufor + przeczytane, (size_t)opis.st_size - przeczytane);
                            if (n <= 0) {
                                break;
                            }
                            przeczytane += (size_t)n;
                        }
                    }
                    close(we);
                }
                break;
            }
#endif
            default:
                if (!Krok_wywolania(k->rodzaj, k->n) || !Krok_trwalosci(k)) {
                    return 1;
                }
                break;
        }
    }
    return 0;
}
