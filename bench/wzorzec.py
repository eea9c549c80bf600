#!/usr/bin/env python3
"""Records what one of the two programs does that can be observed, for the floors of the
whole-process comparison, and writes it as a C header.

The program runs under valgrind's system call trace, with standard input at the end of the file
and standard output to a file, in a folder where it has run once before: its save replaces the
file it wrote then, as in every round of the comparison but the first. From the trace come, in
order: every write to the console (its length: one write is one flush), every write to the
output file, every one-byte key read, every terminal test (isatty) and every signal's action
set, the reading of the input file, and every call of the save: the signals it holds, each
open, look (fstat), close, permission, flush and rename of its files and folders, the random
bytes of the temporary file's name and the reading of the length of a file's extended
attributes, with their descriptors as the program numbered them. The bytes written come from
the output the program left behind. The header holds those bytes and the list of steps; a floor
replays the steps and so writes the same bytes, in the same writes, with the same key reads,
and saves the file with the same system calls in the same order.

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


AT_FDCWD = -100  # the working folder, for a call that takes a folder's descriptor


def Deskryptor(argument):
    """A descriptor argument of the trace, which shows AT_FDCWD as an unsigned number."""
    try:
        wartosc = int(argument, 0)
    except ValueError:
        return None
    return wartosc - (1 << 32) if wartosc >= 1 << 31 else wartosc


def Nazwa(argument, plik_wy):
    """What a path argument of the save names, as a floor names it: 'w' the output file, 't' the
    temporary file beside it, '.' the folder itself, 0 none (a call on the descriptor alone),
    '?' another name."""
    sciezka = SCIEZKA.match(argument)
    tekst = sciezka.group(1) if sciezka else ""
    if tekst.startswith(plik_wy + ".") and len(tekst) == len(plik_wy) + 7:
        return "t"
    return {"": 0, ".": ".", plik_wy: "w"}.get(tekst, "?")


def Krok(rodzaj, n=0, fd=0, nazwa=0, tryb=0, drugi=0):
    """One step of a floor, as struct krok of the header holds it."""
    return (rodzaj, n, fd, nazwa, tryb, drugi)


def Kroki(slad, plik_wy, plik_we):
    """The observable steps, as tuples of Krok: ("E", n) console write, ("P", n, fd) file write,
    ("K",) key read, ("T", fd) the terminal test of a descriptor, ("A", signal) a signal's action
    set, ("W",) the input file read whole; and every call of the save, on the program's own
    descriptors: ("H", how) the signals held (SIG_BLOCK) or let go (SIG_SETMASK), ("O", flags,
    folder, name, mode, the descriptor it gives) openat, ("F", 0, fd or folder, name) a look at a
    file (newfstatat; the trace shows none of its flags, so a floor looks at a name without
    following a link, as the save does, and at a descriptor as fstat does), ("G", n, 0, 0, flags)
    n random bytes for the temporary file's name, ("M", mode, fd) the permissions given to it,
    ("X", 0, fd) the length of its list of extended attributes, ("S", 0 or 1, fd) its fdatasync
    or fsync, ("R", 0 renameat or 1 rename, folder, 0, 0, the new name's folder) the rename of the
    temporary file over the output file, ("D", 0, fd) the flush of a folder, ("Z", 0, fd) close."""
    kroki = []
    pliki = {}  # the program's descriptor -> "wy" (open for writing), "folder", "inny" or "we" (the input)
    for nazwa, argumenty, wynik in Wywolania(slad):
        fd = Deskryptor(argumenty[0]) if argumenty and argumenty[0] else None
        w_zapisie = fd in pliki and pliki[fd] != "we"
        if nazwa == "openat" and wynik is not None:
            flagi = int(argumenty[2])
            czyta = (flagi & os.O_ACCMODE) == os.O_RDONLY and not flagi & os.O_PATH
            if plik_we and Sciezka(argumenty[1]) == plik_we and czyta:
                kroki.append(Krok("W"))
                pliki[wynik] = "we"
                continue
            tryb = int(argumenty[3]) if flagi & os.O_CREAT else 0
            kroki.append(Krok("O", flagi, fd, Nazwa(argumenty[1], plik_wy), tryb, wynik))
            pliki[wynik] = ("folder" if flagi & os.O_DIRECTORY else
                            "inny" if (flagi & os.O_ACCMODE) == os.O_RDONLY else "wy")
        elif nazwa == "write" and wynik is not None:
            if fd == 1:
                kroki.append(Krok("E", wynik))
            elif pliki.get(fd) == "wy":
                kroki.append(Krok("P", wynik, fd))
        elif nazwa == "read" and fd == 0 and int(argumenty[2]) == 1:
            kroki.append(Krok("K"))
        elif nazwa == "ioctl" and int(argumenty[1], 0) == TCGETS:
            kroki.append(Krok("T", fd))
        elif nazwa == "rt_sigaction" and int(argumenty[1], 0) != 0:
            kroki.append(Krok("A", fd))
        elif nazwa == "rt_sigprocmask" and wynik is not None:
            kroki.append(Krok("H", int(argumenty[0])))
        elif nazwa == "newfstatat" and (w_zapisie or fd == AT_FDCWD and Nazwa(argumenty[1], plik_wy) in ("w", "t")):
            kroki.append(Krok("F", 0, fd, Nazwa(argumenty[1], plik_wy)))
        elif nazwa == "getrandom" and any(v != "we" for v in pliki.values()):
            kroki.append(Krok("G", int(argumenty[1]), 0, 0, int(argumenty[2])))  # not the C library's at start-up
        elif nazwa == "fchmod" and wynik is not None and w_zapisie:
            kroki.append(Krok("M", int(argumenty[1]), fd))
        elif nazwa == "flistxattr" and w_zapisie:
            kroki.append(Krok("X", 0, fd))
        elif nazwa in ("fdatasync", "fsync") and wynik is not None and w_zapisie:
            if pliki[fd] == "folder":
                kroki.append(Krok("D", 0, fd))
            else:
                kroki.append(Krok("S", 1 if nazwa == "fsync" else 0, fd))
        elif nazwa in ("rename", "renameat") and wynik is not None:
            # rename(old, new); renameat takes a folder before each of the two.
            if nazwa == "rename":
                stara, nowa, krok = argumenty[0], argumenty[1], Krok("R", 1, AT_FDCWD, 0, 0, AT_FDCWD)
            else:
                stara, nowa = argumenty[1], argumenty[3]
                krok = Krok("R", 0, fd, 0, 0, Deskryptor(argumenty[2]))
            if Sciezka(nowa) == plik_wy and Sciezka(stara).startswith(plik_wy + "."):
                kroki.append(krok)
        elif nazwa == "close" and wynik is not None and fd in pliki:
            if w_zapisie:
                kroki.append(Krok("Z", 0, fd))
            pliki.pop(fd)
    return kroki


def Kroki_trwalosci(kroki):
    """The steps of `kroki` that make the save durable and the reading of the input, in order, and
    the number of key reads, as a text ("W M S R D, 15 key reads"): what two programs that write
    the same bytes must also share to save alike. The other calls of a save (how it finds and
    checks its file, which descriptors it holds) are its own affair, as are the terminal tests
    and the signals, which are no part of a save."""
    inne = [k[0] for k in kroki if k[0] in "WMSRD"]
    klawisze = sum(1 for k in kroki if k[0] == "K")
    return "%s, %d key reads" % (" ".join(inne), klawisze)


def Slad(valgrind, program, folder, konsola):
    """Runs `program` in `folder` under valgrind's system call trace, standard input at the end of
    the file, standard output to the file `konsola`; returns the trace."""
    with open(os.devnull, "rb") as wejscie, open(konsola, "wb") as wyjscie:
        przebieg = subprocess.run([valgrind, "--tool=none", "--trace-syscalls=yes", program],
                                  cwd=folder, stdin=wejscie, stdout=wyjscie, stderr=subprocess.PIPE, check=True)
    return przebieg.stderr.decode("latin-1")


STRUKTURA = """/* One step: what it is (wzorzec.py, Kroki), a number (a length, flags, a mode, a signal's
 * action), the program's descriptor it takes (the folder of a name), the name it takes ('w' the
 * output file, 't' the temporary file, '.' the folder itself, 0 none), a mode, and a second
 * descriptor (the one an open gives, the new name's folder of a rename). */
struct krok {
    char rodzaj;
    unsigned n;
    int fd;
    char nazwa;
    unsigned tryb;
    int drugi;
};
"""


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
    na_konsole = sum(k[1] for k in kroki if k[0] == "E")
    do_pliku = sum(k[1] for k in kroki if k[0] == "P")
    if any(k[3] == "?" for k in kroki):
        sys.exit("wzorzec.py: the save takes a name the floors do not know")
    if any(not 0 <= d < 64 for k in kroki if k[0] in "OPFMXSDRZ" for d in (k[2], k[5]) if d != AT_FDCWD):
        sys.exit("wzorzec.py: the save uses a descriptor above the floors' 63")
    if na_konsole != len(konsola) or do_pliku != len(plik):
        sys.exit("wzorzec.py: the trace accounts for %d console and %d file bytes, the program wrote %d and %d"
                 % (na_konsole, do_pliku, len(konsola), len(plik)))

    nazwa = os.path.basename(a.program)
    with open(a.naglowek, "w") as h:
        h.write("/* What %s does that can be observed, recorded from one run by wzorzec.py. */\n" % nazwa)
        h.write("#define WZORZEC_PLIK_WY \"%s\"\n" % a.plik_wy)
        if a.plik_we:
            h.write("#define WZORZEC_PLIK_WE \"%s\"\n" % a.plik_we)
        h.write(STRUKTURA)
        h.write("static const char wzorzec_konsola[] =\n    %s;\n" % Literal(konsola))
        h.write("static const char wzorzec_plik[] =\n    %s;\n" % Literal(plik))
        h.write("static const struct krok wzorzec_kroki[] = {\n")
        pola = ["{'%s', %d, %d, %s, %d, %d}," % (k[:3] + ("'%s'" % k[3] if k[3] else "0",) + k[4:]) for k in kroki]
        for i in range(0, len(pola), 4):
            h.write("    " + " ".join(pola[i:i + 4]) + "\n")
        h.write("};\n")
        h.write("#define WZORZEC_KROKOW (sizeof wzorzec_kroki / sizeof wzorzec_kroki[0])\n")


if __name__ == "__main__":
    main()
