#!/usr/bin/env bash
# Installs the packages, builds the program and starts it on its simulated demo devices.
#   bash scripts/run-demo.sh                 the program, for a desktop session
#   bash scripts/run-demo.sh --quit-after S  the program through its driver, which signs in, adds the demo
#                                            devices, shows the main window and quits after S seconds
#                                            (needs no display; CI runs it before the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
quit_after=
if [ "${1:-}" = "--quit-after" ] && [ -n "${2:-}" ]; then
  quit_after=$2
elif [ $# -gt 0 ]; then
  echo "usage: run-demo.sh [--quit-after SECONDS]" >&2
  exit 2
fi
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja
# The program's standard output carries the status sampler's lines: a file keeps them off the terminal.
log_dir="$BUILD_DIR/bin/Log"
mkdir -p "$log_dir"
chmod 700 "$log_dir"
output="$log_dir/demo-output.txt"
if [ -n "$quit_after" ]; then
  cmake --build "$BUILD_DIR" --target Vexmira vx_shell_driver
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
  fi
  # The timed demo shows the devices as QuadrelSim.xml seeds them, whatever an earlier session set up on
  # them: their kept states go.
  rm -rf "$BUILD_DIR/bin/QuadrelState"
  echo "Demo start, quitting after $quit_after s; the program's output goes to $output"
  status=0
  "$BUILD_DIR/bin/vx_shell_driver" --demo --quit-after "$quit_after" > "$output" 2>&1 || status=$?
  grep -E "^(demo|logged in|main window shown|page visible|dialog)" "$output" || true
  if [ "$status" -ne 0 ] || ! grep -q "^main window shown" "$output"; then
    echo "The demo did not reach its main window (exit status $status)." >&2
    exit 1
  fi
  exit 0
fi
cmake --build "$BUILD_DIR" --target Vexmira
# Frameless windows are moved and masked by the program itself: under Wayland it runs through XWayland.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=xcb
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start this from a desktop session (or see the README for the screenshot driver)." >&2
  exit 1
fi
echo "Vexmira starts; its standard output goes to $output"
exec "$BUILD_DIR/bin/Vexmira" > "$output"
