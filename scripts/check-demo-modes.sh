#!/usr/bin/env bash
# Runs the program once under umask 000 in a fresh application folder and lists what it made there
# that other users may read or write. Nothing may be listed.
# Usage: scripts/check-demo-modes.sh PROGRAM [BIN_DIR [ARGS...]]
#   BIN_DIR: the build's program folder, whose settings, demo world, database copies and translations go
#   beside the program; ARGS are passed to the program.
set -euo pipefail
program=$1
bin=${2:-}
shift $(( $# < 2 ? $# : 2 ))
app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
install -m 0700 "$program" "$app/Vexmira"
if [ -n "$bin" ]; then
  for item in Setup.xml Module.xml QuadrelSim.xml maintain translations; do
    if [ -e "$bin/$item" ]; then cp -r "$bin/$item" "$app/"; fi
  done
  # The copies are the test's own; only what the program makes is looked at.
  shipped=$(cd "$app" && find . -mindepth 1 ! -path ./Vexmira)
else
  shipped=""
fi
(umask 000 && cd "$app" && ./Vexmira "$@")
made=$(cd "$app" && find . -mindepth 1 ! -path ./Vexmira | grep -vxF -f <(printf '%s\n' "$shipped") || true)
open=$(cd "$app" && for f in $made; do find "$f" -maxdepth 0 -perm /077 -printf '%m %p\n'; done)
echo "made by the program:"
echo "$made"
if [ -z "$made" ]; then
  echo "the program made nothing"
  exit 1
fi
if [ -n "$open" ]; then
  echo "open to other users:"
  echo "$open"
  exit 1
fi
echo "nothing open to other users"
