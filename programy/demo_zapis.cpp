// The build-and-save program: builds the library through a fixed script, prints it as it goes and
// saves it to "prob1.txt".
#include "programy/Skrypt_zapisu.h"

int main() {
    Skrypt_zapisu();
    return 0;
}
