#!/usr/bin/env bash
# The test command tests/testuj.sh against stand-ins for dpkg-query, id, apt-get and cmake put
# first on PATH: each case sets which packages are installed and whose user runs it, and checks
# the status, what it printed and which of apt-get and cmake it ran, with which arguments.
#   tests/instalacja/sprawdz_testuj.sh
set -euo pipefail

zrodla="$(cd "$(dirname "$0")/../.." && pwd)"
praca="$(mktemp -d "${TMPDIR:-/tmp}/testuj.XXXXXX")"
trap 'rm -rf "$praca"' EXIT
mkdir "$praca/bin"
cat >"$praca/bin/dpkg-query" <<'KONIEC'
#!/usr/bin/env bash
# -W -f=FORMAT PACKAGE...: a line for every package named in ZAINSTALOWANE, status 1 when any is not.
shift 2
kod=0
for p in "$@"; do
  if [[ " $ZAINSTALOWANE " == *" $p "* ]]; then echo "$p installed"; else kod=1; fi
done
exit $kod
KONIEC
cat >"$praca/bin/id" <<'KONIEC'
#!/usr/bin/env bash
echo "$UZYTKOWNIK"
KONIEC
for program in apt-get cmake; do
  printf '#!/usr/bin/env bash\necho "%s $*" >>"$DZIENNIK"\n' "$program" >"$praca/bin/$program"
done
chmod +x "$praca/bin/"*

potrzebne="cmake ninja-build g++ libgtest-dev libgmock-dev librapidcheck-dev python3 pkgconf"
bledy=0
# case: description, installed packages, user id, expected status, expected calls (one per line),
# a text that standard error must hold (or empty), further arguments of the command.
Przypadek() {
  local opis="$1" zainstalowane="$2" uzytkownik="$3" status="$4" wywolania="$5" blad="$6"
  shift 6
  : >"$praca/dziennik"
  local kod=0
  ZAINSTALOWANE="$zainstalowane" UZYTKOWNIK="$uzytkownik" DZIENNIK="$praca/dziennik" PATH="$praca/bin:$PATH" \
    bash "$zrodla/tests/testuj.sh" "$@" >"$praca/wyjscie" 2>"$praca/bledy" || kod=$?
  local zle=""
  ((kod == status)) || zle+=" status $kod, not $status;"
  [[ "$(cat "$praca/dziennik")" == "$wywolania" ]] || zle+=" ran:
$(cat "$praca/dziennik")
instead of:
$wywolania
"
  [[ -z "$blad" ]] || grep -qxF "$blad" "$praca/bledy" || zle+=" no line '$blad' on standard error;"
  if [[ -n "$zle" ]]; then
    echo "testuj: $opis:$zle"
    cat "$praca/bledy"
    bledy=$((bledy + 1))
  else
    echo "testuj: $opis: as expected"
  fi
}

uruchom="cmake --workflow --preset test"
Przypadek "everything installed, no root" "$potrzebne" 1000 0 "$uruchom" ""
Przypadek "everything installed, root" "$potrzebne" 0 0 "$uruchom" ""
Przypadek "two packages missing, no root" "cmake ninja-build g++ libgtest-dev libgmock-dev python3" 1000 1 "" \
  "sudo apt-get install librapidcheck-dev pkgconf"
Przypadek "two packages missing, root" "cmake ninja-build g++ libgtest-dev libgmock-dev python3" 0 0 \
  "apt-get update -q
apt-get install -y -q librapidcheck-dev pkgconf
$uruchom" ""
Przypadek "a further package, missing, no root" "$potrzebne" 1000 1 "" "sudo apt-get install clang" clang
Przypadek "a further package, installed" "$potrzebne clang" 1000 0 "$uruchom" "" clang
((bledy == 0)) || { echo "testuj: FAILED"; exit 1; }
