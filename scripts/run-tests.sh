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
# CTEST_PARALLEL_LEVEL keeps a shared machine's test run to a few jobs.
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
# VX_TEST_TIME_FACTOR (a whole number, 1 unless set) stretches every test's hang guards and time-outs on a
# busy or small machine; what a test waits for is a condition, so only a hang is found later.
timeout=$((300 * ${VX_TEST_TIME_FACTOR:-1}))
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout "$timeout" -j "$jobs" -LE bench
# Benchmarks run alone, so their figures are not disturbed by the other tests; they only print.
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout "$timeout" -L bench -V | grep -E "^[0-9]+: (ports|cpu|ratio|targets)" || true
echo "== test wall time: $(($(date +%s) - build_end)) s"
# Every parser of outside input is fuzzed briefly on each run.
MAIN_BUILD_DIR=$BUILD_DIR bash scripts/run-fuzz.sh "${FUZZ_SECONDS:-15}"
