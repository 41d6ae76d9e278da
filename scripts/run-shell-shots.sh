#!/usr/bin/env bash
# Photographs the shell's dialogs and the splash screen under a virtual X display into DIR.
#   bash scripts/run-shell-shots.sh DIR      (builds vx_shell_shots in $BUILD_DIR, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: run-shell-shots.sh DIR}
BUILD_DIR=${BUILD_DIR:-build}
cmake --build "$BUILD_DIR" --target vx_shell_shots vx_databases
mkdir -p "$out"
out=$(cd "$out" && pwd)
VX_SHOTS_DIR="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD_DIR/bin/vx_shell_shots"
ls "$out"
