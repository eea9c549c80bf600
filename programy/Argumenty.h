// The command line of the two programs, which run without arguments: `--help` prints the usage
// and what the program does on standard output, `--version` the project's version; any other
// argument, or more than one, prints the usage line on standard error. A program that is given an
// argument does nothing else: it touches no file and waits for no key.
#pragma once

// What a program says of itself: its name, and the text of --help after the usage line (whole
// lines, each ended by '\n').
struct Opis_programu {
    const char* nazwa;
    const char* opis;
};

// The status the program ends with at once, or -1 when it has no argument and is to run: 0 after
// --help or --version (1 when standard output could not take the text), 2 after anything else.
int Obsluz_argumenty(int argc, const char* const* argv, const Opis_programu& program);
// The whole main of a program: its command line (Obsluz_argumenty), and when it is to run, the
// signal set-up (programy/Sygnaly.h) and then its script, whose status it returns.
int Uruchom_program(int argc, const char* const* argv, const Opis_programu& program, int (*skrypt)());
