#!/usr/bin/env bash
# Memory check of both programs under valgrind memcheck: no invalid read or write, no use of an
# uninitialised value, no byte definitely or indirectly lost. The programs are built dynamically
# linked (DEMO_STATIC OFF: valgrind cannot follow the allocator of a static binary), once without
# optimisation and once optimised as they are shipped (the optimiser may drop what keeps a block
# reachable), and run with no standard input, so every key wait returns at once.
#
#   tests/odpornosc/memcheck.sh [BUILD_FOLDER]      (default: build/memcheck; one sub-folder per build)
#
# Runs: demo_zapis in an empty folder; demo_odczyt on the file demo_zapis wrote, with no
# "prob1.txt", with a folder, an empty file and an unreadable file (readable to root) in its
# place, on every file of fuzz/ziarna (cut, duplicated entries, links to wrong classes, more than
# 100 entries, long values, ...) and on every input kept in tests/odpornosc/przypadki (its
# README aside); the fuzzing target odczyt_i_operacje (demo_odczyt's run with ordinary operations
# after the load) on each of those files.
set -euo pipefail

zrodla="$(cd "$(dirname "$0")/../.." && pwd)"
budowa="${1:-$zrodla/build/memcheck}"

if ! dpkg-query -W -f='${Status}' valgrind 2>/dev/null | grep -q "install ok installed" && [[ $(id -u) -eq 0 ]]; then
  echo "memcheck: installing valgrind"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q valgrind
fi
if ! command -v valgrind >/dev/null; then
  echo "memcheck: valgrind is needed (Debian package valgrind)" >&2
  exit 1
fi

praca="$(mktemp -d "${TMPDIR:-/tmp}/memcheck.XXXXXX")"
trap 'chmod -R u+rwx "$praca" 2>/dev/null; rm -rf "$praca"' EXIT

przebiegi=0
bledy=0
# Runs one program under memcheck in the given folder, with no standard input. The programs end
# with 1 when a load or save failed, which several runs make happen on purpose; valgrind's own
# status (99) or any other status is a failure.
Sprawdz() {  # name, program, folder
  local nazwa="$1" program="$2" folder="$3"
  przebiegi=$((przebiegi + 1))
  local dziennik="$praca/przebieg$przebiegi.valgrind"
  local wynik=0
  (cd "$folder" && valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
      --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
      --track-origins=yes --log-file="$dziennik" "$program" </dev/null >"$praca/przebieg$przebiegi.out" \
      2>"$praca/przebieg$przebiegi.err") || wynik=$?
  if ((wynik != 0 && wynik != 1)); then
    echo "memcheck: $nazwa: FAILED (exit status $wynik)"
    sed -n '1,60p' "$dziennik"
    bledy=$((bledy + 1))
  else
    echo "memcheck: $nazwa: clean"
  fi
}

Folder() {  # name; a new empty folder
  mkdir -p "$praca/$rodzaj/$1"
  echo "$praca/$rodzaj/$1"
}

for rodzaj in Debug RelWithDebInfo; do
  cmake -S "$zrodla" -B "$budowa/$rodzaj" -G Ninja -DCMAKE_BUILD_TYPE="$rodzaj" -DCMAKE_CXX_COMPILER=g++ \
    -DDEMO_STATIC=OFF -DDEMO_TESTS=OFF >/dev/null
  cmake --build "$budowa/$rodzaj" --target demo_zapis demo_odczyt odczyt_i_operacje
  zapis="$budowa/$rodzaj/programy/demo_zapis"
  odczyt="$budowa/$rodzaj/programy/demo_odczyt"
  operacje="$budowa/$rodzaj/fuzz/odczyt_i_operacje"

  f=$(Folder zapis)
  Sprawdz "$rodzaj demo_zapis" "$zapis" "$f"
  if [[ ! -s "$f/prob1.txt" ]]; then
    echo "memcheck: $rodzaj demo_zapis wrote no prob1.txt"
    bledy=$((bledy + 1))
  fi
  zapisany="$f/prob1.txt"

  f=$(Folder odczyt)
  cp "$zapisany" "$f/prob1.txt"
  Sprawdz "$rodzaj demo_odczyt" "$odczyt" "$f"
  if ! cmp -s "$f/prob1.txt" "$f/prob2.txt"; then
    echo "memcheck: $rodzaj demo_odczyt: prob2.txt differs from prob1.txt"
    bledy=$((bledy + 1))
  fi

  f=$(Folder brak_pliku)
  Sprawdz "$rodzaj demo_odczyt without prob1.txt" "$odczyt" "$f"

  f=$(Folder folder)
  mkdir "$f/prob1.txt"
  Sprawdz "$rodzaj demo_odczyt with a folder as prob1.txt" "$odczyt" "$f"

  f=$(Folder pusty)
  : >"$f/prob1.txt"
  Sprawdz "$rodzaj demo_odczyt with an empty prob1.txt" "$odczyt" "$f"

  f=$(Folder nieczytelny)
  cp "$zapisany" "$f/prob1.txt"
  chmod 000 "$f/prob1.txt"
  Sprawdz "$rodzaj demo_odczyt with an unreadable prob1.txt" "$odczyt" "$f"

  shopt -s nullglob
  for plik in "$zrodla"/fuzz/ziarna/* "$zrodla"/tests/odpornosc/przypadki/*; do
    [[ "$(basename "$plik")" != README.md ]] || continue
    nazwa="$rodzaj demo_odczyt on $(basename "$(dirname "$plik")")/$(basename "$plik")"
    f=$(Folder "p$przebiegi")
    cp "$plik" "$f/prob1.txt"
    Sprawdz "$nazwa" "$odczyt" "$f"
    f=$(Folder "p$przebiegi")
    cp "$plik" "$f/prob1.txt"
    Sprawdz "$rodzaj odczyt_i_operacje on $(basename "$plik")" "$operacje" "$f"
  done
done

echo "memcheck: $((przebiegi - bledy)) passed, $bledy failed"
((bledy == 0))
