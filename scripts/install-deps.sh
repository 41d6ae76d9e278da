#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the program need. A machine that has them
# all starts at once: apt is asked only for what dpkg does not list as installed.
set -euo pipefail
PACKAGES=(
  build-essential g++ cmake ninja-build ccache lld pkg-config git python3 clang-format
  qt6-base-dev qt6-base-dev-tools qt6-5compat-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools linguist-qt6 libqt6sql6-sqlite libgl-dev libglx-dev libopengl-dev libxkbcommon-dev
  libsqlite3-dev sqlite3 libboost-thread-dev libboost-date-time-dev libsodium-dev libpugixml-dev
  libgtest-dev libgmock-dev googletest clang libclang-rt-14-dev
  libqt6svg6 qt6-svg-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation2 xauth xvfb
  zlib1g-dev libavcodec-dev libavutil-dev libswscale-dev qt6-multimedia-dev
  libzip-dev libcurl4-openssl-dev openssl procps
  libxcb1-dev x11-apps imagemagick openbox
  # the instruction counter of the benchmarks and the memory checker of the exit test
  valgrind
  # Qt's own translations, and the faces of the interface languages: CJK (Chinese, Korean), Thai; Greek and
  # Cyrillic come with DejaVu
  qt6-translations-l10n fonts-noto-cjk fonts-tlwg-loma-otf
)
# Packages dpkg does not know are missing too (dpkg-query names them on stderr only).
declare -A installed=()
while read -r package status; do
  if [ "$status" = installed ]; then installed[$package]=1; fi
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for package in "${PACKAGES[@]}"; do
  if [ -z "${installed[$package]:-}" ]; then missing+=("$package"); fi
done
if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages installed"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
