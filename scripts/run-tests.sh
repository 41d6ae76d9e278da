#!/usr/bin/env bash
# Installs the packages, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
start=$(date +%s)
cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR"
build_end=$(date +%s)
echo "== build wall time: $((build_end - start)) s ($(nproc) cores)"
# Two jobs more than cores: the tests spend about half their time waiting on the program or the world, so
# a job per core left a small machine's cores half idle. CTEST_PARALLEL_LEVEL keeps a shared machine's test
# run to a few jobs; more jobs than cores make the machine busy, so the guards are doubled then unless the
# caller chose.
jobs=${CTEST_PARALLEL_LEVEL:-$(($(nproc) + 2))}
if [ "$jobs" -gt "$(nproc)" ]; then
  export VX_TEST_TIME_FACTOR=${VX_TEST_TIME_FACTOR:-2}
fi
# VX_TEST_TIME_FACTOR (a whole number) stretches every test's hang guards and time-outs on a busy or small
# machine; what a test waits for is a condition, so only a hang is found later.
timeout=$((300 * ${VX_TEST_TIME_FACTOR:-1}))
# Every parser of outside input is fuzzed briefly on each run. The fuzz build and its runs take the cores
# the waiting tests leave idle (at the lowest priority, so the tests come first); their reports follow the
# tests'.
fuzz_log="$BUILD_DIR/fuzz-stage.log"
MAIN_BUILD_DIR=$BUILD_DIR nice -n 19 bash scripts/run-fuzz.sh "${FUZZ_SECONDS:-15}" > "$fuzz_log" 2>&1 &
fuzz_pid=$!
test_status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout "$timeout" -j "$jobs" -LE bench || test_status=$?
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
if [ "$test_status" -ne 0 ]; then
  exit "$test_status"
fi
# Benchmarks run alone, so their figures are not disturbed by the other tests; they only print.
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout "$timeout" -L bench -V | grep -E "^[0-9]+: (ports|cpu|ratio|targets)" || true
echo "== test wall time: $(($(date +%s) - build_end)) s"
cat "$fuzz_log"
exit "$fuzz_status"
