#!/usr/bin/env bash
# Photographs the main window, its menus, a main view with live tiles and a detached page frame under a
# virtual X display into DIR.
#   bash scripts/run-frames-shots.sh DIR      (builds vx_frames_shots in $BUILD_DIR, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: run-frames-shots.sh DIR}
BUILD_DIR=${BUILD_DIR:-build}
cmake --build "$BUILD_DIR" --target vx_frames_shots vx_databases
mkdir -p "$out"
out=$(cd "$out" && pwd)
VX_SHOTS_DIR="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$BUILD_DIR/tests/ui_frames/shots/vx_frames_shots"
ls "$out"
