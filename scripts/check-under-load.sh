#!/usr/bin/env bash
# Runs the test suite on a machine kept busy on purpose, to find the tests that wait on real time instead
# of on what they mean: a CPU hog on every core beside many more test jobs than cores. Prints the tests
# that failed or timed out and exits non-zero when there is any.
#
# Usage: scripts/check-under-load.sh [-j JOBS] [--hogs N] [--cores LIST] [--factor N] [--build-dir DIR]
#                                    [-- ctest arguments, e.g. -R RendoTest]
#   -j JOBS      ctest jobs side by side (default 24)
#   --hogs N     busy processes beside them (default: one per core the run may use; 0 for none)
#   --cores LIST run everything on these cores only (taskset, e.g. 0,1), to play a small machine
#   --factor N   VX_TEST_TIME_FACTOR for the run: the tests' hang guards and time-outs stretched N times
#                (default 3)
#   --build-dir  the built tree (default build)
# The hog is stress-ng when there is one (installed by apt when it can be), else a busy loop of bash.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=24
hogs=
cores=
factor=3
build_dir=build
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --hogs) hogs=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --factor) factor=$2; shift 2 ;;
    --build-dir) build_dir=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
[ -d "$build_dir" ] || { echo "no build in $build_dir: run scripts/run-tests.sh first" >&2; exit 2; }

pin=()
if [ -n "$cores" ]; then
  pin=(taskset -c "$cores")
  ncores=$(taskset -c "$cores" nproc)
else
  ncores=$(nproc)
fi
hogs=${hogs:-$ncores}

if ! command -v stress-ng >/dev/null && [ "$hogs" -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get install -y --no-install-recommends stress-ng >/dev/null 2>&1 || true
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get install -y --no-install-recommends stress-ng >/dev/null 2>&1 || true
  fi
fi

hog_pids=()
stop_hogs() {
  for pid in "${hog_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait "${hog_pids[@]}" 2>/dev/null || true
}
trap stop_hogs EXIT
if [ "$hogs" -gt 0 ]; then
  if command -v stress-ng >/dev/null; then
    "${pin[@]}" stress-ng --cpu "$hogs" --quiet &
    hog_pids+=($!)
  else
    for _ in $(seq "$hogs"); do
      "${pin[@]}" bash -c 'while :; do :; done' &
      hog_pids+=($!)
    done
  fi
fi

log="$build_dir/check-under-load.log"
echo "== $(date -u +%FT%TZ): ctest -j $jobs beside $hogs hogs${cores:+ on cores $cores}, time factor $factor"
start=$(date +%s)
status=0
VX_TEST_TIME_FACTOR=$factor "${pin[@]}" ctest --test-dir "$build_dir" -j "$jobs" -LE bench \
  --timeout $((300 * factor)) --output-on-failure "$@" >"$log" 2>&1 || status=$?
stop_hogs
trap - EXIT
grep -E '^[0-9]+% tests passed' "$log" || true
echo "== wall time: $(($(date +%s) - start)) s; the whole output is in $log"
# ctest's closing list: one line per test that failed or timed out.
failures=$(sed -n '/^The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' || true)
if [ -n "$failures" ]; then
  echo "== failed or timed out:"
  echo "$failures"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "== ctest ended with $status"
  exit "$status"
fi
echo "== no failures, no timeouts"
