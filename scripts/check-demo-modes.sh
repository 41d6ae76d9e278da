#!/usr/bin/env bash
# Runs the program once under umask 000 in a fresh application folder and lists what it made there
# that other users may read or write. Nothing may be listed.
# Usage: scripts/check-demo-modes.sh PROGRAM
set -euo pipefail
program=$1
app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
install -m 0700 "$program" "$app/Vexmira"
(umask 000 && cd "$app" && ./Vexmira)
made=$(cd "$app" && find . -mindepth 1 ! -path ./Vexmira)
open=$(cd "$app" && find . -mindepth 1 ! -path ./Vexmira -perm /077 -printf '%m %p\n')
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
