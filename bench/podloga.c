/* The C floor of the whole-process comparison: a program that does only what one of the two
 * programs does that can be observed, with plain system calls. It replays the steps recorded
 * from the program (wzorzec.h, made by wzorzec.py): the same bytes to the console and to the
 * output file, in the same writes, the same one-byte key reads from standard input, the same
 * durable save (a temporary file beside the output file with the same permissions, fdatasync,
 * the rename over the output file, the flush of the folder) and, for the load-and-resave program, the input file read
 * first. */
#include <fcntl.h>
#include <unistd.h>

struct krok {
    char rodzaj;
    unsigned dlugosc;
};

#include "wzorzec.h"
#include "podloga_trwalosc.h"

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
    int wy = -1;
    unsigned i;
    for (i = 0; i < WZORZEC_KROKOW; ++i) {
        const unsigned n = wzorzec_kroki[i].dlugosc;
        switch (wzorzec_kroki[i].rodzaj) {
            case 'E':
                if (!Pisz(1, konsola, n)) {
                    return 1;
                }
                konsola += n;
                break;
            case 'P':
                if (!Pisz(wy, plik, n)) {
                    return 1;
                }
                plik += n;
                break;
            case 'K': {
                char znak;
                if (read(0, &znak, 1) < 0) {
                    return 1;
                }
                break;
            }
            case 'O':
                wy = Otworz_plik_wy();
                if (wy < 0) {
                    return 1;
                }
                break;
            case 'Z':
                if (close(wy) != 0) {
                    return 1;
                }
                wy = -1;
                break;
#ifdef WZORZEC_PLIK_WE
            case 'W': {
                static char bufor[65536];
                const int we = open(WZORZEC_PLIK_WE, O_RDONLY);
                if (we >= 0) {
                    while (read(we, bufor, sizeof bufor) > 0) {
                    }
                    close(we);
                }
                break;
            }
#endif
            default:
                if (!Krok_trwalosci(wzorzec_kroki[i].rodzaj, n, wy)) {
                    return 1;
                }
                break;
        }
    }
    return 0;
}
