#!/usr/bin/env python3
"""Records what one of the two programs does that can be observed, for the floors of the
whole-process comparison, and writes it as a C header.

The program runs under valgrind's system call trace, in an empty folder, with standard input at
the end of the file and standard output to a file. From the trace come, in order: every write
to the console (its length: one write is one flush), every write to the output file, every
one-byte key read, the opening and closing of the output file, and the reading of the input
file. The bytes written come from the output the program left behind. The header holds those
bytes and the list of steps; a floor replays the steps and so writes the same bytes, in the same
writes, with the same key reads.

Usage: wzorzec.py --program P --plik-wy prob1.txt [--plik-we prob1.txt --przygotuj Z]
                  --folder DIR --naglowek OUT.h
  --przygotuj Z   a program run first (without the trace) that writes the input file
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

WYWOLANIE = re.compile(r"^SYSCALL\[\d+,\d+\]\((\d+)\) sys_(\w+)\s*\( ?(.*?) ?\)(?:\[\w+\])? -->")
WYNIK = re.compile(r"--> (?:\[\w+(?:-\w+)?\] )?(Success|Failure)\((0x[0-9a-fA-F]+)\)")
SCIEZKA = re.compile(r"0x[0-9a-fA-F]+\((.*)\)")


def Wywolania(slad):
    """(name, argument list, result or None) for every completed system call of the trace."""
    oczekujace = None
    for wiersz in slad.splitlines():
        if not wiersz.startswith("SYSCALL["):
            continue
        wywolanie = WYWOLANIE.match(wiersz)
        wynik = WYNIK.search(wiersz)
        if wywolanie:
            nazwa = wywolanie.group(2)
            argumenty = [a.strip() for a in wywolanie.group(3).split(",")]
            if wynik:
                yield nazwa, argumenty, Wartosc(wynik)
            else:
                oczekujace = (nazwa, argumenty)
        elif oczekujace and wynik:
            yield oczekujace[0], oczekujace[1], Wartosc(wynik)
            oczekujace = None


def Wartosc(wynik):
    return int(wynik.group(2), 16) if wynik.group(1) == "Success" else None


def Kroki(slad, plik_wy, plik_we):
    """The observable steps: ("E", n) console write, ("P", n) file write, ("K", 0) key read,
    ("O", 0) / ("Z", 0) open / close of the output file, ("W", 0) the input file read whole."""
    kroki = []
    pliki = {}  # descriptor -> "wy" or "we"
    for nazwa, argumenty, wynik in Wywolania(slad):
        if nazwa == "openat" and wynik is not None:
            sciezka = SCIEZKA.match(argumenty[1])
            nazwa_pliku = os.path.basename(sciezka.group(1)) if sciezka else ""
            if nazwa_pliku.startswith(plik_wy) and (int(argumenty[2]) & os.O_ACCMODE) != os.O_RDONLY:
                # A save may open a temporary file beside the target twice; one open is enough.
                if "wy" not in pliki.values():
                    kroki.append(("O", 0))
                pliki[wynik] = "wy"
            elif plik_we and nazwa_pliku == plik_we and (int(argumenty[2]) & os.O_ACCMODE) == os.O_RDONLY:
                kroki.append(("W", 0))
                pliki[wynik] = "we"
        elif nazwa == "write" and wynik is not None:
            deskryptor = int(argumenty[0])
            if deskryptor == 1:
                kroki.append(("E", wynik))
            elif pliki.get(deskryptor) == "wy":
                kroki.append(("P", wynik))
        elif nazwa == "read" and int(argumenty[0]) == 0 and int(argumenty[2]) == 1:
            kroki.append(("K", 0))
        elif nazwa == "close" and wynik is not None:
            deskryptor = int(argumenty[0])
            if pliki.get(deskryptor) == "wy" and list(pliki.values()).count("wy") == 1:
                kroki.append(("Z", 0))
            pliki.pop(deskryptor, None)
    return kroki


def Literal(dane):
    """A C string literal of the bytes, in lines of moderate length."""
    czesci = []
    wiersz = ""
    for bajt in dane:
        znak = chr(bajt)
        if znak == "\\":
            kod = "\\\\"
        elif znak == '"':
            kod = '\\"'
        elif znak == "\n":
            kod = "\\n"
        elif 32 <= bajt < 127 and znak != "?":
            kod = znak
        else:
            kod = "\\%03o" % bajt
        wiersz += kod
        if znak == "\n" or len(wiersz) > 100:
            czesci.append('"%s"' % wiersz)
            wiersz = ""
    if wiersz or not czesci:
        czesci.append('"%s"' % wiersz)
    return "\n    ".join(czesci)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--plik-wy", required=True)
    parser.add_argument("--plik-we")
    parser.add_argument("--przygotuj")
    parser.add_argument("--folder", required=True)
    parser.add_argument("--naglowek", required=True)
    parser.add_argument("--valgrind", default="valgrind")
    a = parser.parse_args()

    shutil.rmtree(a.folder, ignore_errors=True)
    os.makedirs(a.folder)
    with open(os.devnull, "rb") as wejscie:
        if a.przygotuj:
            with open(os.devnull, "wb") as nic:
                subprocess.run([a.przygotuj], cwd=a.folder, stdin=wejscie, stdout=nic, check=True)
        with open(os.path.join(a.folder, "konsola.txt"), "wb") as konsola:
            przebieg = subprocess.run([a.valgrind, "--tool=none", "--trace-syscalls=yes", a.program],
                                      cwd=a.folder, stdin=wejscie, stdout=konsola,
                                      stderr=subprocess.PIPE, check=True)
    slad = przebieg.stderr.decode("latin-1")
    kroki = Kroki(slad, a.plik_wy, a.plik_we)

    with open(os.path.join(a.folder, "konsola.txt"), "rb") as f:
        konsola = f.read()
    with open(os.path.join(a.folder, a.plik_wy), "rb") as f:
        plik = f.read()
    na_konsole = sum(n for r, n in kroki if r == "E")
    do_pliku = sum(n for r, n in kroki if r == "P")
    if na_konsole != len(konsola) or do_pliku != len(plik):
        sys.exit("wzorzec.py: the trace accounts for %d console and %d file bytes, the program wrote %d and %d"
                 % (na_konsole, do_pliku, len(konsola), len(plik)))

    nazwa = os.path.basename(a.program)
    with open(a.naglowek, "w") as h:
        h.write("/* What %s does that can be observed, recorded from one run by wzorzec.py. */\n" % nazwa)
        h.write("#define WZORZEC_PLIK_WY \"%s\"\n" % a.plik_wy)
        if a.plik_we:
            h.write("#define WZORZEC_PLIK_WE \"%s\"\n" % a.plik_we)
        h.write("static const char wzorzec_konsola[] =\n    %s;\n" % Literal(konsola))
        h.write("static const char wzorzec_plik[] =\n    %s;\n" % Literal(plik))
        h.write("static const struct krok wzorzec_kroki[] = {\n")
        for i in range(0, len(kroki), 8):
            h.write("    " + " ".join("{'%s', %d}," % k for k in kroki[i:i + 8]) + "\n")
        h.write("};\n")
        h.write("#define WZORZEC_KROKOW (sizeof wzorzec_kroki / sizeof wzorzec_kroki[0])\n")


if __name__ == "__main__":
    main()
