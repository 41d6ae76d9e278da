#!/usr/bin/env bash
# Installs the packages, builds the program and starts it on its simulated demo devices.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR" --target Vexmira
exec "$BUILD_DIR/bin/Vexmira"
