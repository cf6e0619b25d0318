#!/usr/bin/env bash
# Configures and builds without the progress lines:
#   scripts/quiet-build.sh [--append] [--if-needed] FOLDER "TARGETS"
#                          [CMAKE-OPTION...]
# The whole output goes to FOLDER/build.log, under a header line naming the
# stage: the log starts afresh, or with --append (the later stages of one
# command) goes on after the stages before. With --if-needed FOLDER is
# configured only when it has no build system yet or its cache holds other
# values for the -D options given; the build itself configures again when
# a CMake file changed.
# On a failure this stage's compiler messages are printed and the status
# is 1. JOBS=n sets the parallel jobs (default: every core).
set -uo pipefail
append=0 if_needed=0
while [ $# -gt 0 ]; do
  case "$1" in
    --append) append=1 ;;
    --if-needed) if_needed=1 ;;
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

# Whether FOLDER's build system was generated with every -D option given.
configured() {
  local cache="$dir/CMakeCache.txt" option name value
  [ -f "$cache" ] || return 1
  # A configure that failed leaves a cache but no build system.
  [ -f "$dir/Makefile" ] || [ -f "$dir/build.ninja" ] || return 1
  for option in "$@"; do
    case "$option" in -D*=*) ;; *) return 1 ;; esac
    name="${option#-D}" value="${option#*=}"
    name="${name%%=*}" name="${name%%:*}"
    name="$name" value="$value" awk '
        { eq = index($0, "="); key = substr($0, 1, eq - 1); sub(/:.*/, "", key) }
        eq && key == ENVIRON["name"] { found = substr($0, eq + 1) == ENVIRON["value"] }
        END { exit !found }' "$cache" || return 1
  done
}

configure() {
  if [ "$if_needed" -eq 1 ] && configured "$@"; then
    echo "-- Configure skipped: $dir is configured with these options" >>"$log"
    return 0
  fi
  cmake -S . -B "$dir" "$@" >>"$log" 2>&1
}

# shellcheck disable=SC2086  # the target list splits on purpose
if configure "$@" &&
   cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target $targets >>"$log" 2>&1; then
  exit 0
fi
tail -n +"$((before + 2))" "$log" | grep -Ev '^(\[ *[0-9]+%\] |-- )'
exit 1
