#!/usr/bin/env bash
# Configures and builds without the progress lines:
#   scripts/quiet-build.sh FOLDER "TARGETS" [CMAKE-OPTION...]
# The whole output goes to FOLDER/build.log, under a header line.
# On a failure the compiler's messages are printed and the status is 1.
# JOBS=n sets the parallel jobs (default: every core).
set -uo pipefail
dir="$1" targets="$2"
shift 2
mkdir -p "$dir"
log="$dir/build.log"
: >"$log"
echo "=== building $targets in $dir ($(date '+%F %T'))" >>"$log"
# shellcheck disable=SC2086  # the target list splits on purpose
if cmake -S . -B "$dir" "$@" >>"$log" 2>&1 &&
   cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target $targets >>"$log" 2>&1; then
  exit 0
fi
tail -n +2 "$log" | grep -Ev '^(\[ *[0-9]+(%|/[0-9]+)\] |-- )'
exit 1
