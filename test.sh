#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: in a plain build,
# under AddressSanitizer and UndefinedBehaviorSanitizer, and, with Clang,
# in the fuzz build, which replays the fuzz corpora (without Clang the two
# other builds replay them through plain drivers).
# Prints each failing test with its output and one summary line per build;
# the whole logs lie in each build folder (build.log, test.log).
# JOBS=n sets the number of parallel jobs (default: every core).
# Its builds lie in build-test/, build-asan/ and build-fuzz/, apart from
# ./play.sh's build/, so switching between the two rebuilds nothing.
set -uo pipefail
cd "$(dirname "$0")"
jobs="${JOBS:-$(nproc)}"
scripts/install-deps.sh || exit 1
failed=()

# build FOLDER NAME TARGETS CMAKE-OPTIONS...: configures and builds; on a
# failure prints the build's messages without its progress lines.
build() {
  local dir="$1" name="$2" targets="$3" start=$SECONDS
  shift 3
  if JOBS="$jobs" scripts/quiet-build.sh "$dir" "$targets" -DSKIRMISH_WERROR=ON "$@"; then
    echo "$name: built in $((SECONDS - start)) s"
    return 0
  fi
  echo "$name: BUILD FAILED"
  failed+=("$name")
  return 1
}

# run_tests FOLDER NAME CTEST-OPTIONS...: runs ctest there (environment
# from TEST_ENV); prints the failing tests with their output and a summary.
run_tests() {
  local dir="$1" name="$2" start=$SECONDS rc=0
  shift 2
  local log="$dir/test.log"
  (cd "$dir" && env ${TEST_ENV:-} ctest -j"$jobs" --output-on-failure "$@") \
    >"$log" 2>&1 || rc=$?
  local summary
  summary="$(grep -E '% tests passed, ' "$log" | tail -1)"
  # Before the summary: a status line per test, the failing ones followed
  # by their output. Only those are kept, without the dots and the test
  # framework's banners; a skipped test is named with the reason it gave,
  # which only ctest's own log of every test's output holds.
  awk -v last="$dir/Testing/Temporary/LastTest.log" '
       BEGIN {
         while ((getline line < last) > 0) {
           if (line ~ /^\[ RUN      \] /) { name = line; sub(/^\[ RUN +\] /, "", name) }
           else if (line ~ /: Skipped$/) { skipping = 1; why[name] = "" }
           else if (line ~ /^\[  SKIPPED \] /) skipping = 0
           else if (skipping) why[name] = why[name] (why[name] == "" ? "" : " ") line
         }
       }
       /% tests passed, / { exit }
       /^Test project / || /^ *Start +[0-9]+: / || /^$/ { next }
       / Test +#[0-9]+: .* +Passed +[0-9.]+ sec$/ { next }
       / Test +#[0-9]+: [^ ]+ .*\*\*\*Skipped / {
         n = $0; sub(/^.* Test +#[0-9]+: /, "", n); sub(/ .*$/, "", n)
         print "skipped: " n (why[n] == "" ? "" : ": " why[n]); next }
       /^\[(-|=)+\] / || /^Running main\(\) / || /^Note: Google Test filter/ { next }
       /^\[  PASSED  \] / || /listed below:$/ || / FAILED TESTS?$/ { next }
       { gsub(/ \.\.\.+/, " "); print }' "$log"
  if [ -z "$summary" ]; then
    tail -20 "$log"
    summary="ctest did not run (exit $rc)"
  fi
  echo "$name: $summary, $((SECONDS - start)) s"
  [ "$rc" -eq 0 ] || { failed+=("$name"); return 1; }
}

# With Clang the fuzz build replays the corpora, and the other builds
# leave them out.
fuzz_targets="fuzz_battlefield fuzz_text fuzz_png"
replay=()
command -v clang++ >/dev/null && replay=(-LE fuzz)

# The sources follow .clang-format; checked where clang-format is installed.
sources="$(git ls-files '*.cpp' '*.h' 2>/dev/null || true)"
if command -v clang-format >/dev/null && [ -n "$sources" ]; then
  # shellcheck disable=SC2086  # one file name a word
  if unformatted="$(clang-format --dry-run --Werror $sources 2>&1)"; then
    echo "format: every source follows .clang-format"
  else
    echo "format: FAILED (clang-format -i the files named below)"
    grep -E '^[^ ].*: (error|warning):' <<<"$unformatted" | cut -d: -f1 | sort -u
    failed+=("format")
  fi
fi

if build build-test "plain build" all -DCMAKE_BUILD_TYPE=RelWithDebInfo; then
  run_tests build-test "plain build" "${replay[@]}"
fi
if build build-asan "sanitizer build" all -DCMAKE_BUILD_TYPE=Debug \
     -DSKIRMISH_SANITIZE=ON -DSKIRMISH_BENCH=OFF; then
  TEST_ENV="ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1" \
    run_tests build-asan "sanitizer build" "${replay[@]}"
fi
if [ ${#replay[@]} -gt 0 ] &&
   build build-fuzz "fuzz build" "$fuzz_targets" -DCMAKE_CXX_COMPILER=clang++ \
     -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKIRMISH_FUZZ=ON \
     -DSKIRMISH_TESTS=OFF -DSKIRMISH_BENCH=OFF; then
  run_tests build-fuzz "fuzz build" -L fuzz
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All tests passed."
