// The console layer of both programs: clearing the screen and waiting for one key. Tests replace
// the key wait with a function of their own through Nadaj_czekanie, so printing never blocks a
// test run.
#pragma once

#include <iosfwd>

namespace konsola {

// A key wait: a function that returns once the user has pressed a key (or a test's stand-in).
using Czekanie = void (*)();

// Clears the screen: writes an escape sequence only when standard output is a terminal that can
// clear (TERM set, not empty and not "dumb"), so redirected output stays plain text and a dumb
// terminal shows no stray sequence.
void Wyczysc_ekran();
// Writes what the standard output stream (Wyjscie) holds, then runs the current key wait. The real
// one reads one key without echo from a terminal, one byte from any other input, and returns at
// once at the end of the input. A terminal always gets back the mode it had before the wait, also
// when Ctrl-C, SIGQUIT, SIGTERM or SIGHUP ends the program during the wait (the program then ends
// as that signal ends it: Straz_terminala) and while Ctrl-Z has stopped it; once the program goes
// on, the wait does too.
void Czekaj_na_klawisz();
// The wait after one printed element of a collection: Czekaj_na_klawisz when the element went to
// the console's standard output stream (Wyjscie), nothing for any other stream (a file, a string),
// which is printed straight through.
void Czekaj_po_elemencie(const std::ostream& strumien);

// Replaces the key wait; a null pointer restores the real one. Returns the previous function.
Czekanie Nadaj_czekanie(Czekanie czekanie);

}  // namespace konsola
