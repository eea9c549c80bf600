// The stream floor of the whole-process comparison: the same observable steps as the C floor
// (podloga.c), done through the standard streams that the programs use. Every flushed piece of
// console output is one insertion into std::cout ended by std::endl, every piece of the output
// file one insertion into a std::ofstream ended by std::endl, the input file is read whole
// through a std::ifstream, and a key is one byte read from standard input; the terminal tests and
// ignored signals are the program's own calls (podloga_wywolania.h). A stream gives no
// descriptor to flush to the disk, so a durable save opens the temporary file first with
// mkstemp, as the programs do, writes it through a std::ofstream on its name and flushes and
// renames it through that descriptor.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

struct krok {
    char rodzaj;
    unsigned dlugosc;
};

#include "wzorzec.h"
#include "podloga_trwalosc.h"
#include "podloga_wywolania.h"

namespace {

// One flushed piece: its text and the end of line that flushed it (a piece that does not end in
// a newline was flushed without one).
void Pisz(std::ostream& wy, const char* dane, unsigned n) {
    const std::string_view tekst(dane, n);
    if (!tekst.empty() && tekst.back() == '\n') {
        wy << tekst.substr(0, n - 1) << std::endl;
    } else {
        wy << tekst << std::flush;
    }
}

}  // namespace

int main() {
    const char* konsola = wzorzec_konsola;
    const char* plik = wzorzec_plik;
    std::ofstream wy;
    int deskryptor = -1;
    for (const krok& k : wzorzec_kroki) {
        switch (k.rodzaj) {
            case 'E':
                Pisz(std::cout, konsola, k.dlugosc);
                konsola += k.dlugosc;
                break;
            case 'P':
                Pisz(wy, plik, k.dlugosc);
                plik += k.dlugosc;
                break;
            case 'K': {
                char znak = 0;
                if (read(STDIN_FILENO, &znak, 1) < 0) {
                    return 1;
                }
                break;
            }
            case 'O':
                deskryptor = Otworz_plik_wy();
                if (deskryptor < 0) {
                    return 1;
                }
                wy.open(podloga_plik_wy);
                break;
            case 'Z':
                wy.close();
                if (wy.fail() || close(deskryptor) != 0) {
                    return 1;
                }
                deskryptor = -1;
                break;
#ifdef WZORZEC_PLIK_WE
            case 'W': {
                std::ifstream we(WZORZEC_PLIK_WE);
                const std::string tekst{std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
                static_cast<void>(tekst);
                break;
            }
#endif
            default:
                if (k.rodzaj == 'S') {
                    wy.flush();  // what the stream holds reaches the file before the flush to the disk
                }
                if (!Krok_wywolania(k.rodzaj, k.dlugosc) || !Krok_trwalosci(k.rodzaj, k.dlugosc, deskryptor)) {
                    return 1;
                }
                break;
        }
    }
    return 0;
}
