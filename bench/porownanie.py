#!/usr/bin/env python3
"""Whole-process comparison of the two programs with their floors.

For each program (demo_zapis, demo_odczyt) and its two floors (podloga_c_<program>, plain system
calls; podloga_strumienie_<program>, the standard C++ streams), all three static programs that do
the same observable I/O, this script

  1. checks that the floors write exactly what the program writes, to the console and to the file;
  2. runs the three in turn, N rounds, each with standard input at the end of the file (/dev/null)
     and standard output to a file, in a folder of their own, and takes the wall time and the
     peak resident memory of every run;
  3. counts the instructions of one run of each under callgrind.

It prints, for each program, the median over the rounds of the ratio of its wall time to the C
floor's in the same round, and the ratios of its instructions and of its median peak memory to
the stream floor's. The goal is every ratio at most 1.5.

Usage: python3 bench/porownanie.py [N] [--build build/bench]
  N        rounds (default 31, at least 20)
  --build  the bench build folder (default: build/bench beside this script's folder)
Needs valgrind (apt-get install valgrind). A developer tool: CI does not run it.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMY = [
    # program, the file it writes, the file it reads first (None: none)
    ("demo_zapis", "prob1.txt", None),
    ("demo_odczyt", "prob2.txt", "prob1.txt"),
]
CEL = 1.5


def Sciezki(build, program, programy=None):
    return {
        "program": os.path.join(programy or os.path.join(build, "programy"), program),
        "c": os.path.join(build, "bench", "podloga_c_" + program),
        "strumienie": os.path.join(build, "bench", "podloga_strumienie_" + program),
    }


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


def Czytaj(sciezka):
    with open(sciezka, "rb") as f:
        return f.read()


def Przygotuj(folder, plik_we, wzor):
    os.makedirs(folder, exist_ok=True)
    if plik_we:
        shutil.copyfile(wzor, os.path.join(folder, plik_we))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("rundy", nargs="?", type=int, default=31)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build",
                                                        "bench"))
    parser.add_argument("--programy", help="take the two programs from this folder instead (a changed build)")
    a = parser.parse_args()
    if a.rundy < 20:
        sys.exit("at least 20 rounds, for a stable median")
    if shutil.which("valgrind") is None:
        sys.exit("valgrind is needed for the instruction counts: apt-get install valgrind")
    build = os.path.abspath(a.build)
    pomocnik = os.path.join(build, "bench", "szczyt_pamieci")
    for program, _, _ in PROGRAMY:
        for sciezka in list(Sciezki(build, program, a.programy).values()) + [pomocnik]:
            if not os.access(sciezka, os.X_OK):
                sys.exit("%s is missing: cmake --preset bench && cmake --build --preset bench" % sciezka)

    rdzenie = len(os.sched_getaffinity(0))
    print("Whole-process comparison: %d rounds, %d cores (nproc), goal: every ratio at most %.1f"
          % (a.rundy, rdzenie, CEL))
    wyniki = []
    with tempfile.TemporaryDirectory(prefix="porownanie_", dir=build) as roboczy:
        # The file that demo_odczyt reads, as demo_zapis writes it.
        zrodlo = os.path.join(roboczy, "zrodlo")
        os.makedirs(zrodlo)
        Uruchom(Sciezki(build, "demo_zapis", a.programy)["program"], zrodlo)
        wzor = os.path.join(zrodlo, "prob1.txt")

        for program, plik_wy, plik_we in PROGRAMY:
            sciezki = Sciezki(build, program, a.programy)
            foldery = {k: os.path.join(roboczy, program, k) for k in sciezki}
            for k in sciezki:
                Przygotuj(foldery[k], plik_we, wzor)

            # 1. The floors do the same observable I/O.
            for k in sciezki:
                Uruchom(sciezki[k], foldery[k])
            for k in ("c", "strumienie"):
                for plik in ("wyjscie.txt", plik_wy):
                    if Czytaj(os.path.join(foldery[k], plik)) != Czytaj(os.path.join(foldery["program"], plik)):
                        sys.exit("%s writes another %s than %s" % (sciezki[k], plik, program))

            # 2. Wall time and peak memory, the three in turn in every round.
            czasy = {k: [] for k in sciezki}
            pamiec = {k: [] for k in sciezki}
            for _ in range(a.rundy):
                for k in sciezki:
                    czasy[k].append(Uruchom(sciezki[k], foldery[k]))
                for k in sciezki:
                    pamiec[k].append(Pamiec(sciezki[k], foldery[k], pomocnik))
            iloraz_czasu = statistics.median(p / c for p, c in zip(czasy["program"], czasy["c"]))

            # 3. Instructions, deterministic: one run each.
            instrukcje = {k: Instrukcje(sciezki[k], foldery[k]) for k in ("program", "strumienie")}

            wyniki.append({
                "program": program,
                "czas": {k: statistics.median(v) for k, v in czasy.items()},
                "iloraz_czasu": iloraz_czasu,
                "instrukcje": instrukcje,
                "iloraz_instrukcji": instrukcje["program"] / instrukcje["strumienie"],
                "pamiec": {k: statistics.median(v) for k, v in pamiec.items()},
                "iloraz_pamieci": statistics.median(pamiec["program"]) / statistics.median(pamiec["strumienie"]),
            })

    print()
    print("%-12s %28s %34s %30s" % ("", "wall time, median ms", "instructions (callgrind)", "peak memory, median KiB"))
    print("%-12s %8s %8s %10s %12s %12s %8s %8s %8s %10s" % (
        "program", "program", "C floor", "ratio", "program", "stream fl.", "ratio", "program", "stream fl.", "ratio"))
    dobre = True
    for w in wyniki:
        ilorazy = (w["iloraz_czasu"], w["iloraz_instrukcji"], w["iloraz_pamieci"])
        dobre = dobre and all(i <= CEL for i in ilorazy)
        print("%-12s %8.3f %8.3f %10.2f %12d %12d %8.2f %8d %10d %8.2f" % (
            w["program"], w["czas"]["program"] * 1e3, w["czas"]["c"] * 1e3, w["iloraz_czasu"],
            w["instrukcje"]["program"], w["instrukcje"]["strumienie"], w["iloraz_instrukcji"],
            w["pamiec"]["program"], w["pamiec"]["strumienie"], w["iloraz_pamieci"]))
    print()
    print("(stream floor wall time, median ms: %s)" % ", ".join(
        "%s %.3f" % (w["program"], w["czas"]["strumienie"] * 1e3) for w in wyniki))
    print("goal met: every ratio at most %.1f" % CEL if dobre else "goal NOT met: some ratio above %.1f" % CEL)
    return 0 if dobre else 1


if __name__ == "__main__":
    sys.exit(main())
