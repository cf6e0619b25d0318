#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if missing
# (or the packages named as arguments instead): clang and its runtime
# libraries are for the fuzz build (libFuzzer and the sanitizers). apt's own
# output is shown only when it fails.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev
          zlib1g-dev libgtest-dev googletest libbenchmark-dev
          console-setup-linux clang libclang-rt-14-dev)
[ $# -eq 0 ] || packages=("$@")
# One dpkg-query for them all: a process a package cost a second on a busy
# machine.
# (It fails when one of them is unknown: the others still count.)
installed=" $({ dpkg-query -W -f='${Package}:${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
              sed -n 's/:install ok installed$//p' | tr '\n' ' ') "
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  log="$(mktemp)"
  if ! { $sudo apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi
