// The build-and-save program: builds the library through a fixed script, prints it as it goes and
// saves it to "prob1.txt".
#include <ios>

#include "programy/Skrypt_zapisu.h"
#include "programy/Sygnaly.h"

int main() {
    Ignoruj_sygnaly_zapisu();
    // Nothing writes through C's stdio: std::cout keeps a buffer of its own, still flushed at
    // every end of line.
    std::ios_base::sync_with_stdio(false);
    return Skrypt_zapisu();
}
