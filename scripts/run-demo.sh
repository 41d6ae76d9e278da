#!/usr/bin/env bash
# Installs the packages, builds the program and starts it on its simulated demo devices.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR" --target Vexmira
# Frameless windows are moved and masked by the program itself: under Wayland it runs through XWayland.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=xcb
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start this from a desktop session (or see the README for the screenshot driver)." >&2
  exit 1
fi
exec "$BUILD_DIR/bin/Vexmira"
