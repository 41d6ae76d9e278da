#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer in build-fuzz and runs each for a while.
# Usage: scripts/run-fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-20}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${FUZZ_JOBS:-4}
# The libraries the fuzzers link without instrumenting them are taken from the main build when there is
# one (scripts/run-tests.sh has just built it): FUZZ_REUSE_DIR, by default $BUILD_DIR of the tests or build;
# set it empty to compile them here as well.
reuse=${FUZZ_REUSE_DIR-${MAIN_BUILD_DIR:-build}}
reuse_dir=
if [ -n "$reuse" ] && [ -f "$reuse/CMakeCache.txt" ]; then
  reuse_dir=$(cd "$reuse" && pwd)
fi
# The top level adds tests/ (where the fuzz targets live) only with the tests on; in this build the
# default target holds only the fuzz targets and what they link.
cmake -S . -B "$BUILD_DIR" -G Ninja -DVX_FUZZ=ON -DVX_BUILD_TESTS=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=CI -DVX_FUZZ_REUSE_DIR="$reuse_dir" >/dev/null
mapfile -t TARGETS < <(find tests/fuzz -name '*_fuzz.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
if [ "${#TARGETS[@]}" -eq 0 ]; then
  echo "no fuzz targets found"
  exit 1
fi
start=$(date +%s)
cmake --build "$BUILD_DIR" -j "$JOBS"
echo "== fuzz build wall time: $(($(date +%s) - start)) s"
# Each fuzzer is one thread: they run side by side, as many at a time as there are cores, and their
# reports are printed in order afterwards.
RUN_JOBS=${FUZZ_RUN_JOBS:-$(nproc)}
logs="$BUILD_DIR/fuzz-logs"
mkdir -p "$logs"
run_one() {
  local target=$1
  local corpus="$BUILD_DIR/fuzz-corpus/$target"
  mkdir -p "$corpus"
  # Checked-in seeds (tests/fuzz/corpus/<target>) are read too; new finds go to the build's corpus.
  local seeds=()
  if [ -d "tests/fuzz/corpus/$target" ]; then seeds=("$PWD/tests/fuzz/corpus/$target"); fi
  (cd "$BUILD_DIR" && "./bin/$target" -max_total_time="$SECONDS_PER_TARGET" -timeout="${FUZZ_UNIT_TIMEOUT:-10}" -rss_limit_mb=2048 \
    -artifact_prefix="fuzz-logs/$target-" -print_final_stats=1 "fuzz-corpus/$target" "${seeds[@]}") > "$logs/$target.log" 2>&1
  echo $? > "$logs/$target.rc"
}
running=0
for target in "${TARGETS[@]}"; do
  rm -f "$logs/$target.rc" "$logs/$target"-timeout-* "$logs/$target"-crash-*
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$RUN_JOBS" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true
# libFuzzer's time-out counts wall seconds, and these runs have the lowest priority beside the tests: an
# input that timed out is run again alone with a limit on its own processor time (and a wall limit for a
# wait that uses none), so only an input that hangs by itself fails the run.
passes_alone() {
  local target=$1 found=0 input
  grep -q "libFuzzer: timeout" "$logs/$target.log" || return 1
  for input in "$logs/$target"-timeout-*; do
    [ -e "$input" ] || continue
    found=1
    (cd "$BUILD_DIR" && ulimit -t 10 && timeout 300 "./bin/$target" -timeout=0 -rss_limit_mb=2048 \
      "fuzz-logs/$(basename "$input")") \
      > "$logs/$target.alone.log" 2>&1 || return 1
    echo "== $target: the input that timed out under load ($(basename "$input")) runs alone within 10 s"
  done
  [ "$found" = 1 ]
}
status=0
for target in "${TARGETS[@]}"; do
  echo "== $target for ${SECONDS_PER_TARGET}s"
  tail -n 20 "$logs/$target.log"
  if [ "$(cat "$logs/$target.rc" 2>/dev/null || echo 1)" != 0 ] && ! passes_alone "$target"; then
    echo "== $target FAILED"
    status=1
  fi
done
exit $status
