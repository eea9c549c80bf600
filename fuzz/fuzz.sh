#!/usr/bin/env bash
# Fuzzing of the load path: AFL++ feeds bytes as "prob1.txt" to odczyt_i_operacje (fuzz/), which
# runs demo_odczyt's own script (loads, writes "prob2.txt") with a step of its own after the
# resave: ordinary operations on what it loaded (removals of copies, returns, loans,
# reservations) and a save of the result to "prob3.txt"; the script then prints the five
# registers and clears them, so that a link the load left inconsistent is used.
# The fork server starts every input from the program's state before main (empty registers, the
# id counter and the creation hook's counters as at start). The programs are built with
# AddressSanitizer and UndefinedBehaviorSanitizer, so any invalid access, leak-free or not, and any
# undefined behaviour aborts the run and counts as a crash.
#
#   fuzz/fuzz.sh [-t SECONDS] [-j INSTANCES] [-b BUILD_FOLDER] [-o OUTPUT_FOLDER]
#
# The fuzzer splices the words of the file format from fuzz/slownik.txt into its inputs.
# Defaults: 120 seconds, up to 4 instances (one per core, one core left free), the build folder
# build/fuzz of the `fuzz` preset, the output in a new folder under /dev/shm (or TMPDIR), removed
# when the run passes (an output folder given with -o is kept). The
# seeds are fuzz/ziarna/* and the file that the freshly built demo_zapis writes. At the end the
# script prints the executions, crashes and hangs, replays every crash with a readable report,
# replays every hang without the fuzzer's time limit, and replays the whole corpus once more
# outside the fuzzer, this time with leak detection on. It fails on any crash, any input that
# hangs for good, and any sanitizer report.
set -euo pipefail

zrodla="$(cd "$(dirname "$0")/.." && pwd)"
czas=120
instancje=""
budowa=""
wyniki=""
while getopts "t:j:b:o:" opcja; do
  case "$opcja" in
    t) czas="$OPTARG" ;;
    j) instancje="$OPTARG" ;;
    b) budowa="$OPTARG" ;;
    o) wyniki="$OPTARG" ;;
    *) echo "usage: $0 [-t SECONDS] [-j INSTANCES] [-b BUILD_FOLDER] [-o OUTPUT_FOLDER]" >&2; exit 2 ;;
  esac
done

if [[ -z "$instancje" ]]; then
  rdzenie=$(nproc)
  instancje=$((rdzenie > 1 ? rdzenie - 1 : 1))
  ((instancje > 4)) && instancje=4
fi

# Tools: AFL++ from Debian when it is missing (the CI machine starts without it).
if ! dpkg-query -W -f='${Status}' afl++ 2>/dev/null | grep -q "install ok installed" && [[ $(id -u) -eq 0 ]]; then
  echo "fuzz: installing afl++"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q afl++
fi
if ! command -v afl-fuzz >/dev/null || ! command -v afl-clang-fast++ >/dev/null; then
  echo "fuzz: afl-fuzz and afl-clang-fast++ are needed (Debian package afl++)" >&2
  exit 1
fi

# Build: the target and demo_zapis (which writes a seed), instrumented and sanitized, dynamically
# linked (the sanitizers need it).
export AFL_QUIET=1
if [[ -z "$budowa" ]]; then
  budowa="$zrodla/build/fuzz"
  cmake --preset fuzz -S "$zrodla" >/dev/null
else
  cmake --preset fuzz -S "$zrodla" -B "$budowa" >/dev/null
fi
cmake --build "$budowa" --target demo_zapis odczyt_i_operacje
program="$budowa/fuzz/odczyt_i_operacje"
zapis="$budowa/programy/demo_zapis"
[[ -x "$program" && -x "$zapis" ]] || { echo "fuzz: the programs were not built" >&2; exit 1; }

wlasne_wyniki=0
if [[ -z "$wyniki" ]]; then
  wlasne_wyniki=1
  baza=/dev/shm
  [[ -d "$baza" && -w "$baza" ]] || baza="${TMPDIR:-/tmp}"
  wyniki="$(mktemp -d "$baza/pdc-fuzz.XXXXXX")"
else
  rm -rf "$wyniki"
  mkdir -p "$wyniki"
fi
wyniki="$(cd "$wyniki" && pwd)"
mkdir -p "$wyniki/wejscie" "$wyniki/praca"

# The sanitizers abort on their first report, without symbolizing (as the fuzzer requires);
# leaks are looked for in the replay at the end, where they cost less.
export ASAN_OPTIONS="abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:symbolize=0:print_stacktrace=0"

# Seeds: the hand-made files and what demo_zapis writes now.
cp "$zrodla"/fuzz/ziarna/* "$wyniki/wejscie/"
mkdir -p "$wyniki/praca/zapis"
(cd "$wyniki/praca/zapis" && "$zapis" </dev/null >/dev/null)
if [[ -s "$wyniki/praca/zapis/prob1.txt" ]]; then
  cp "$wyniki/praca/zapis/prob1.txt" "$wyniki/wejscie/z_demo_zapis.txt"
else
  echo "fuzz: demo_zapis wrote no prob1.txt" >&2
  exit 1
fi

export AFL_NO_UI=1
export AFL_SKIP_CPUFREQ=1
export AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export AFL_NO_AFFINITY=1
export AFL_NO_CRASH_README=1
export AFL_FORKSRV_INIT_TMOUT=20000
unset AFL_QUIET

echo "fuzz: $instancje instance(s) for $czas s, output in $wyniki"
pids=()
for ((i = 0; i < instancje; i++)); do
  if ((i == 0)); then rola=(-M f0); else rola=(-S "f$i"); fi
  katalog="$wyniki/praca/f$i"
  mkdir -p "$katalog"
  # Each instance works in its own folder: the program reads and writes there.
  (cd "$katalog" && exec timeout -k 10 $((czas + 120)) afl-fuzz "${rola[@]}" -i "$wyniki/wejscie" -o "$wyniki/wyjscie" \
      -m none -t 2000 -V "$czas" -x "$zrodla/fuzz/slownik.txt" -f prob1.txt -- "$program") >"$wyniki/f$i.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done

wykonania=0
for plik in "$wyniki"/wyjscie/*/fuzzer_stats; do
  [[ -f "$plik" ]] || continue
  n=$(awk -F' *: *' '$1 == "execs_done" {print $2}' "$plik")
  wykonania=$((wykonania + ${n:-0}))
done
shopt -s nullglob
awarie=("$wyniki"/wyjscie/*/crashes/id:*)
zawieszenia=("$wyniki"/wyjscie/*/hangs/id:*)
kolejka=("$wyniki"/wyjscie/*/queue/id:*)
shopt -u nullglob
echo "fuzz: $wykonania executions in $czas s by $instancje instance(s): ${#awarie[@]} crash(es), ${#zawieszenia[@]} hang(s), ${#kolejka[@]} corpus entries"
if ((status != 0)) || [[ ! -f "$wyniki/wyjscie/f0/fuzzer_stats" ]]; then
  echo "fuzz: afl-fuzz did not run to its end; its log:" >&2
  tail -n 30 "$wyniki/f0.log" >&2
  exit 1
fi

# Replays run the sanitized program on one input in a folder of their own, with readable reports.
# The program's own messages about a damaged file go to the error output too; only a sanitizer's
# report counts.
replay_folder="$wyniki/praca/powtorka"
mkdir -p "$replay_folder"
Powtorz() {  # input file, time limit in seconds; prints the program's error output on failure
  cp "$1" "$replay_folder/prob1.txt"
  (cd "$replay_folder" && timeout -k 5 "$2" "$program" </dev/null >/dev/null 2>"$replay_folder/bledy")
}
Raport_sanitizera() {
  grep -qE '(Address|Leak|UndefinedBehavior)Sanitizer|runtime error:' "$replay_folder/bledy"
}
export ASAN_OPTIONS="abort_on_error=1:symbolize=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

bledy=0
for plik in "${awarie[@]}"; do
  echo "fuzz: crash $plik" >&2
  Powtorz "$plik" 30 || true
  head -n 40 "$replay_folder/bledy" >&2
  bledy=$((bledy + 1))
done
for plik in "${zawieszenia[@]}"; do
  if ! Powtorz "$plik" 30; then
    echo "fuzz: hang (or failure) without the fuzzer's time limit: $plik" >&2
    head -n 40 "$replay_folder/bledy" >&2
    bledy=$((bledy + 1))
  fi
done
zle=0
for plik in "${kolejka[@]}"; do
  if ! Powtorz "$plik" 30 || Raport_sanitizera; then
    echo "fuzz: sanitizer report on corpus entry $plik" >&2
    head -n 40 "$replay_folder/bledy" >&2
    zle=$((zle + 1))
  fi
done
echo "fuzz: corpus replayed with leak detection: ${#kolejka[@]} entries, $zle with a report"
bledy=$((bledy + zle))
if ((bledy > 0)); then
  echo "fuzz: FAILED; the inputs are in $wyniki/wyjscie" >&2
  exit 1
fi
echo "fuzz: passed"
((wlasne_wyniki == 0)) || rm -rf "$wyniki"
