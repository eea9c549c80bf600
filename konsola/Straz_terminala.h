// Puts a terminal into the mode of a key wait (no echo, no line mode: a key is read as soon as it
// is pressed) for the life of the object, and gives the terminal back the mode it had before,
// both when the object ends and when SIGINT (Ctrl-C), SIGQUIT, SIGTERM or SIGHUP ends the program
// in the meantime. For each of these four signals whose action is the default one (to end the
// program), the object installs a handler that restores the terminal's mode, lets the signal's
// default action come back and raises the signal again, so that the program then ends as that
// signal ends it. A stop works the same way: SIGTSTP (Ctrl-Z) gives the terminal its mode back
// and then stops the program, and SIGCONT (the shell's fg, after any stop) sets the mode of the
// wait again, so that the wait goes on as before the stop. The handlers use only
// async-signal-safe calls. A signal that the program ignores or handles itself is left alone.
// When the object ends, the mode is restored first and then the signals' previous actions. On a
// descriptor that is not a terminal the object does nothing. Only one object may be alive at a
// time: the handlers share the one saved mode.
#pragma once

#include <termios.h>

#include <csignal>

namespace konsola {

class Straz_terminala {
public:
    // Saves the mode of the terminal on _fd, takes over the signals and sets the mode of a key
    // wait; on a descriptor that is not a terminal it does nothing.
    explicit Straz_terminala(int _fd);
    // Gives the terminal its mode back, then the signals their previous actions.
    ~Straz_terminala();
    Straz_terminala(const Straz_terminala&) = delete;
    Straz_terminala& operator=(const Straz_terminala&) = delete;

    // True when fd is a terminal, now in the mode of a key wait.
    bool Aktywna() const { return aktywna; }

    // The signals whose default action the object takes over during a wait: the four that end
    // the program, then the stop from the terminal and the continuation after a stop.
    static constexpr int SYGNALY[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT};
    static constexpr int ILE_SYGNALOW = sizeof SYGNALY / sizeof SYGNALY[0];

private:
    int fd;
    bool terminal = false;
    bool aktywna = false;
    termios dawny{};
    bool przejety[ILE_SYGNALOW] = {};
    // Read only where przejety is set, so left unset otherwise: a wait on a descriptor that is
    // not a terminal costs nothing more than the question.
    struct sigaction poprzednia[ILE_SYGNALOW];
};

}  // namespace konsola
