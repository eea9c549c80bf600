#include "programy/Argumenty.h"

#include <cstring>
#include <ostream>

#include "konsola/Strumienie_konsoli.h"
#include "programy/Sygnaly.h"

namespace {

void Wypisz_uzycie(std::ostream& wy, const Opis_programu& program) {
    wy << "usage: " << program.nazwa << " [--help | --version]" << std::endl;
}

// 0 when standard output took everything printed and flushed, 1 when a write failed (a full
// disk, a closed reader), so that the text asked for is never reported as given when it was lost.
int Wypisane() { return konsola::Wyjscie().good() ? 0 : 1; }

}  // namespace

int Obsluz_argumenty(int argc, const char* const* argv, const Opis_programu& program) {
    if (argc <= 1) {
        return -1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        Wypisz_uzycie(konsola::Wyjscie(), program);
        konsola::Wyjscie() << program.opis << std::flush;
        return Wypisane();
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        konsola::Wyjscie() << program.nazwa << ' ' << DEMO_WERSJA << std::endl;
        return Wypisane();
    }
    Wypisz_uzycie(konsola::Bledy(), program);
    return 2;
}

int Uruchom_program(int argc, const char* const* argv, const Opis_programu& program, int (*skrypt)()) {
    const int koniec = Obsluz_argumenty(argc, argv, program);
    if (koniec >= 0) {
        return koniec;
    }
    Ignoruj_sygnaly_zapisu();
    return skrypt();
}
