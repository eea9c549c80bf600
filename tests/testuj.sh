#!/usr/bin/env bash
# The whole set-up and run of the tests on a fresh Debian 12 machine: installs the packages of the
# build and the tests that the machine lacks, then builds everything and runs every test
# (cmake --workflow --preset test). A package already installed costs one look-up in dpkg's
# database; apt-get runs only when something is missing, and only as root: anyone else gets the
# one apt-get line to run and the status 1. On a system without dpkg nothing is installed and
# the configure names whatever is missing.
#
#   bash tests/testuj.sh [PACKAGE...]      (further Debian packages to have, e.g. those of CI)
set -euo pipefail
cd "$(dirname "$0")/.."

potrzebne=(cmake ninja-build g++ libgtest-dev libgmock-dev librapidcheck-dev python3 pkgconf "$@")
if command -v dpkg-query >/dev/null; then
  # One query for every package; a package dpkg does not know prints nothing, so it is missing.
  zainstalowane=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${potrzebne[@]}" 2>/dev/null | awk '$2 == "installed" {print $1}' || true)
  brakujace=()
  for pakiet in "${potrzebne[@]}"; do
    grep -qxF "$pakiet" <<<"$zainstalowane" || brakujace+=("$pakiet")
  done
  if ((${#brakujace[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
      echo "testuj: the tests need packages this machine lacks; install them with:" >&2
      echo "sudo apt-get install ${brakujace[*]}" >&2
      exit 1
    fi
    echo "testuj: installing ${brakujace[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q "${brakujace[@]}"
  fi
fi

cmake --workflow --preset test
