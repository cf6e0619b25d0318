#!/usr/bin/env bash
# The real program on an idle play screen under Xvfb: CPU time per presented
# frame, share of a core, frames presented a second of wall time, frame
# rhythm and peak resident size, in a window and in full screen on
# 1280x1024 and 1920x1080 screens with and without a window manager; and
# where the full-screen frame lands and that the pointer is mapped back.
# The rhythm is judged between stalls, against the rhythm each run of
# frames keeps; the stalls are counted apart. Fails when a check fails or a
# figure is past its limit; frames late or missed while the machine was
# loaded (load average at or above the core count, or other processes busy
# on most cores) are reported with the load instead of failed.
#   scripts/measure-idle.sh [program] [--seconds N] [--max-cpu PERCENT]
#                           [--max-full-cpu PERCENT] [--max-peak-mb MB]
#                           [--display N]
# Xvfb takes a free display unless --display N names one; a display that
# another server holds is refused. The program defaults to
# build/bin/skirmish/skirmish, the Release build ./play.sh makes (build it
# first). Says which packages it is missing, and why each is needed, before
# installing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
for arg in "$@"; do
  case "$arg" in
    -h | --help)
      echo "usage:"
      sed -n '/^#   scripts/,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
      exit 0 ;;
  esac
done
program="$root/build/bin/skirmish/skirmish"
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then program="$(realpath "$1")"; shift; fi
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
cd "$root"

# What each package is for.
needs=(
  "xvfb:the X server without a screen that the program runs on"
  "openbox:a window manager, to check full screen under one"
  "xdotool:finds the program's window, types its keys and moves the pointer"
  "x11-apps:xwd, screenshots to find where the frame lands"
  "libgl1-mesa-dri:Mesa's software OpenGL (llvmpipe), what an SDL renderer gets under Xvfb as on a machine without a graphics driver"
  "python3:runs the measurement"
  "g++:builds the frame clock loaded into the program"
  "pkg-config:finds SDL's headers for the frame clock"
  "libsdl2-dev:SDL's headers for the frame clock"
)
missing=()
for need in "${needs[@]}"; do
  package="${need%%:*}"
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null |
      grep -q "install ok installed"; then
    echo "measure-idle: will install $package: ${need#*:}"
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "measure-idle: installing ${missing[*]} with apt-get (through sudo when not run as root, so it may ask for a password), then measuring"
  scripts/install-deps.sh "${missing[@]}"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -O2 -shared -fPIC -o "$work/frame_clock.so" scripts/frame_clock.cpp \
    $(pkg-config --cflags sdl2) -ldl
# The judging, first on made-up cases.
python3 scripts/measure_idle.py --self-check >"$work/self-check.log" ||
  { cat "$work/self-check.log"; exit 1; }
python3 scripts/measure_idle.py "$program" "$work/frame_clock.so" "$@"
