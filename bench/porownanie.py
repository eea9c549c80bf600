#!/usr/bin/env python3
"""Whole-process comparison of the two programs with their floors and with their peer.

For each program (demo_zapis, demo_odczyt) and its two floors (podloga_c_<program>, plain system
calls; podloga_strumienie_<program>, the standard C++ streams) and the bound
(podloga_c_strumien_<program>: the C floor with one C++ stream made at start-up, the least that
any program of the streams costs), all static programs that do the same observable I/O, and for demo_odczyt also its peer (boost_odczyt: the same job done with
Boost.Serialization's text archive, on a file that boost_przygotuj writes with the peer's own
saver before the rounds), this script

  1. copies every program it times to a RAM disk (/dev/shm) and runs the copies there, in working
     folders there too, so that neither the page cache's state of a binary nor a disk's flush
     moves a figure;
  2. checks that the floors write exactly what the program writes, to the console and to the
     file, that the peer prints exactly what demo_odczyt prints, and that all of them save as
     durably as the program does (the same permissions, fdatasync and rename of a temporary
     file, the same reading of the input and key reads, under valgrind's system call trace);
  3. runs them in turn, N rounds, each with standard input at the end of the file (/dev/null)
     and standard output to a file, and takes the wall time and the peak resident memory of
     every run;
  4. counts the instructions of one run of each under callgrind;
  5. runs the save and load benchmarks of the full 100-object table beside their peer (Google
     Benchmark, bench/pomiary_boost.cpp) and takes the median of a few repetitions of each.

It prints, for each program, the median over the rounds of the ratio of its wall time to the C
floor's in the same round, and the ratios of its instructions and of its median peak memory to
the stream floor's, and the bound's wall time to the C floor's; for demo_odczyt the same three ratios to the peer; for each benchmark the
ratio of the object table's time to the peer's. Then every goal with its figure, met or not met:

  each program   wall time at most 1.10x the C floor, instructions at most 1.0x the stream
                 floor, peak memory at most 1.05x the stream floor
  the peer       faster than the peer in every pair (demo_odczyt's wall time and each pair of
                 benchmarks), demo_odczyt at most 0.8x the peer's instructions

A measuring tool, not a test: a goal that is not met does not change the exit status.

Usage: python3 bench/porownanie.py [N] [--build build/bench]
  N          rounds (default 101, at least 20)
  --build    the bench build folder (default: build/bench beside this script's folder)
  --programy take the two programs from this folder instead (a changed build)
  --ramdysk  the RAM disk (default /dev/shm)
Needs valgrind (apt-get install valgrind). A developer tool: CI does not run it.
"""
import argparse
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
import wzorzec  # noqa: E402  (the recorder of the floors: the same reading of a trace)

PROGRAMY = [
    # program, the file it writes, the file it reads first (None: none)
    ("demo_zapis", "prob1.txt", None),
    ("demo_odczyt", "prob2.txt", "prob1.txt"),
]
# The peer of demo_odczyt, the file it writes and the file it reads, and the program that writes that.
RYWAL = ("demo_odczyt", "boost_odczyt", "boost2.txt", "boost1.txt", "boost_przygotuj")
# The bound: the C floor with one C++ stream made at start-up (bench/jeden_strumien.cpp), timed
# in every round beside the C floor; no program of the streams can be faster.
CEL_CZAS_C = 1.10
CEL_INSTRUKCJE_STRUMIENIE = 1.0
CEL_PAMIEC_STRUMIENIE = 1.05
CEL_INSTRUKCJE_RYWALA = 0.8
# The save and load benchmarks and their peers (the same name with "_boost").
PARY = ["Zapisz_pamiec", "Zapisz_plik", "Odczytaj_pamiec", "Odczytaj_plik"]
POWTORZENIA_PAR = 5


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
    """What one run saves besides its bytes (wzorzec.Kroki_trwalosci), from its system call trace."""
    slad = wzorzec.Slad("valgrind", sciezka, folder, os.path.join(folder, "wyjscie.txt"))
    return wzorzec.Kroki_trwalosci(wzorzec.Kroki(slad, plik_wy, plik_we))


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


def Pary(pomiary, folder):
    """The median real time in microseconds of each benchmark of PARY and of its peer."""
    nazwy = "|".join(PARY)
    przebieg = subprocess.run(
        [pomiary, "--benchmark_filter=^(%s)(_boost)?$" % nazwy, "--benchmark_format=json",
         "--benchmark_repetitions=%d" % POWTORZENIA_PAR, "--benchmark_report_aggregates_only=true",
         "--benchmark_min_time=0.2"],
        cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True)
    mnoznik = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    czasy = {}
    for w in json.loads(przebieg.stdout)["benchmarks"]:
        if w.get("aggregate_name") == "median":
            if w.get("error_occurred"):
                sys.exit("benchmark %s failed: %s" % (w["run_name"], w.get("error_message", "")))
            czasy[w["run_name"]] = w["real_time"] * mnoznik[w["time_unit"]]
    for nazwa in PARY:
        for n in (nazwa, nazwa + "_boost"):
            if n not in czasy:
                sys.exit("the benchmark %s gave no figure" % n)
    return czasy


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("rundy", nargs="?", type=int, default=101)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build",
                                                        "bench"))
    parser.add_argument("--programy", help="take the two programs from this folder instead (a changed build)")
    parser.add_argument("--ramdysk", default="/dev/shm")
    a = parser.parse_args()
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
    rdzenie = len(os.sched_getaffinity(0))
    print("Whole-process comparison: %d rounds, %d cores (nproc), programs and working folders in %s%s"
          % (a.rundy, rdzenie, miejsce, " (RAM disk)" if na_ramdysku else " (no RAM disk at %s)" % a.ramdysk))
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

            # 2. The floors and the peer do the same observable I/O, and save alike.
            for k in rodzaje:
                Uruchom(sciezki[k], foldery[k])
            konsola = Czytaj(os.path.join(foldery["program"], "wyjscie.txt"))
            for k in rodzaje:
                if Czytaj(os.path.join(foldery[k], "wyjscie.txt")) != konsola:
                    sys.exit("%s prints another text than %s" % (zrodla[k + "_" + program], program))
            for k in ("c", "strumienie", "c_strumien"):
                if Czytaj(os.path.join(foldery[k], plik_wy)) != Czytaj(os.path.join(foldery["program"], plik_wy)):
                    sys.exit("%s writes another %s than %s" % (zrodla[k + "_" + program], plik_wy, program))
            kroki = {k: Kroki_zapisu(sciezki[k], foldery[k], *pliki[k]) for k in rodzaje}
            for k in rodzaje:
                if kroki[k] != kroki["program"]:
                    sys.exit("%s saves in other steps (%s) than %s (%s)"
                             % (zrodla[k + "_" + program], kroki[k], program, kroki["program"]))
            print("  %-12s %s" % (program, kroki["program"]))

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
                "czas": {k: statistics.median(v) for k, v in czasy.items()},
                "iloraz_czasu": {k: statistics.median(p / c for p, c in zip(czasy["program"], czasy[k]))
                                 for k in rodzaje},
                "iloraz_c_strumienia": statistics.median(s / c for s, c in zip(czasy["c_strumien"], czasy["c"])),
                "instrukcje": instrukcje,
                "pamiec": {k: statistics.median(v) for k, v in pamiec.items()},
            }
            w["iloraz_instrukcji"] = {k: instrukcje["program"] / v for k, v in instrukcje.items()}
            w["iloraz_pamieci"] = {k: w["pamiec"]["program"] / v for k, v in w["pamiec"].items()}
            wyniki.append(w)

        # 5. The save and load benchmarks beside their peer.
        pary = Pary(kopie["pomiary"], roboczy)

    cele = []  # (what, ratio, goal, met)

    def Cel(co, iloraz, prog, scisle=False):
        cele.append((co, iloraz, ("below %.2f" if scisle else "at most %.2f") % prog,
                     iloraz < prog if scisle else iloraz <= prog))

    print()
    print("%-12s %28s %34s %30s" % ("", "wall time, median ms", "instructions (callgrind)", "peak memory, median KiB"))
    print("%-12s %8s %8s %10s %12s %12s %8s %8s %10s %8s" % (
        "program", "program", "C floor", "ratio", "program", "stream fl.", "ratio", "program", "stream fl.", "ratio"))
    for w in wyniki:
        print("%-12s %8.3f %8.3f %10.2f %12d %12d %8.2f %8d %10d %8.2f" % (
            w["program"], w["czas"]["program"] * 1e3, w["czas"]["c"] * 1e3, w["iloraz_czasu"]["c"],
            w["instrukcje"]["program"], w["instrukcje"]["strumienie"], w["iloraz_instrukcji"]["strumienie"],
            w["pamiec"]["program"], w["pamiec"]["strumienie"], w["iloraz_pamieci"]["strumienie"]))
        Cel("%s wall time / C floor" % w["program"], w["iloraz_czasu"]["c"], CEL_CZAS_C)
        Cel("%s instructions / stream floor" % w["program"], w["iloraz_instrukcji"]["strumienie"],
            CEL_INSTRUKCJE_STRUMIENIE)
        Cel("%s peak memory / stream floor" % w["program"], w["iloraz_pamieci"]["strumienie"], CEL_PAMIEC_STRUMIENIE)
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
    print("Goals:")
    for co, iloraz, prog, spelniony in cele:
        print("  %-44s %6.2f  %-13s %s" % (co, iloraz, prog, "met" if spelniony else "not met"))
    print("%d of %d goals met" % (sum(1 for c in cele if c[3]), len(cele)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
