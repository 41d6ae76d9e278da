#!/usr/bin/env bash
# The real program's peak memory at a large site with the live view's 64 windows playing: 1,000 devices
# and 4,000 cameras, the driver previewing a group in the 8x8 split under a virtual X display, the peak
# resident memory printed after SECONDS (default 30).
#   bash scripts/run-liveview-memory.sh [SECONDS]   (builds in $BUILD_DIR, default build-rel: Release)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
BUILD_DIR=${BUILD_DIR:-build-rel}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
ninja -C "$BUILD_DIR" -l 12 vx_startup_bench
echo "load: $(cat /proc/loadavg)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$BUILD_DIR/bin/vx_startup_bench" --devices 1000 --cameras 4000 --live-view "$seconds"
