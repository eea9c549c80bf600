// The stream floor of the whole-process comparison: the same observable steps as the C floor
// (podloga.c), done through the standard streams that the programs use. Every flushed piece of
// console output is one insertion into std::cout ended by std::endl, every piece of the output
// file one insertion into a std::ofstream ended by std::endl, the input file is read whole
// through a std::ifstream, and a key is one byte read from standard input; the terminal tests and
// ignored signals are the program's own calls (podloga_wywolania.h), and so is every other call of
// its save (podloga_trwalosc.h): a stream gives no descriptor to look at, flush to the disk or
// rename, so the floor opens the temporary file as the program does and the std::ofstream opens
// it once more by its name for the writes. What the streams make of their own is theirs: the
// look at standard output that sizes its buffer, that second open and its close, a piece of 1024
// bytes or more written with its end of line in two calls (writev and write), and the
// std::ifstream's own open and reads of the input (no look at its size, one read more that finds
// its end).
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "wzorzec.h"

/* The floor's own steps, which read the recorded ones above. */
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
    int pisany = -1;  // the program's descriptor of the file that `wy` writes
    for (const krok& k : wzorzec_kroki) {
        switch (k.rodzaj) {
            case 'E':
                Pisz(std::cout, konsola, k.n);
                konsola += k.n;
                break;
            case 'P':
                if (pisany != k.fd) {
                    wy.close();
                    wy.open(Nazwa(podloga_nazwy[k.fd]));
                    pisany = k.fd;
                }
                Pisz(wy, plik, k.n);
                plik += k.n;
                break;
            case 'K': {
                char znak = 0;
                if (read(STDIN_FILENO, &znak, 1) < 0) {
                    return 1;
                }
                break;
            }
#ifdef WZORZEC_PLIK_WE
            case 'W': {
                std::ifstream we(WZORZEC_PLIK_WE);
                const std::string tekst{std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
                static_cast<void>(tekst);
                break;
            }
#endif
            default:
                // What the stream holds reaches the file before the flush to the disk, and the
                // stream is closed before the descriptor it writes through.
                if (k.fd == pisany && (k.rodzaj == 'S' || k.rodzaj == 'Z')) {
                    wy.flush();
                    if (k.rodzaj == 'Z') {
                        wy.close();
                        pisany = -1;
                    }
                    if (wy.fail()) {
                        return 1;
                    }
                }
                if (!Krok_wywolania(k.rodzaj, k.n) || !Krok_trwalosci(&k)) {
                    return 1;
                }
                break;
        }
    }
    return 0;
}
