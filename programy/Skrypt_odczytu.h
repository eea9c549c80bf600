// The whole run of the load-and-resave program, from the cleared screen to the final key wait:
// the load of "prob1.txt" from the current folder into the five registers, the save of what was
// loaded to "prob2.txt", the printout of the registers and their clearing. Failures and a
// partial load are reported on standard error (programy/Komunikaty.h). It runs once per
// program run: it expects empty registers and the class map's hook as at the start.
//
// A program that does more with the loaded library before it ends hands the run a step of its
// own, which runs on the loaded library between the resave and the printout.
#pragma once

class Tablica_obiektow;

// The program's name in its messages.
inline constexpr const char* DEMO_ODCZYT = "demo_odczyt";

// A step on the library as loaded and resaved: it is given the table of the load and 1 when the
// file was loaded (0 when not, the registers then being empty). Nothing uses the table after the
// step, so the step may change the registers and destroy what they hold; the printout and the
// clearing that follow it take the registers as the step leaves them.
using Krok_po_odczycie = void (*)(Tablica_obiektow& tablica, int wczytany);

// Runs the program, with `krok` (none for demo_odczyt) after the resave. The program's exit
// status: 0 when the whole file was loaded (nothing left out, no link mended) and the save
// succeeded, 1 otherwise.
int Skrypt_odczytu(Krok_po_odczycie krok = nullptr);
