#!/usr/bin/env python3
"""Whole-process comparison of the two programs with their bound, their floors and their peer,
and of the object table's saves and loads at 100 to 32 000 objects with the peer's.

For each program (demo_zapis, demo_odczyt) and its two floors (podloga_c_<program>, plain system
calls; podloga_strumienie_<program>, the standard C++ streams) and the bound
(podloga_c_strumien_<program>: the C floor with one C++ stream made at start-up, the least that
any program of the streams costs), all static programs that do the same observable I/O, and for
demo_odczyt also its peer (boost_odczyt: the same job done with Boost.Serialization's text
archive, on a file that boost_przygotuj writes with the peer's own saver before the rounds), this
script

  1. copies every program it times to a RAM disk (/dev/shm) and runs the copies there, in working
     folders there too, so that neither the page cache's state of a binary nor a disk's flush
     moves a figure;
  2. checks that the floors write exactly what the program writes, to the console and to the
     file, that the peer prints exactly what demo_odczyt prints, and that all of them save as
     durably as the program does (the same permissions, flushes and rename of a temporary file,
     the same reading of the input and key reads, under valgrind's system call trace); and sets
     the system calls of the floors and the bound beside the program's (after the C library's
     start-up, leaving out the allocator's and the run-time's locks), which they should match
     one for one;
  3. runs them in turn, N rounds, each with standard input at the end of the file (/dev/null)
     and standard output to a file, and takes the wall time and the peak resident memory of
     every run;
  4. counts the instructions of one run of each under callgrind;
  5. runs the save and load benchmarks of the full 100-object table beside their peer (Google
     Benchmark, bench/pomiary_boost.cpp) and takes the median of a few repetitions of each, run in
     a random order so that a change of the machine's load moves the table and its peer alike,
     all of it on one processor, so that both are timed on the same one;
  6. runs the benchmarks of scale (bench/pomiary_skali.cpp: graphs of 1 000, 4 000 and 32 000
     objects) beside their peer, in a random order of repetitions, on that processor too, and
     takes their medians.

It prints, for each program, the median over the rounds of the ratio of its wall time to the
bound's in the same round (and to the C floor's), the ratios of its instructions and of its median
peak memory to the stream floor's, and the load average before and after its rounds; for
demo_odczyt the same three ratios to the peer; for each benchmark the ratio of the object table's
time to the peer's; for each benchmark of scale its time per object at each size, the ratio of
that at 32 000 to that at 1 000, and its ratio to the peer at each size. Then every goal with its
figure, met or not met:

  each program   wall time at most 1.06x the bound, instructions at most 1.0x the stream floor,
                 peak memory at most 1.05x the stream floor; the C floor and the bound make its
                 system calls
  the peer       faster than the peer in every pair (demo_odczyt's wall time, each pair of
                 benchmarks, each benchmark of scale at each size), demo_odczyt at most 0.8x the
                 peer's instructions
  scale          the cost per object at 32 000 at most 1.25x that at 1 000

A measuring tool, not a test: a goal that is not met does not change the exit status.

Usage: python3 bench/porownanie.py [N] [--build build/bench]
  N          rounds (default 101, at least 20)
  --build    the bench build folder (default: build/bench beside this script's folder)
  --programy take the two programs from this folder instead (a changed build)
  --ramdysk  the RAM disk (default /dev/shm)
  --rdzen    the processor the benchmarks of steps 5 and 6 run on (default: the last one the script
             may use); the whole-process rounds run where the system places them, as a program
             started from a shell does
Needs valgrind (apt-get install valgrind). A developer tool: CI does not run it.
"""
import argparse
import collections
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no compiled copy of the recorder left in the source tree
import wzorzec  # noqa: E402  (the recorder of the floors: the same reading of a trace)

OPIS = {"c": "the C floor", "c_strumien": "the bound", "strumienie": "the stream floor", "rywal": "the peer"}
PROGRAMY = [
    # program, the file it writes, the file it reads first (None: none)
    ("demo_zapis", "prob1.txt", None),
    ("demo_odczyt", "prob2.txt", "prob1.txt"),
]
# The peer of demo_odczyt, the file it writes and the file it reads, and the program that writes that.
RYWAL = ("demo_odczyt", "boost_odczyt", "boost2.txt", "boost1.txt", "boost_przygotuj")
# The bound: the C floor with one C++ stream made at start-up (bench/jeden_strumien.cpp), timed
# in every round beside the C floor; no program of the streams can be faster.
CEL_CZAS_GRANICY = 1.06
CEL_INSTRUKCJE_STRUMIENIE = 1.0
CEL_PAMIEC_STRUMIENIE = 1.05
CEL_INSTRUKCJE_RYWALA = 0.8
# The save and load benchmarks and their peers (the same name with "_boost").
PARY = ["Zapisz_pamiec", "Zapisz_plik", "Odczytaj_pamiec", "Odczytaj_plik"]
POWTORZENIA_PAR = 5
# The benchmarks of scale (bench/pomiary_skali.cpp), each at these graph sizes, beside their
# peers; the cost per object at the largest size at most CEL_SKALI times that at the smallest.
SKALA = ["Skala_zapisz_pamiec", "Skala_zapisz_plik", "Skala_odczytaj_pamiec", "Skala_odczytaj_plik"]
ROZMIARY = [1000, 4000, 32000]
CEL_SKALI = 1.25
# Repetitions of each, run in a random order among all of them, so that a change of the machine's
# load in the course of the run moves every size alike.
POWTORZENIA_SKALI = 9
# System calls that are no request of the program's own: the memory of its allocator and the
# locks of the C++ run-time's one-time set-up.
POZA_PROGRAMEM = {"brk", "mmap", "munmap", "mremap", "futex"}


def Sciezki(build, program, programy=None):
    sciezki = {
        "program": os.path.join(programy or os.path.join(build, "programy"), program),
        "c": os.path.join(build, "bench", "podloga_c_" + program),
        "c_strumien": os.path.join(build, "bench", "podloga_c_strumien_" + program),
        "strumienie": os.path.join(build, "bench", "podloga_strumienie_" + program),
    }
    if program == RYWAL[0]:
        sciezki["rywal"] = os.path.join(build, "bench", RYWAL[1])
    return sciezki


def Uruchom(sciezka, folder, przed=()):
    """Runs one program (an absolute path) in `folder`, standard input at the end of the file,
    standard output to wyjscie.txt there, standard error to bledy.txt. Returns the wall time in
    seconds. `przed`: a program to run it through (the peak memory helper)."""
    wejscie = os.open(os.devnull, os.O_RDONLY)
    wyjscie = os.open(os.path.join(folder, "wyjscie.txt"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    bledy = os.open(os.path.join(folder, "bledy.txt"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    argumenty = list(przed) + [sciezka]
    poprzedni = os.getcwd()
    os.chdir(folder)  # the child starts in the folder: posix_spawn takes the parent's
    try:
        poczatek = time.perf_counter()
        pid = os.posix_spawn(argumenty[0], argumenty, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, wejscie, 0), (os.POSIX_SPAWN_DUP2, wyjscie, 1),
                                           (os.POSIX_SPAWN_DUP2, bledy, 2)])
        _, status = os.waitpid(pid, 0)
        czas = time.perf_counter() - poczatek
    finally:
        os.chdir(poprzedni)
        os.close(wejscie)
        os.close(wyjscie)
        os.close(bledy)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit("%s did not end normally" % sciezka)
    return czas


def Pamiec(sciezka, folder, pomocnik):
    """Peak resident memory in KiB of one run, as the helper szczyt_pamieci reports it. (The peak
    the kernel gives for an ended child would count this interpreter's memory too: the child's
    image replaced a copy of it.)"""
    Uruchom(sciezka, folder, [pomocnik])
    with open(os.path.join(folder, "bledy.txt")) as f:
        wiersze = [w for w in f.read().splitlines() if w.startswith("szczyt_pamieci: ")]
    kib = int(wiersze[-1].split()[1]) if wiersze else -1
    if kib <= 0:
        sys.exit("no peak memory for %s" % sciezka)
    return kib


def Instrukcje(sciezka, folder):
    """Instructions of one whole run under callgrind."""
    with open(os.devnull, "rb") as wejscie, open(os.path.join(folder, "wyjscie.txt"), "wb") as wyjscie:
        przebieg = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", sciezka],
                                  cwd=folder, stdin=wejscie, stdout=wyjscie, stderr=subprocess.PIPE, check=True)
    zebrane = re.search(r"Collected : (\d+)", przebieg.stderr.decode("latin-1"))
    if not zebrane:
        sys.exit("callgrind reported no instruction count for %s" % sciezka)
    return int(zebrane.group(1))


def Kroki_zapisu(sciezka, folder, plik_wy, plik_we):
    """What one run saves besides its bytes (wzorzec.Kroki_trwalosci), and the names of the system
    calls it makes after the C library's start-up (which ends with the mprotect that makes its
    relocated data read-only), but those of POZA_PROGRAMEM; both from one system call trace."""
    slad = wzorzec.Slad("valgrind", sciezka, folder, os.path.join(folder, "wyjscie.txt"))
    nazwy = [n for n, _, _ in wzorzec.Wywolania(slad)]
    start = nazwy.index("mprotect") + 1 if "mprotect" in nazwy else 0
    wywolania = [n for n in nazwy[start:] if n not in POZA_PROGRAMEM]
    return wzorzec.Kroki_trwalosci(wzorzec.Kroki(slad, plik_wy, plik_we)), wywolania


def Roznica(wywolania, wzor):
    """What `wywolania` makes more and less than `wzor`, by system call, as a short text; empty
    when both are the same calls in the same order."""
    if wywolania == wzor:
        return ""
    wiecej = collections.Counter(wywolania) - collections.Counter(wzor)
    mniej = collections.Counter(wzor) - collections.Counter(wywolania)
    czesci = ["+%d %s" % (n, k) for k, n in sorted(wiecej.items())] + ["-%d %s" % (n, k) for k, n in sorted(mniej.items())]
    return ", ".join(czesci) if czesci else "the same calls in another order"


def Czytaj(sciezka):
    with open(sciezka, "rb") as f:
        return f.read()


def Ramdysk(sciezka):
    """True when `sciezka` is the mount point of a RAM file system."""
    try:
        with open("/proc/mounts") as f:
            return any(w.split()[1] == sciezka and w.split()[2] in ("tmpfs", "ramfs") for w in f if len(w.split()) > 2)
    except OSError:
        return False


def Mediany(pomiary, folder, rdzen, filtr, powtorzenia, *argumenty):
    """The median real time in microseconds of each benchmark that `filtr` selects, by its run
    name ("Skala_zapisz_pamiec/1000"), over `powtorzenia` repetitions. The benchmark process runs
    on the one processor `rdzen` from start to end: the processors of a virtual machine can differ
    in speed by more than a benchmark and its peer do, so a process that moved between them in
    the course of its random order would time each of the two on other processors."""
    przebieg = subprocess.run(
        [pomiary, "--benchmark_filter=" + filtr, "--benchmark_format=json",
         "--benchmark_repetitions=%d" % powtorzenia, "--benchmark_report_aggregates_only=true"] + list(argumenty),
        cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True,
        preexec_fn=lambda: os.sched_setaffinity(0, {rdzen}))
    mnoznik = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    czasy = {}
    for w in json.loads(przebieg.stdout)["benchmarks"]:
        if w.get("aggregate_name") == "median":
            if w.get("error_occurred"):
                sys.exit("benchmark %s failed: %s" % (w["run_name"], w.get("error_message", "")))
            czasy[w["run_name"]] = w["real_time"] * mnoznik[w["time_unit"]]
    return czasy


def Pary(pomiary, folder, rdzen):
    """The median real time in microseconds of each benchmark of PARY and of its peer."""
    czasy = Mediany(pomiary, folder, rdzen, "^(%s)(_boost)?$" % "|".join(PARY), POWTORZENIA_PAR,
                    "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.2")
    for nazwa in PARY:
        for n in (nazwa, nazwa + "_boost"):
            if n not in czasy:
                sys.exit("the benchmark %s gave no figure" % n)
    return czasy


def Skala(pomiary, folder, rdzen):
    """The median real time in microseconds of each benchmark of SKALA and of its peer at each size
    of ROZMIARY, by (name, size)."""
    czasy = Mediany(pomiary, folder, rdzen, "^(%s)(_boost)?/" % "|".join(SKALA), POWTORZENIA_SKALI,
                    "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.1")
    wyniki = {}
    for nazwa in SKALA:
        for n in (nazwa, nazwa + "_boost"):
            for rozmiar in ROZMIARY:
                if "%s/%d" % (n, rozmiar) not in czasy:
                    sys.exit("the benchmark %s/%d gave no figure" % (n, rozmiar))
                wyniki[(n, rozmiar)] = czasy["%s/%d" % (n, rozmiar)]
    return wyniki


def Obciazenie():
    """The load average over 1, 5 and 15 minutes, as a text."""
    return "%.2f %.2f %.2f" % os.getloadavg()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("rundy", nargs="?", type=int, default=101)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build",
                                                        "bench"))
    parser.add_argument("--programy", help="take the two programs from this folder instead (a changed build)")
    parser.add_argument("--ramdysk", default="/dev/shm")
    parser.add_argument("--rdzen", type=int, help="the processor the benchmarks run on (default: the last one this"
                                                 " script may use)")
    a = parser.parse_args()
    dozwolone = os.sched_getaffinity(0)
    if a.rdzen is None:
        a.rdzen = max(dozwolone)
    elif a.rdzen not in dozwolone:
        sys.exit("processor %d is not one this script may use (%s)" % (a.rdzen, ", ".join(map(str, sorted(dozwolone)))))
    if a.rundy < 20:
        sys.exit("at least 20 rounds, for a stable median")
    if shutil.which("valgrind") is None:
        sys.exit("valgrind is needed for the instruction counts: apt-get install valgrind")
    build = os.path.abspath(a.build)
    # Everything that runs, in the build: by name.
    zrodla = {"szczyt_pamieci": os.path.join(build, "bench", "szczyt_pamieci"),
              "pomiary": os.path.join(build, "bench", "pomiary"),
              RYWAL[4]: os.path.join(build, "bench", RYWAL[4])}
    for program, _, _ in PROGRAMY:
        for k, sciezka in Sciezki(build, program, a.programy).items():
            zrodla[k + "_" + program] = sciezka
    for sciezka in zrodla.values():
        if not os.access(sciezka, os.X_OK):
            sys.exit("%s is missing: cmake --workflow --preset bench" % sciezka)

    na_ramdysku = Ramdysk(a.ramdysk)
    miejsce = a.ramdysk if na_ramdysku else build
    print("Whole-process comparison: %d rounds, %d cores (nproc), programs and working folders in %s%s;"
          " the benchmarks on processor %d"
          % (a.rundy, len(dozwolone), miejsce, " (RAM disk)" if na_ramdysku else " (no RAM disk at %s)" % a.ramdysk,
             a.rdzen))
    wyniki = []
    with tempfile.TemporaryDirectory(prefix="porownanie_", dir=miejsce) as roboczy:
        # 1. Every program copied to the RAM disk; from here on only the copies run.
        os.makedirs(os.path.join(roboczy, "bin"))
        kopie = {}
        for nazwa, sciezka in zrodla.items():
            kopie[nazwa] = os.path.join(roboczy, "bin", nazwa)
            shutil.copy2(sciezka, kopie[nazwa])
        pomocnik = kopie["szczyt_pamieci"]

        # The file that demo_odczyt reads, as demo_zapis writes it.
        zrodlo = os.path.join(roboczy, "zrodlo")
        os.makedirs(zrodlo)
        Uruchom(kopie["program_demo_zapis"], zrodlo)
        wzor = os.path.join(zrodlo, "prob1.txt")

        print()
        print("Steps of the save and reads besides the writes, the same for the program, its floors and its peer:")
        for program, plik_wy, plik_we in PROGRAMY:
            rodzaje = list(Sciezki(build, program, a.programy))
            sciezki = {k: kopie[k + "_" + program] for k in rodzaje}
            foldery = {k: os.path.join(roboczy, program, k) for k in rodzaje}
            for k in rodzaje:
                os.makedirs(foldery[k])
                if plik_we:
                    shutil.copyfile(wzor, os.path.join(foldery[k], plik_we))
            if "rywal" in rodzaje:
                Uruchom(kopie[RYWAL[4]], foldery["rywal"])  # the peer's input, by its own saver
            pliki = {k: (plik_wy, plik_we) for k in rodzaje}
            if "rywal" in rodzaje:
                pliki["rywal"] = (RYWAL[2], RYWAL[3])

            # 2. The floors and the peer do the same observable I/O, and save alike. A floor
            # replays a save that replaces its file, as the program's does in every round but its
            # first: an empty one is there before the floor's first run.
            for k in rodzaje:
                if k in ("c", "strumienie", "c_strumien"):
                    open(os.path.join(foldery[k], plik_wy), "wb").close()
                Uruchom(sciezki[k], foldery[k])
            konsola = Czytaj(os.path.join(foldery["program"], "wyjscie.txt"))
            for k in rodzaje:
                if Czytaj(os.path.join(foldery[k], "wyjscie.txt")) != konsola:
                    sys.exit("%s prints another text than %s" % (zrodla[k + "_" + program], program))
            for k in ("c", "strumienie", "c_strumien"):
                if Czytaj(os.path.join(foldery[k], plik_wy)) != Czytaj(os.path.join(foldery["program"], plik_wy)):
                    sys.exit("%s writes another %s than %s" % (zrodla[k + "_" + program], plik_wy, program))
            slady = {k: Kroki_zapisu(sciezki[k], foldery[k], *pliki[k]) for k in rodzaje}
            kroki = {k: v[0] for k, v in slady.items()}
            for k in rodzaje:
                if kroki[k] != kroki["program"]:
                    sys.exit("%s saves in other steps (%s) than %s (%s)"
                             % (zrodla[k + "_" + program], kroki[k], program, kroki["program"]))
            print("  %-12s %s" % (program, kroki["program"]))
            # The C floor and the bound, which time the program's system calls, should make
            # exactly them; the stream floor's streams make their own.
            roznice = {k: Roznica(slady[k][1], slady["program"][1]) for k in ("c", "c_strumien", "strumienie")}
            print("  %-12s %d system calls after start-up; the floors make more (+) or fewer (-): %s" % (
                "", len(slady["program"][1]), "; ".join(
                    "%s %s" % (OPIS[k], roznice[k] or "the same") for k in ("c", "c_strumien", "strumienie"))))

            obciazenie_przed = Obciazenie()
            # 3. Wall time and peak memory, all of them in turn in every round.
            czasy = {k: [] for k in rodzaje}
            pamiec = {k: [] for k in rodzaje}
            for runda in range(a.rundy):
                # Each round starts with the next one of them, so that none is always the first
                # to run after the memory runs and the script's own work between the rounds.
                for k in rodzaje[runda % len(rodzaje):] + rodzaje[:runda % len(rodzaje)]:
                    czasy[k].append(Uruchom(sciezki[k], foldery[k]))
                for k in rodzaje:
                    pamiec[k].append(Pamiec(sciezki[k], foldery[k], pomocnik))

            # 4. Instructions, deterministic: one run each.
            instrukcje = {k: Instrukcje(sciezki[k], foldery[k]) for k in rodzaje if k not in ("c", "c_strumien")}

            w = {
                "program": program,
                "obciazenie_przed": obciazenie_przed,
                "czas": {k: statistics.median(v) for k, v in czasy.items()},
                "iloraz_czasu": {k: statistics.median(p / c for p, c in zip(czasy["program"], czasy[k]))
                                 for k in rodzaje},
                "iloraz_c_strumienia": statistics.median(s / c for s, c in zip(czasy["c_strumien"], czasy["c"])),
                "instrukcje": instrukcje,
                "pamiec": {k: statistics.median(v) for k, v in pamiec.items()},
            }
            w["wywolania"] = {k: roznice[k] for k in ("c", "c_strumien")}
            w["obciazenie"] = Obciazenie()
            w["iloraz_instrukcji"] = {k: instrukcje["program"] / v for k, v in instrukcje.items()}
            w["iloraz_pamieci"] = {k: w["pamiec"]["program"] / v for k, v in w["pamiec"].items()}
            wyniki.append(w)

        # 5. The save and load benchmarks beside their peer.
        pary = Pary(kopie["pomiary"], roboczy, a.rdzen)
        skala = Skala(kopie["pomiary"], roboczy, a.rdzen)
        obciazenie_konca = Obciazenie()

    cele = []  # (what, ratio, goal, met)

    def Cel(co, iloraz, prog, scisle=False):
        cele.append((co, iloraz, ("below %.2f" if scisle else "at most %.2f") % prog,
                     iloraz < prog if scisle else iloraz <= prog))

    print()
    print("%-12s %28s %34s %30s" % ("", "wall time, median ms", "instructions (callgrind)", "peak memory, median KiB"))
    print("%-12s %8s %8s %10s %12s %12s %8s %8s %10s %8s" % (
        "program", "program", "bound", "ratio", "program", "stream fl.", "ratio", "program", "stream fl.", "ratio"))
    for w in wyniki:
        print("%-12s %8.3f %8.3f %10.2f %12d %12d %8.2f %8d %10d %8.2f" % (
            w["program"], w["czas"]["program"] * 1e3, w["czas"]["c_strumien"] * 1e3, w["iloraz_czasu"]["c_strumien"],
            w["instrukcje"]["program"], w["instrukcje"]["strumienie"], w["iloraz_instrukcji"]["strumienie"],
            w["pamiec"]["program"], w["pamiec"]["strumienie"], w["iloraz_pamieci"]["strumienie"]))
        Cel("%s wall time / bound" % w["program"], w["iloraz_czasu"]["c_strumien"], CEL_CZAS_GRANICY)
        Cel("%s instructions / stream floor" % w["program"], w["iloraz_instrukcji"]["strumienie"],
            CEL_INSTRUKCJE_STRUMIENIE)
        Cel("%s peak memory / stream floor" % w["program"], w["iloraz_pamieci"]["strumienie"], CEL_PAMIEC_STRUMIENIE)
    for w in wyniki:
        print("(%s: load average %s before its rounds, %s after; the program %.2fx the C floor's wall time;"
              " system calls beside the program's: the C floor %s, the bound %s)" % (
                  w["program"], w["obciazenie_przed"], w["obciazenie"], w["iloraz_czasu"]["c"],
                  w["wywolania"]["c"] or "the same", w["wywolania"]["c_strumien"] or "the same"))
        cele.append(("%s: the floors make its system calls" % w["program"], 0.0, "the same",
                     not w["wywolania"]["c"] and not w["wywolania"]["c_strumien"]))
    print("(stream floor wall time, median ms: %s)" % ", ".join(
        "%s %.3f" % (w["program"], w["czas"]["strumienie"] * 1e3) for w in wyniki))
    print("(the bound, the C floor with one C++ stream: %s the C floor's wall time)" % ", ".join(
        "%s %.2fx" % (w["program"], w["iloraz_c_strumienia"]) for w in wyniki))

    r = next(w for w in wyniki if w["program"] == RYWAL[0])
    print()
    print("%s beside its peer %s (Boost.Serialization's text archive):" % (RYWAL[0], RYWAL[1]))
    print("%-12s %8s %8s %10s %12s %12s %8s %8s %10s %8s" % (
        "program", "program", "peer", "ratio", "program", "peer", "ratio", "program", "peer", "ratio"))
    print("%-12s %8.3f %8.3f %10.2f %12d %12d %8.2f %8d %10d %8.2f" % (
        r["program"], r["czas"]["program"] * 1e3, r["czas"]["rywal"] * 1e3, r["iloraz_czasu"]["rywal"],
        r["instrukcje"]["program"], r["instrukcje"]["rywal"], r["iloraz_instrukcji"]["rywal"],
        r["pamiec"]["program"], r["pamiec"]["rywal"], r["iloraz_pamieci"]["rywal"]))
    Cel("%s wall time / peer" % RYWAL[0], r["iloraz_czasu"]["rywal"], 1.0, scisle=True)
    Cel("%s instructions / peer" % RYWAL[0], r["iloraz_instrukcji"]["rywal"], CEL_INSTRUKCJE_RYWALA)

    print()
    print("Saving and loading the full 100-object table (Google Benchmark, median of %d, us):" % POWTORZENIA_PAR)
    print("%-16s %12s %12s %8s" % ("benchmark", "table", "peer", "ratio"))
    for nazwa in PARY:
        iloraz = pary[nazwa] / pary[nazwa + "_boost"]
        print("%-16s %12.1f %12.1f %8.2f" % (nazwa, pary[nazwa], pary[nazwa + "_boost"], iloraz))
        Cel("%s / %s_boost" % (nazwa, nazwa), iloraz, 1.0, scisle=True)

    print()
    print("Graphs of %s objects (half titles, half copies linked to them; Google Benchmark, median of %d"
          " repetitions run in random order; ns per object, the ratio of the largest to the smallest, and"
          " the table's time over the peer's at each size):" % (", ".join("%d" % n for n in ROZMIARY), POWTORZENIA_SKALI))
    print("%-22s %s %10s   %s" % ("benchmark", " ".join("%9s" % ("ns/ob %d" % n) for n in ROZMIARY),
                                  "%d/%d" % (ROZMIARY[-1], ROZMIARY[0]),
                                  " ".join("%9s" % ("peer %d" % n) for n in ROZMIARY)))
    for nazwa in SKALA:
        for n in (nazwa, nazwa + "_boost"):
            na_obiekt = [skala[(n, r)] * 1e3 / r for r in ROZMIARY]
            iloraz_skali = na_obiekt[-1] / na_obiekt[0]
            do_rywala = [skala[(nazwa, r)] / skala[(nazwa + "_boost", r)] for r in ROZMIARY]
            print("%-22s %s %10.2f   %s" % (n, " ".join("%9.1f" % t for t in na_obiekt), iloraz_skali,
                                           " ".join("%9.2f" % x for x in do_rywala) if n == nazwa else ""))
            if n == nazwa:
                Cel("%s per object %d / %d" % (nazwa, ROZMIARY[-1], ROZMIARY[0]), iloraz_skali, CEL_SKALI)
                for r, x in zip(ROZMIARY, do_rywala):
                    Cel("%s/%d / peer" % (nazwa, r), x, 1.0, scisle=True)
    print("(load average at the end: %s)" % obciazenie_konca)

    print()
    print("Goals:")
    for co, iloraz, prog, spelniony in cele:
        print("  %-44s %6s  %-13s %s" % (co, "" if prog == "the same" else "%.2f" % iloraz, prog,
                                         "met" if spelniony else "not met"))
    print("%d of %d goals met" % (sum(1 for c in cele if c[3]), len(cele)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
