#!/usr/bin/env bash
# Configures and builds without the progress lines:
#   scripts/quiet-build.sh [--append] [--no-configure] FOLDER "TARGETS"
#                          [CMAKE-OPTION...]
# The whole output goes to FOLDER/build.log, under a header line naming the
# stage: the log starts afresh, or with --append (the later stages of one
# command) goes on after the stages before. --no-configure is for a stage
# after the one that configured FOLDER: the build itself configures again
# if a CMake file changed.
# On a failure this stage's compiler messages are printed and the status
# is 1. JOBS=n sets the parallel jobs (default: every core).
set -uo pipefail
append=0 configure=1
while [ $# -gt 0 ]; do
  case "$1" in
    --append) append=1 ;;
    --no-configure) configure=0 ;;
    *) break ;;
  esac
  shift
done
dir="$1" targets="$2"
shift 2
mkdir -p "$dir"
log="$dir/build.log"
[ "$append" -eq 1 ] || : >"$log"
before="$(wc -l <"$log")"
echo "=== building $targets in $dir ($(date '+%F %T'))" >>"$log"
# shellcheck disable=SC2086  # the target list splits on purpose
if { [ "$configure" -eq 0 ] || cmake -S . -B "$dir" "$@" >>"$log" 2>&1; } &&
   cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target $targets >>"$log" 2>&1; then
  exit 0
fi
tail -n +"$((before + 2))" "$log" | grep -Ev '^(\[ *[0-9]+%\] |-- )'
exit 1
