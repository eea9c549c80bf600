// The whole run of the load-and-resave program, from the cleared screen to the final key wait:
// the load of "prob1.txt" from the current folder into the five registers, the save of what was
// loaded to "prob2.txt", the printout of the registers and their clearing. Failures and a
// partial load are reported on standard error (programy/Komunikaty.h). It runs once per
// program run: it expects empty registers and the class map's hook as at the start.
//
// Its pieces serve a program that does more with the loaded library before it ends.
#pragma once

class Tablica_obiektow;

// The program's name in its messages.
inline constexpr const char* DEMO_ODCZYT = "demo_odczyt";

// The program's exit status: 0 when the load and the save succeeded, 1 otherwise.
int Skrypt_odczytu();
// Gives the table the program's class map and loads "prob1.txt" into the registers through it,
// reporting as the program does; 1 when the file was loaded.
int Wczytaj_biblioteke(Tablica_obiektow& tablica);
// Prints the five registers, each under its heading.
void Drukuj_rejestry();
