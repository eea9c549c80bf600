"""Runs a program on a pseudo-terminal and presses its keys one at a time.

Usage: terminal_klawisze.py PROGRAM TRANSCRIPT KEYS [TERM]

Before every key the output must have settled (nothing new for a while), the terminal must no
longer echo (the program waits for a key) and the program must still be running; it must end
with exit code 0 once the last of KEYS keys has been pressed, and not before. The key pressed is a letter that the program never prints, so an echoed key would
show in the output. The program runs with TERM set to TERM (xterm when not given). Its output must begin with the
screen-clear sequence (none at all for TERM=dumb) and, with that removed and the terminal's
CR LF line ends turned back into LF, be exactly TRANSCRIPT.
"""

import os
import pty
import select
import sys
import termios
import time

KLAWISZ = b"q"
CISZA = 0.25          # seconds without output after which the output has settled
LIMIT_KROKU = 20.0    # seconds a single step may take at most
CZYSZCZENIE = b"\x1b[2J"


class Blad(Exception):
    pass


def czytaj(fd, wynik, limit):
    """Reads what is available within `limit` seconds; False once the terminal is closed."""
    gotowe, _, _ = select.select([fd], [], [], limit)
    if not gotowe:
        return True
    try:
        dane = os.read(fd, 4096)
    except OSError:  # EIO: the program has ended and the slave side is closed
        return False
    if not dane:
        return False
    wynik.extend(dane)
    return True


def zakonczony(pid):
    """The exit status of the program if it has ended, else None."""
    p, status = os.waitpid(pid, os.WNOHANG)
    return status if p == pid else None


def echo_wylaczone(fd):
    """Whether the terminal does not echo now; the master side reads the slave's settings."""
    try:
        return not termios.tcgetattr(fd)[3] & termios.ECHO
    except termios.error:
        return False


def czekaj(fd, pid, wynik, po_wyjsciu=False):
    """Reads the output until the program ends (returns its exit status) or waits for a key
    (returns None): the output has settled and the terminal no longer echoes. With po_wyjsciu,
    a wait counts only once the program has printed something since the call (after a key, when
    the terminal does not echo while the program still takes it)."""
    koniec = time.monotonic() + LIMIT_KROKU
    ostatnio = time.monotonic()
    dlugosc = poczatek = len(wynik)
    while time.monotonic() < koniec:
        otwarty = czytaj(fd, wynik, 0.05)
        if len(wynik) != dlugosc:
            dlugosc = len(wynik)
            ostatnio = time.monotonic()
        status = zakonczony(pid)
        if status is not None or not otwarty:
            # Drain what the program wrote before it ended.
            while True:
                przed = len(wynik)
                if not czytaj(fd, wynik, 0.1) or len(wynik) == przed:
                    break
            return status if status is not None else os.waitpid(pid, 0)[1]
        if (time.monotonic() - ostatnio >= CISZA and echo_wylaczone(fd)
                and (not po_wyjsciu or len(wynik) > poczatek)):
            return None
    if time.monotonic() - ostatnio >= CISZA:
        raise Blad("the output has settled but the terminal still echoes: a key would be echoed")
    raise Blad("the program neither ended nor waited for a key within %s s" % LIMIT_KROKU)


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__)
        return 2
    program, wzor_plik, ile_klawiszy = sys.argv[1], sys.argv[2], int(sys.argv[3])
    terminal = sys.argv[4] if len(sys.argv) == 5 else "xterm"
    czysci = terminal not in ("", "dumb")
    with open(wzor_plik, "rb") as f:
        wzor = f.read()
    if KLAWISZ in wzor:
        raise Blad("the key %r appears in the transcript itself" % KLAWISZ)

    pid, fd = pty.fork()
    if pid == 0:
        try:
            os.execve(program, [program], dict(os.environ, TERM=terminal))
        finally:
            os._exit(127)

    wynik = bytearray()
    wcisniete = 0
    try:
        # A key is pressed only while the program waits for one, so that an echo, if any, would
        # come from the wait itself.
        while wcisniete < ile_klawiszy:
            status = czekaj(fd, pid, wynik)
            if status is not None:
                raise Blad("the program ended after %d keys, expected %d" % (wcisniete, ile_klawiszy))
            os.write(fd, KLAWISZ)
            wcisniete += 1
        status = czekaj(fd, pid, wynik)
        if status is None:
            raise Blad("the program waits for another key after %d keys" % wcisniete)
    except Blad:
        try:
            if zakonczony(pid) is None:
                os.kill(pid, 9)
                os.waitpid(pid, 0)
        except ChildProcessError:  # already collected
            pass
        raise
    finally:
        os.close(fd)

    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        raise Blad("the program ended with status %d" % status)

    tekst = bytes(wynik)
    if KLAWISZ in tekst:
        raise Blad("a pressed key was echoed:\n%s" % tekst.decode(errors="replace"))
    if czysci and (not tekst.startswith(b"\x1b") or CZYSZCZENIE not in tekst):
        raise Blad("the output does not begin with the screen-clear sequence: %r" % tekst[:40])
    poczatek = tekst.find(CZYSZCZENIE) + len(CZYSZCZENIE) if czysci else 0
    if b"\x1b" in tekst[poczatek:]:
        raise Blad("an escape sequence after the start of the output")
    tresc = tekst[poczatek:].replace(b"\r\n", b"\n")
    if tresc != wzor:
        raise Blad("the terminal output differs from the transcript:\n%s" % tresc.decode(errors="replace"))
    print("ended after %d keys, output as in the transcript" % wcisniete)
    return 0


def uruchom_skrypt(glowna):
    """Runs a driver's main function as the script's whole work: its result is the exit status,
    and a Blad it raises is printed as the failure with status 1."""
    try:
        sys.exit(glowna())
    except Blad as e:
        print("FAIL:", e, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    uruchom_skrypt(main)
