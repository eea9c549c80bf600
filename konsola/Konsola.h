// The console layer of both programs: clearing the screen and waiting for one key.
// Clearing writes an escape sequence only when standard output is a terminal, so redirected
// output stays plain text. A key wait reads one key without echo from a terminal, one byte from
// any other input, and returns at once at the end of the input. A terminal always gets back the
// mode it had before the wait, also when Ctrl-C, SIGQUIT, SIGTERM or SIGHUP ends the program
// during the wait (the program then ends as that signal ends it: Straz_terminala). Tests replace the key wait with
// a function of their own through Nadaj_czekanie, so printing never blocks a test run.
#pragma once

namespace konsola {

using Czekanie = void (*)();

void Wyczysc_ekran();
void Czekaj_na_klawisz();

// Replaces the key wait; a null pointer restores the real one. Returns the previous function.
Czekanie Nadaj_czekanie(Czekanie czekanie);

}  // namespace konsola
