// The build-and-save program: builds the library through a fixed script, prints it as it goes and
// saves it to "prob1.txt".
#include "programy/Argumenty.h"
#include "programy/Skrypt_zapisu.h"

namespace {

const Opis_programu PROGRAM{"demo_zapis",
                            "Builds a small library of titles, their copies, clients, loans and reservations\n"
                            "through a fixed script, prints its five registers as it goes, waiting for a key\n"
                            "after every element, and saves the whole library to prob1.txt in the current\n"
                            "folder.\n"
                            "Exit status: 0 when the library was saved, 1 when the save failed, 2 for an\n"
                            "argument other than --help or --version.\n"};

}  // namespace

int main(int argc, char** argv) { return Uruchom_program(argc, argv, PROGRAM, Skrypt_zapisu); }
