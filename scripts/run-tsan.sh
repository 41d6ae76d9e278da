#!/usr/bin/env bash
# Builds the tree with ThreadSanitizer in build-tsan and runs every test under it (benchmarks aside).
# Any report fails its test; cmake/tsan.supp holds what the checker cannot see inside Qt, GLib and glibc.
# Usage: scripts/run-tsan.sh [more ctest arguments, e.g. -R live]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TSAN_BUILD_DIR:-build-tsan}
JOBS=${TSAN_JOBS:-$(nproc)}
# g++'s checker runtime: the suppressions were worked out against it.
cmake -S . -B "$BUILD_DIR" -G Ninja -DVX_TSAN=ON -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ >/dev/null
start=$(date +%s)
cmake --build "$BUILD_DIR" -j "$JOBS"
echo "== thread-checker build wall time: $(($(date +%s) - start)) s"
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 600 -j "$JOBS" -LE bench "$@" || status=$?
log="$BUILD_DIR/Testing/Temporary/LastTest.log"
if [ -f "$log" ]; then
  echo "== thread-checker reports: $(grep -c 'WARNING: ThreadSanitizer' "$log" || true)"
fi
exit "$status"
