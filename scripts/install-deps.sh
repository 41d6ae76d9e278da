#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the program need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential g++ cmake ninja-build ccache mold pkg-config git python3 \
  qt6-base-dev qt6-base-dev-tools libqt6core5compat6-dev qt6-tools-dev qt6-tools-dev-tools \
  qt6-l10n-tools linguist-qt6 libqt6sql6-sqlite libgl-dev libglx-dev libopengl-dev libxkbcommon-dev \
  libsqlite3-dev sqlite3 libboost-thread-dev libboost-date-time-dev libsodium-dev libpugixml-dev \
  libgtest-dev libgmock-dev googletest clang libclang-rt-14-dev \
  libqt6svg6 qt6-svg-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation2 xauth xvfb \
  zlib1g-dev libavcodec-dev libavutil-dev libswscale-dev qt6-multimedia-dev >/dev/null
