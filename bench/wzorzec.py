#!/usr/bin/env python3
"""Records what one of the two programs does that can be observed, for the floors of the
whole-process comparison, and writes it as a C header.

The program runs under valgrind's system call trace, with standard input at the end of the file
and standard output to a file, in a folder where it has run once before: its save replaces the
file it wrote then, as in every round of the comparison but the first. From the trace come, in order: every write
to the console (its length: one write is one flush), every write to the output file, every
one-byte key read, every terminal test (isatty) and every signal's action set, the opening and closing of the output file, the steps that make its save
durable (the permissions given to a temporary file, the flush of the file to the disk, the
rename of the temporary file over the output file, the flush of the folder), and the reading
of the input file. The bytes written come from the output the program left behind. The header
holds those bytes and the list of steps; a floor replays the steps and so writes the same
bytes, in the same writes, with the same key reads, and saves the file as durably.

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
TCGETS = 0x5401  # the ioctl of tcgetattr and isatty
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


def Sciezka(argument):
    """The file name in a path argument of the trace ("0x4031(prob1.txt.Ab12Cd)"), without its folder."""
    sciezka = SCIEZKA.match(argument)
    return os.path.basename(sciezka.group(1)) if sciezka else ""


def Kroki(slad, plik_wy, plik_we):
    """The observable steps: ("E", n) console write, ("P", n) file write, ("K", 0) key read,
    ("O", 0) / ("Z", 0) the first open / the last close of a descriptor on the output file or on
    the temporary file that becomes it, ("M", mode) the permissions given to it, ("S", 0) / ("S", 1) its fdatasync / fsync,
    ("R", 0) the rename of the temporary file over the output file, ("D", 0) a flush of the
    folder, ("W", 0) the input file read whole, ("T", fd) the terminal test of a descriptor,
    ("A", signal) a signal's action set."""
    kroki = []
    pliki = {}  # descriptor -> "wy", "we" or "folder"
    for nazwa, argumenty, wynik in Wywolania(slad):
        if nazwa == "openat" and wynik is not None:
            nazwa_pliku = Sciezka(argumenty[1])
            flagi = int(argumenty[2])
            if flagi & os.O_DIRECTORY:
                pliki[wynik] = "folder"
            elif nazwa_pliku.startswith(plik_wy) and (flagi & os.O_ACCMODE) != os.O_RDONLY:
                # A save may open a temporary file beside the target twice; one open is enough.
                if "wy" not in pliki.values():
                    kroki.append(("O", 0))
                pliki[wynik] = "wy"
            elif plik_we and nazwa_pliku == plik_we and (flagi & os.O_ACCMODE) == os.O_RDONLY:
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
        elif nazwa == "ioctl" and int(argumenty[1], 0) == TCGETS:
            kroki.append(("T", int(argumenty[0])))
        elif nazwa == "rt_sigaction" and int(argumenty[1], 0) != 0:
            kroki.append(("A", int(argumenty[0])))
        elif nazwa == "fchmod" and wynik is not None and pliki.get(int(argumenty[0])) == "wy":
            kroki.append(("M", int(argumenty[1])))
        elif nazwa in ("fdatasync", "fsync") and wynik is not None:
            rodzaj = pliki.get(int(argumenty[0]))
            if rodzaj == "wy":
                kroki.append(("S", 1 if nazwa == "fsync" else 0))
            elif rodzaj == "folder":
                kroki.append(("D", 0))
        elif nazwa in ("rename", "renameat", "renameat2") and wynik is not None:
            # rename(old, new); renameat and renameat2 take a folder before each of the two.
            stara, nowa = (argumenty[0], argumenty[1]) if nazwa == "rename" else (argumenty[1], argumenty[3])
            if Sciezka(nowa) == plik_wy and Sciezka(stara).startswith(plik_wy + "."):
                kroki.append(("R", 0))
        elif nazwa == "close" and wynik is not None:
            deskryptor = int(argumenty[0])
            if pliki.get(deskryptor) == "wy" and list(pliki.values()).count("wy") == 1:
                kroki.append(("Z", 0))
            pliki.pop(deskryptor, None)
    return kroki


def Kroki_trwalosci(kroki):
    """The steps of `kroki` that make the save durable and the reading of the input, in order, and
    the number of key reads, as a text ("W M S R, 15 key reads"): what two programs that write
    the same bytes must also share to save alike. The opening and closing of files are left out:
    how many descriptors a save holds, and which it closes last, is its own affair; so are the
    terminal tests and the signals, which are no part of a save."""
    inne = [r for r, _ in kroki if r not in "EPKOZTA"]
    klawisze = sum(1 for r, _ in kroki if r == "K")
    return "%s, %d key reads" % (" ".join(inne), klawisze)


def Slad(valgrind, program, folder, konsola):
    """Runs `program` in `folder` under valgrind's system call trace, standard input at the end of
    the file, standard output to the file `konsola`; returns the trace."""
    with open(os.devnull, "rb") as wejscie, open(konsola, "wb") as wyjscie:
        przebieg = subprocess.run([valgrind, "--tool=none", "--trace-syscalls=yes", program],
                                  cwd=folder, stdin=wejscie, stdout=wyjscie, stderr=subprocess.PIPE, check=True)
    return przebieg.stderr.decode("latin-1")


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
    with open(os.devnull, "rb") as wejscie, open(os.devnull, "wb") as nic:
        for program in ([a.przygotuj] if a.przygotuj else []) + [a.program]:
            subprocess.run([program], cwd=a.folder, stdin=wejscie, stdout=nic, check=True)
    slad = Slad(a.valgrind, a.program, a.folder, os.path.join(a.folder, "konsola.txt"))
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
        if any(r == "R" for r, _ in kroki):
            h.write("/* The output file is written as a temporary file beside it, renamed over it at the end. */\n")
            h.write("#define WZORZEC_PRZEZ_TYMCZASOWY 1\n")
        h.write("static const char wzorzec_konsola[] =\n    %s;\n" % Literal(konsola))
        h.write("static const char wzorzec_plik[] =\n    %s;\n" % Literal(plik))
        h.write("static const struct krok wzorzec_kroki[] = {\n")
        for i in range(0, len(kroki), 8):
            h.write("    " + " ".join("{'%s', %d}," % k for k in kroki[i:i + 8]) + "\n")
        h.write("};\n")
        h.write("#define WZORZEC_KROKOW (sizeof wzorzec_kroki / sizeof wzorzec_kroki[0])\n")


if __name__ == "__main__":
    main()
