// The load-and-resave program: reads "prob1.txt", rebuilds every object and link into the five
// registers, writes the rebuilt library at once to "prob2.txt" and prints the registers.
#include "konsola/Bufor_konsoli.h"
#include "programy/Skrypt_odczytu.h"
#include "programy/Sygnaly.h"

int main() {
    Ignoruj_sygnaly_zapisu();
    // std::cout prints through the console layer's own buffer, still flushed at every end of line.
    const konsola::Wyjscie_konsoli wyjscie;
    return Skrypt_odczytu();
}
