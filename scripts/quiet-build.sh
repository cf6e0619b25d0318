#!/usr/bin/env bash
# Configures and builds without the progress lines:
#   scripts/quiet-build.sh [--append] FOLDER "TARGETS" [CMAKE-OPTION...]
# The whole output goes to FOLDER/build.log, under a header line naming the
# stage: the log starts afresh, or with --append (the later stages of one
# command) goes on after the stages before. On a failure this stage's
# compiler messages are printed and the status is 1. JOBS=n sets the
# parallel jobs (default: every core).
set -uo pipefail
append=0
if [ "${1:-}" = --append ]; then append=1; shift; fi
dir="$1" targets="$2"
shift 2
mkdir -p "$dir"
log="$dir/build.log"
[ "$append" -eq 1 ] || : >"$log"
before="$(wc -l <"$log")"
echo "=== building $targets in $dir ($(date '+%F %T'))" >>"$log"
# shellcheck disable=SC2086  # the target list splits on purpose
if cmake -S . -B "$dir" "$@" >>"$log" 2>&1 &&
   cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target $targets >>"$log" 2>&1; then
  exit 0
fi
tail -n +"$((before + 2))" "$log" | grep -Ev '^(\[ *[0-9]+%\] |-- )'
exit 1
