// The load-and-resave program: reads "prob1.txt", rebuilds every object and link into the five
// registers, writes the rebuilt library at once to "prob2.txt" and prints the registers.
#include <ios>

#include "programy/Skrypt_odczytu.h"
#include "programy/Sygnaly.h"

int main() {
    Ignoruj_sygnaly_zapisu();
    // Nothing writes through C's stdio: std::cout keeps a buffer of its own, still flushed at
    // every end of line.
    std::ios_base::sync_with_stdio(false);
    return Skrypt_odczytu();
}
