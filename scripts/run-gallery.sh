#!/usr/bin/env bash
# Photographs the widget gallery under a virtual X display: DIR/<page>-<state>.png and DIR/index.png.
#   bash scripts/run-gallery.sh DIR      (builds vx_gallery in $BUILD_DIR, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: run-gallery.sh DIR}
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja
fi
cmake --build "$BUILD_DIR" --target vx_gallery
mkdir -p "$out"
out=$(cd "$out" && pwd)
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD_DIR/bin/vx_gallery" --shots "$out"
echo "Contact sheet: $out/index.png"
