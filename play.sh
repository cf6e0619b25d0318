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

echo "Checking the packages the game needs"
scripts/install-deps.sh
start=$SECONDS
echo "Building the programs"
scripts/quiet-build.sh build "skirmish skirmish_solo skirmish_compact" "${options[@]}" ||
  { echo "The build failed (build/build.log has all of it)" >&2; exit 1; }
echo "Generating the artwork and scenarios"
scripts/quiet-build.sh --append build artwork "${options[@]}" ||
  { echo "The generator failed (build/build.log has all of it)" >&2; exit 1; }
echo "Starting $program (built in $((SECONDS - start)) s)"
exec "build/bin/$program/$program"
