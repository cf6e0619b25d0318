#!/usr/bin/env bash
# The real program on an idle play screen under Xvfb: CPU time per presented
# frame, share of a core, frame rhythm and peak resident size in a window;
# then full screen with and without a window manager (where the frame lands,
# and the pointer mapped back). Fails when a check fails.
#   scripts/measure-idle.sh [program] [--seconds N] [--max-cpu PERCENT]
# The program defaults to build/bin/skirmish (build it first, e.g. with
# ./play.sh or ./test.sh). Installs Xvfb, openbox, xdotool and xwd if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/bin/skirmish
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then program="$1"; shift; fi
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }

packages=(xvfb openbox xdotool x11-apps x11-utils python3 libsdl2-dev g++)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -O2 -shared -fPIC -o "$work/frame_clock.so" scripts/frame_clock.cpp \
    $(pkg-config --cflags sdl2) -ldl
python3 scripts/measure_idle.py "$(realpath "$program")" "$work/frame_clock.so" "$@"
