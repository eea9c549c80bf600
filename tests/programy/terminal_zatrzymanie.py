"""Stops a program during its first key wait and continues it, as a shell's job control does.

Usage: terminal_zatrzymanie.py PROGRAM

The driver acts as an interactive shell: it leads a session of its own on a fresh
pseudo-terminal, ignores the stop signals itself, and runs the program in a process group of its
own in the foreground. For each way of stopping it (Ctrl-Z typed, SIGTSTP sent, SIGSTOP sent) the
program runs anew in the current folder, and once it waits for a key (its output has settled and
the terminal no longer echoes):

  - it is stopped; the shell takes the terminal back, and the terminal must be in the mode it had
    before the program started (echo and line mode on), unless the stop was SIGSTOP, which no
    program can see; the shell then puts its own mode back, as a shell does;
  - fg: the shell gives the terminal back to the program's group and continues it (SIGCONT); the
    program must turn echo and line mode off again;
  - a key: the program must take it at once, without echo, and go on to its next key wait;
  - SIGTERM ends it, by that signal, and the terminal has the mode from before.
"""

import fcntl
import os
import pty
import resource
import signal
import sys
import termios
import time
import traceback

from terminal_klawisze import Blad, KLAWISZ, LIMIT_KROKU, czekaj, czytaj, echo_wylaczone, uruchom_skrypt, zakonczony
from terminal_sygnaly import czekaj_na_klawisz, sprzatnij, status_konca

PRZYPADKI = [
    ("Ctrl-Z", signal.SIGTSTP, b"\x1a"),
    ("SIGTSTP", signal.SIGTSTP, None),
    ("SIGSTOP", signal.SIGSTOP, None),
]
STOPY = (signal.SIGTSTP, signal.SIGTTIN, signal.SIGTTOU)


def uruchom(program, podrzedny, glowny):
    """The program in a process group of its own, in the foreground of the terminal."""
    pid = os.fork()
    if pid == 0:
        try:
            os.setpgid(0, 0)
            os.tcsetpgrp(podrzedny, os.getpid())  # SIGTTOU is still ignored, as the shell's
            for s in STOPY + (signal.SIGHUP,):
                signal.signal(s, signal.SIG_DFL)
            for fd in (0, 1, 2):
                os.dup2(podrzedny, fd)
            os.close(podrzedny)
            os.close(glowny)
            os.execv(program, [program])
        finally:
            os._exit(127)
    try:
        os.setpgid(pid, pid)
        os.tcsetpgrp(podrzedny, pid)
    except OSError:  # the child has done it already, or has gone on to exec
        pass
    return pid


def zatrzymany(pid, glowny):
    """Waits until the program has stopped; raises when it ends or goes on running."""
    koniec = time.monotonic() + LIMIT_KROKU
    while time.monotonic() < koniec:
        p, status = os.waitpid(pid, os.WNOHANG | os.WUNTRACED)
        if p == pid:
            if os.WIFSTOPPED(status):
                return
            raise Blad("the program ended with status %d instead of stopping" % status)
        czytaj(glowny, bytearray(), 0.05)
    raise Blad("the program did not stop within %s s" % LIMIT_KROKU)


def czeka_po_wznowieniu(pid, glowny, podrzedny):
    """After the continuation: the terminal must stop echoing again while the program runs."""
    koniec = time.monotonic() + LIMIT_KROKU
    while time.monotonic() < koniec:
        czytaj(glowny, bytearray(), 0.05)
        if zakonczony(pid) is not None:
            raise Blad("the program ended after it was continued")
        if echo_wylaczone(podrzedny) and not termios.tcgetattr(podrzedny)[3] & termios.ICANON:
            return
    raise Blad("after fg the terminal still echoes or is in line mode: the wait lost its mode")


def przypadek(program, opis, sygnal, klawisz):
    glowny, podrzedny = pty.openpty()
    fcntl.ioctl(podrzedny, termios.TIOCSCTTY, 0)
    przed = termios.tcgetattr(podrzedny)
    pid = uruchom(program, podrzedny, glowny)
    try:
        czekaj_na_klawisz(pid, glowny)
        if klawisz is not None:
            os.write(glowny, klawisz)
        else:
            os.kill(pid, sygnal)
        zatrzymany(pid, glowny)
        os.tcsetpgrp(podrzedny, os.getpgrp())
        tryb = termios.tcgetattr(podrzedny)
        if sygnal != signal.SIGSTOP and tryb != przed:
            raise Blad("%s: stopped with the terminal's mode changed: echo %s, line mode %s" % (
                opis, bool(tryb[3] & termios.ECHO), bool(tryb[3] & termios.ICANON)))
        termios.tcsetattr(podrzedny, termios.TCSADRAIN, przed)  # the shell's own mode

        os.tcsetpgrp(podrzedny, pid)
        os.killpg(pid, signal.SIGCONT)
        czeka_po_wznowieniu(pid, glowny, podrzedny)

        wynik = bytearray()
        os.write(glowny, KLAWISZ)
        # The key must move the program on to its next wait: something printed, then a wait.
        if czekaj(glowny, pid, wynik, po_wyjsciu=True) is not None:
            raise Blad("%s: the program ended at the key after fg" % opis)
        if KLAWISZ in wynik:
            raise Blad("%s: the key after fg was echoed" % opis)

        os.kill(pid, signal.SIGTERM)
        status = status_konca(pid, glowny)
        pid = None
        if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != signal.SIGTERM:
            raise Blad("%s: the program ended with status %d, not by SIGTERM" % (opis, status))
        if termios.tcgetattr(podrzedny) != przed:
            raise Blad("%s: the terminal's mode changed after the program ended" % opis)
    finally:
        sprzatnij(pid, glowny, podrzedny)
    print("%s: %sthe wait's own mode after fg, one key taken" % (
        opis, "" if sygnal == signal.SIGSTOP else "the terminal's mode given back while stopped, "))


def powloka(program, opis, sygnal, klawisz):
    """One case, run by a shell of its own in a process of its own: a new session, the stop
    signals ignored, and SIGHUP too, which the end of its terminal sends it."""
    sys.stdout.flush()
    pid = os.fork()
    if pid == 0:
        kod = 1
        try:
            os.setsid()
            for s in STOPY + (signal.SIGHUP,):
                signal.signal(s, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
            przypadek(program, opis, sygnal, klawisz)
            kod = 0
        except Blad as e:
            print("FAIL:", e, file=sys.stderr)
        except BaseException:  # anything else fails the test with its trace
            traceback.print_exc()
        finally:
            sys.stdout.flush()
            sys.stderr.flush()
            os._exit(kod)
    _, status = os.waitpid(pid, 0)
    if not os.WIFEXITED(status):
        raise Blad("%s: the shell's process ended with status %d" % (opis, status))
    return os.WEXITSTATUS(status)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    wynik = 0
    for opis, sygnal, klawisz in PRZYPADKI:
        wynik = powloka(sys.argv[1], opis, sygnal, klawisz) or wynik
    return wynik


if __name__ == "__main__":
    uruchom_skrypt(main)
