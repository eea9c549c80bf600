// The load-and-resave program: reads "prob1.txt", rebuilds every object and link into the five
// registers, writes the rebuilt library at once to "prob2.txt" and prints the registers.
#include "programy/Argumenty.h"
#include "programy/Skrypt_odczytu.h"

namespace {

const Opis_programu PROGRAM{"demo_odczyt",
                            "Loads the library that demo_zapis saved to prob1.txt in the current folder,\n"
                            "with every object and link, saves it again at once to prob2.txt and prints its\n"
                            "five registers, waiting for a key after every element.\n"
                            "Exit status: 0 when the whole library was loaded and saved, 1 when the load\n"
                            "or the save failed or the load had to leave something out or mend a link,\n"
                            "2 for an argument other than --help or --version.\n"};

}  // namespace

int main(int argc, char** argv) {
    return Uruchom_program(argc, argv, PROGRAM, [] { return Skrypt_odczytu(); });
}
