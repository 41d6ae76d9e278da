#!/usr/bin/env bash
# Every executable and shared library in the given folder loads: the dynamic loader maps it with all
# its libraries, applies every relocation at once (ldd -r) and protects what it must, as a start does.
# Usage: scripts/check-load.sh BIN_DIR
set -uo pipefail
dir=${1:?usage: check-load.sh BIN_DIR}
checked=0
failed=0
for f in "$dir"/*; do
  [ -f "$f" ] || continue
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  case "$f" in
    *.so | *.so.*) ;;
    *) [ -x "$f" ] || continue ;;
  esac
  checked=$((checked + 1))
  if ! out=$(ldd -r "$f" 2>&1) || grep -qE 'not found|undefined symbol|error while loading' <<<"$out"; then
    echo "does not load: $f"
    grep -E 'not found|undefined symbol|error while loading' <<<"$out" || echo "$out"
    failed=$((failed + 1))
  fi
done
echo "check-load: $checked binaries, $failed do not load"
[ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]
