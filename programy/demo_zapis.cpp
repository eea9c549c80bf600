// The build-and-save program: builds the library through a fixed script, prints it as it goes and
// saves it to "prob1.txt".
#include "programy/Skrypt_zapisu.h"
#include "programy/Sygnaly.h"

int main() {
    Ignoruj_sygnaly_zapisu();
    return Skrypt_zapisu();
}
