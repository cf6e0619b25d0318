#!/usr/bin/env bash
# Installs what is missing, builds, generates the artwork and starts the game.
#   ./play.sh           the game against the computer
#   ./play.sh solo      two players at one computer
#   ./play.sh compact   play on the first window of the map
# Builds in build/ (./test.sh has folders of its own, so neither undoes the
# other); each program lies in its own folder, build/bin/<program>/, with
# its artwork, scenarios and saved games. The whole build output lies in
# build/build.log. JOBS=n sets the number of parallel jobs (default: every
# core).
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  "") program=skirmish ;;
  solo) program=skirmish_solo ;;
  compact) program=skirmish_compact ;;
  *) echo "usage: ./play.sh [solo|compact]" >&2; exit 2 ;;
esac
options=(-DCMAKE_BUILD_TYPE=Release -DSKIRMISH_TESTS=OFF -DSKIRMISH_BENCH=OFF)
# Ninja finds nothing to rebuild in a tenth of a second, where make takes
# one or two, and several on a busy machine. A build/ made before keeps the
# generator it was made with: CMake cannot change it there.
[ -f build/CMakeCache.txt ] || options+=(-G Ninja)

# The programs' own rule (platform/display_check.cpp): with neither DISPLAY
# nor WAYLAND_DISPLAY set there is no display, unless SDL_VIDEODRIVER names
# a driver. Said before the build, so a player over ssh need not wait for
# it to learn; the build needs no display and goes on.
if [ -z "${SDL_VIDEODRIVER:-}" ] && [ -z "${DISPLAY:-}" ] &&
   [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display: DISPLAY is not set; start the game on a desktop, or over ssh -X, or choose a video driver with SDL_VIDEODRIVER" >&2
  echo "The build goes on, but the game cannot start without a display" >&2
fi

echo "Checking the packages the game needs"
scripts/install-deps.sh
start=$SECONDS
echo "Building the programs and generating the artwork and scenarios"
# One pass: the build tool checks the build once, and the generator builds
# beside the programs.
scripts/quiet-build.sh build "programs artwork" "${options[@]}" ||
  { echo "The build failed (build/build.log has all of it)" >&2; exit 1; }
echo "Starting $program (built in $((SECONDS - start)) s)"
exec "build/bin/$program/$program"
