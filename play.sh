#!/usr/bin/env bash
# Installs what is missing, builds, generates the artwork and starts the game.
#   ./play.sh           the game against the computer
#   ./play.sh solo      two players at one computer
#   ./play.sh compact   play on the first window of the map
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSKIRMISH_TESTS=OFF -DSKIRMISH_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
case "${1:-}" in
  "") exec build/bin/skirmish ;;
  solo) exec build/bin/skirmish_solo ;;
  compact) exec build/bin/skirmish_compact ;;
  *) echo "usage: ./play.sh [solo|compact]" >&2; exit 2 ;;
esac
