"""Ends a program with a signal during its first key wait on a pseudo-terminal.

Usage: terminal_sygnaly.py PROGRAM

For each of SIGINT (typed as Ctrl-C), SIGQUIT (typed as Ctrl-\\), SIGTERM and SIGHUP (sent to the
program) the program runs anew on a fresh pseudo-terminal, which is its controlling terminal, in
the current folder. Once it waits for a key (its output has settled and the terminal no longer
echoes) the signal is given; the program must then end by that signal, and the terminal must be
in exactly the mode it had before the program started (echo and line mode back).
"""

import fcntl
import os
import pty
import resource
import signal
import sys
import termios
import time

from terminal_klawisze import Blad, LIMIT_KROKU, czekaj, czytaj, uruchom_skrypt, zakonczony

PRZYPADKI = [
    ("Ctrl-C", signal.SIGINT, b"\x03"),
    ("Ctrl-\\", signal.SIGQUIT, b"\x1c"),
    ("SIGTERM", signal.SIGTERM, None),
    ("SIGHUP", signal.SIGHUP, None),
]


def uruchom(program, podrzedny, glowny):
    pid = os.fork()
    if pid == 0:
        try:
            os.setsid()
            fcntl.ioctl(podrzedny, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(podrzedny, fd)
            os.close(podrzedny)
            os.close(glowny)
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))  # SIGQUIT leaves no core file
            os.execv(program, [program])
        finally:
            os._exit(127)
    return pid


def czekaj_na_klawisz(pid, glowny):
    """Reads the output until the program waits for a key."""
    if czekaj(glowny, pid, bytearray()) is not None:
        raise Blad("the program ended before its first key wait")


def status_konca(pid, glowny):
    """The program's exit status; its output is read meanwhile, so that it never blocks on it."""
    koniec = time.monotonic() + LIMIT_KROKU
    while time.monotonic() < koniec:
        status = zakonczony(pid)
        if status is not None:
            return status
        czytaj(glowny, bytearray(), 0.05)
    raise Blad("the program did not end within %s s of the signal" % LIMIT_KROKU)


def sprzatnij(pid, glowny, podrzedny):
    """Ends a program still running (pid None when it was collected) and closes the terminal."""
    try:
        if pid is not None and zakonczony(pid) is None:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
    except ChildProcessError:  # already collected
        pass
    os.close(glowny)
    os.close(podrzedny)


def przypadek(program, opis, sygnal, klawisz):
    glowny, podrzedny = pty.openpty()
    przed = termios.tcgetattr(podrzedny)
    if not przed[3] & termios.ECHO or not przed[3] & termios.ICANON:
        raise Blad("a new pseudo-terminal does not echo or has no line mode")
    pid = uruchom(program, podrzedny, glowny)
    try:
        czekaj_na_klawisz(pid, glowny)
        if klawisz is not None:
            os.write(glowny, klawisz)
        else:
            os.kill(pid, sygnal)
        status = status_konca(pid, glowny)
        pid = None
        if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != sygnal:
            raise Blad("%s: the program ended with status %d, not by signal %d" % (opis, status, sygnal))
        po = termios.tcgetattr(podrzedny)
        if po != przed:
            raise Blad("%s: the terminal's mode changed: echo %s, line mode %s" % (
                opis, bool(po[3] & termios.ECHO), bool(po[3] & termios.ICANON)))
    finally:
        sprzatnij(pid, glowny, podrzedny)
    print("%s: ended by signal %d, terminal mode as before" % (opis, sygnal))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for opis, sygnal, klawisz in PRZYPADKI:
        przypadek(sys.argv[1], opis, sygnal, klawisz)
    return 0


if __name__ == "__main__":
    uruchom_skrypt(main)
