#include "konsola/Konsola.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <unistd.h>

#include "konsola/Straz_terminala.h"
#include "konsola/Strumienie_konsoli.h"

namespace konsola {
namespace {

// Reads one byte, retrying when a signal interrupts the read; end of input or an error ends the wait.
void Czytaj_bajt() {
    char znak = 0;
    while (read(STDIN_FILENO, &znak, 1) < 0 && errno == EINTR) {
    }
}

// On a terminal the key is read without echo, and the terminal gets its mode back however the
// wait ends (Straz_terminala); any other input gives one byte.
void Czekaj_domyslnie() {
    const Straz_terminala straz(STDIN_FILENO);
    Czytaj_bajt();
}

Czekanie biezace_czekanie = Czekaj_domyslnie;

// Whether the terminal can clear its screen: TERM names a terminal, and not "dumb", which has no
// cursor control and would show the sequence as text.
bool Terminal_czysci_ekran() {
    const char* terminal = std::getenv("TERM");
    return terminal != nullptr && terminal[0] != '\0' && std::strcmp(terminal, "dumb") != 0;
}

}  // namespace

void Wyczysc_ekran() {
    if (isatty(STDOUT_FILENO) && Terminal_czysci_ekran()) {
        Wyjscie() << "\033[H\033[2J" << std::flush;
    }
}

void Czekaj_na_klawisz() {
    Wyjscie().flush();
    biezace_czekanie();
}

void Czekaj_po_elemencie(const std::ostream& strumien) {
    if (&strumien == &Wyjscie()) {
        Czekaj_na_klawisz();
    }
}

Czekanie Nadaj_czekanie(Czekanie czekanie) {
    Czekanie poprzednie = biezace_czekanie;
    biezace_czekanie = czekanie != nullptr ? czekanie : Czekaj_domyslnie;
    return poprzednie;
}

}  // namespace konsola
