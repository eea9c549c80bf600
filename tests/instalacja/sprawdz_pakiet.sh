#!/usr/bin/env bash
# The Debian packages of a build: `cpack -G DEB` in the build folder, then their contents by
# dpkg-deb -c, then their files unpacked into a temporary root and used from there:
# - pdc-biblioteka holds exactly /usr/bin/demo_zapis and /usr/bin/demo_odczyt, and the unpacked
#   programs print and write exactly the committed transcripts and files (tests/programy/dane);
# - libpdc-dev holds the framework's library (in the multiarch folder), its headers under
#   /usr/include/pdc, the CMake package pdc and pdc.pc, nothing else, and examples/ builds and
#   runs against the unpacked /usr alone (tests/instalacja/Sprawdz_instalacje.cmake);
# - each holds its copyright file and changelog in /usr/share/doc/<package> and names a
#   maintainer with an address.
#
#   tests/instalacja/sprawdz_pakiet.sh [BUILD_FOLDER]      (default: build/default, built already)
set -euo pipefail

zrodla="$(cd "$(dirname "$0")/../.." && pwd)"
budowa="$(cd "${1:-$zrodla/build/default}" && pwd)"
praca="$(mktemp -d "${TMPDIR:-/tmp}/pakiet.XXXXXX")"
trap 'rm -rf "$praca"' EXIT

rm -f "$budowa"/*.deb
(cd "$budowa" && cpack -G DEB >"$praca/cpack.log") || { cat "$praca/cpack.log"; exit 1; }

bledy=0
# Checks the files (not the folders) of one package against a list of patterns: every file must
# match one of them and every pattern must match a file.
Sprawdz_zawartosc() {  # package file, patterns...
  local deb="$1"
  shift
  local pliki
  pliki=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}')
  local plik wzorzec pasuje
  while read -r plik; do
    pasuje=0
    for wzorzec in "$@"; do
      [[ "$plik" =~ ^${wzorzec}$ ]] && pasuje=1
    done
    if ((pasuje == 0)); then
      echo "pakiet: $(basename "$deb") holds an unexpected file $plik"
      bledy=$((bledy + 1))
    fi
  done <<<"$pliki"
  for wzorzec in "$@"; do
    if ! grep -Eq "^${wzorzec}$" <<<"$pliki"; then
      echo "pakiet: $(basename "$deb") holds no file like $wzorzec"
      bledy=$((bledy + 1))
    fi
  done
  echo "pakiet: $(basename "$deb"): $(wc -l <<<"$pliki") files"
}

shopt -s nullglob
programy=("$budowa"/pdc-biblioteka_*.deb)
ramy=("$budowa"/libpdc-dev_*.deb)
shopt -u nullglob
if ((${#programy[@]} != 1 || ${#ramy[@]} != 1)); then
  echo "pakiet: cpack made no pdc-biblioteka and libpdc-dev package:" "$budowa"/*.deb >&2
  exit 1
fi
# The library in the multiarch folder (lib/x86_64-linux-gnu on amd64).
lib="\\./usr/lib/$(gcc -print-multiarch)"
dokumenty() { echo "\\./usr/share/doc/$1/(copyright|changelog\\.gz)"; }
Sprawdz_zawartosc "${programy[0]}" '\./usr/bin/demo_zapis' '\./usr/bin/demo_odczyt' "$(dokumenty pdc-biblioteka)"
Sprawdz_zawartosc "${ramy[0]}" "$(dokumenty libpdc-dev)" \
  "$lib/libpdc\.a" \
  '\./usr/include/pdc/(kolekcje|trwalosc|format_tekstu|konsola)/[A-Za-z0-9_]+\.h' \
  "$lib/cmake/pdc/pdcConfig\.cmake" "$lib/cmake/pdc/pdcConfigVersion\.cmake" \
  "$lib/cmake/pdc/pdcTargets(-[a-z]+)?\.cmake" "$lib/pkgconfig/pdc\.pc"
((bledy == 0)) || { echo "pakiet: FAILED"; exit 1; }

korzen="$praca/korzen"
dpkg-deb -x "${programy[0]}" "$korzen"
dpkg-deb -x "${ramy[0]}" "$korzen"

# Each package names a maintainer with an address; its copyright file is in Debian's
# machine-readable form, and its changelog an entry of this version.
wersja=$(sed -n 's/^project(pdc_biblioteka VERSION \([0-9.]*\).*/\1/p' "$zrodla/CMakeLists.txt")
for deb in "${programy[0]}" "${ramy[0]}"; do
  pakiet=$(dpkg-deb -f "$deb" Package)
  opiekun=$(dpkg-deb -f "$deb" Maintainer)
  if [[ ! "$opiekun" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]]; then
    echo "pakiet: $pakiet: the maintainer '$opiekun' is not a name with an address"
    bledy=$((bledy + 1))
  fi
  if ! grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
      "$korzen/usr/share/doc/$pakiet/copyright"; then
    echo "pakiet: $pakiet: no machine-readable copyright file"
    bledy=$((bledy + 1))
  fi
  if [[ "$(gzip -dc "$korzen/usr/share/doc/$pakiet/changelog.gz" | sed -n 1p)" != "$pakiet ($wersja) stable; urgency=medium" ]]; then
    echo "pakiet: $pakiet: the changelog does not begin with the entry of $wersja"
    bledy=$((bledy + 1))
  fi
done
((bledy == 0)) || { echo "pakiet: FAILED"; exit 1; }

for przypadek in wydruk zapis odczyt; do
  cmake -DPROGRAM_ZAPIS="$korzen/usr/bin/demo_zapis" -DPROGRAM_ODCZYT="$korzen/usr/bin/demo_odczyt" \
    -DDANE="$zrodla/tests/programy/dane" -DFOLDER="$praca/pliki_$przypadek" -DPRZYPADEK="$przypadek" \
    -P "$zrodla/tests/programy/Sprawdz_pliki.cmake"
  echo "pakiet: the packaged programs, case $przypadek: as committed"
done

# The example against the unpacked framework, with the build's own compiler and flags.
ustawienie() { sed -n "s/^$1:[A-Z]*=//p" "$budowa/CMakeCache.txt"; }
cmake -DZRODLA="$zrodla" -DPREFIKS="$korzen/usr" -DFOLDER="$praca/przyklad" \
  -DKOMPILATOR="$(ustawienie CMAKE_CXX_COMPILER)" -DFLAGI="$(ustawienie CMAKE_CXX_FLAGS)" \
  -DTYP="$(ustawienie CMAKE_BUILD_TYPE)" -DGENERATOR="$(ustawienie CMAKE_GENERATOR)" \
  -DMAKE="$(ustawienie CMAKE_MAKE_PROGRAM)" -DBLEDY="$(ustawienie CMAKE_COMPILE_WARNING_AS_ERROR)" \
  -P "$zrodla/tests/instalacja/Sprawdz_instalacje.cmake"
echo "pakiet: examples/ built and ran against the unpacked libpdc-dev"
echo "pakiet: passed"
