#!/usr/bin/env bash
# Every executable and shared library in the given folder loads: its libraries are found, every symbol
# resolves and every relocation applies, and the memory the loader protects after relocating is mapped.
# Executables are started as a start maps them (by the kernel), with the dynamic loader told to stop
# before main; shared libraries are mapped by the loader alone (ldd -r). Usage: check-load.sh BIN_DIR
set -uo pipefail
dir=${1:?usage: check-load.sh BIN_DIR}
faults='not found|undefined symbol|error while loading'
checked=0
failed=0
for f in "$dir"/*; do
  [ -f "$f" ] || continue
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  case "$f" in
    *.so | *.so.*)
      out=$(ldd -r "$f" 2>&1)
      status=$?
      ;;
    *)
      [ -x "$f" ] || continue
      # Without a program interpreter the file would run its main: nothing is loaded dynamically.
      if ! readelf -lW "$f" 2>/dev/null | grep -q 'program interpreter'; then
        echo "statically linked, not started: $f"
        continue
      fi
      out=$(LD_TRACE_LOADED_OBJECTS=1 LD_BIND_NOW=1 LD_WARN=1 "$f" 2>&1 </dev/null)
      status=$?
      ;;
  esac
  checked=$((checked + 1))
  if [ "$status" -ne 0 ] || grep -qE "$faults" <<<"$out"; then
    echo "does not load: $f"
    grep -E "$faults" <<<"$out" || echo "$out"
    failed=$((failed + 1))
  fi
done
echo "check-load: $checked binaries, $failed do not load"
[ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]
