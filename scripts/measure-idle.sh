#!/usr/bin/env bash
# The real program on an idle play screen under Xvfb: CPU time per presented
# frame, share of a core, frame rhythm and peak resident size in a window;
# then full screen with and without a window manager (where the frame lands,
# and the pointer mapped back). Fails when a check fails.
#   scripts/measure-idle.sh [program] [--seconds N] [--max-cpu PERCENT]
# The program defaults to build/bin/skirmish (build it first, e.g. with
# ./play.sh or ./test.sh). Installs Xvfb, openbox, xdotool and xwd if missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$root/build/bin/skirmish"
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then program="$(realpath "$1")"; shift; fi
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
cd "$root"

scripts/install-deps.sh xvfb openbox xdotool x11-apps x11-utils python3 libsdl2-dev g++

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -O2 -shared -fPIC -o "$work/frame_clock.so" scripts/frame_clock.cpp \
    $(pkg-config --cflags sdl2) -ldl
python3 scripts/measure_idle.py "$program" "$work/frame_clock.so" "$@"
