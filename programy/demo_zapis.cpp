// The build-and-save program: builds the library through a fixed script, prints it as it goes and
// saves it to "prob1.txt".
#include "konsola/Bufor_konsoli.h"
#include "programy/Skrypt_zapisu.h"
#include "programy/Sygnaly.h"

int main() {
    Ignoruj_sygnaly_zapisu();
    // std::cout prints through the console layer's own buffer, still flushed at every end of line.
    const konsola::Wyjscie_konsoli wyjscie;
    return Skrypt_zapisu();
}
