#!/usr/bin/env bash
# Builds the fuzz targets with Clang and libFuzzer (build-fuzz/) and runs
# each for the given number of seconds, failing on any crash, leak,
# sanitizer report or timeout.
#   scripts/fuzz.sh [seconds] [target...]     (default 60; battlefield text png)
# Inputs that add coverage are kept in build-fuzz/fuzz/corpus/<target>/ for
# the next run; the input of a fault lands in build-fuzz/fuzz/artifacts/
# and, once mended, belongs in fuzz/regress/<target>/, which ./test.sh
# replays. JOBS=n sets the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(battlefield text png)
scripts/install-deps.sh
build=build-fuzz
# The configuration of ./test.sh's fuzz build, so neither rebuilds the other.
scripts/quiet-build.sh "$build" "${targets[*]/#/fuzz_}" -DSKIRMISH_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKIRMISH_FUZZ=ON -DSKIRMISH_TESTS=OFF -DSKIRMISH_BENCH=OFF || exit 1
mkdir -p "$build/fuzz"

status=0
for t in "${targets[@]}"; do
  corpus="$build/fuzz/corpus/$t"
  artifacts="$build/fuzz/artifacts/$t/"
  log="$build/fuzz/$t.log"
  mkdir -p "$corpus" "$artifacts"
  inputs=("$build/fuzz/seeds/$t")
  [ -d "fuzz/regress/$t" ] && inputs+=("fuzz/regress/$t")
  # An input that takes a minute is a hang; the battlefield's take under a
  # second.
  if "$build/fuzz_$t" -max_total_time="$seconds" -timeout=60 \
       -print_final_stats=1 -artifact_prefix="$artifacts" \
       "$corpus" "${inputs[@]}" >"$log" 2>&1; then
    runs="$(grep -Eo 'number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$')"
    echo "fuzz_$t: ${runs:-?} executions in $seconds s, no fault"
  else
    echo "fuzz_$t: FAULT, the input is in $artifacts; the end of $log:"
    tail -40 "$log"
    status=1
  fi
done
exit $status
