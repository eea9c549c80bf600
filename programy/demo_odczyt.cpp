// The load-and-resave program: reads "prob1.txt", rebuilds every object and link into the five
// registers, writes the rebuilt library at once to "prob2.txt" and prints the registers.
#include "programy/Skrypt_odczytu.h"
#include "programy/Sygnaly.h"

int main() {
    Ignoruj_sygnaly_zapisu();
    return Skrypt_odczytu();
}
