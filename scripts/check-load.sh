#!/usr/bin/env bash
# Every executable and shared library in the given folder, test programs aside, loads: its libraries are
# found, every symbol resolves and every relocation applies, and the memory the loader protects after
# relocating is mapped.
# Executables are started as a start maps them (by the kernel), with the dynamic loader told to stop
# before main; shared libraries are mapped by the loader alone (ldd -r).
# Usage: check-load.sh BIN_DIR [SHARE/SHARES]
# With SHARE/SHARES (1/4 .. 4/4) only every SHARES-th file from the SHARE-th on is checked, so that ctest
# can spread the folder over several tests; the files are checked side by side on every core there is.
set -uo pipefail
dir=${1:?usage: check-load.sh BIN_DIR [SHARE/SHARES]}
share=${2:-1/1}
index=${share%/*}
shares=${share#*/}
faults='not found|undefined symbol|error while loading'

# Prints "checked" or "static" or "does not load" with the reasons; nothing for a file that is no binary.
check_one() {
  local f=$1 out status
  [ -f "$f" ] || return 0
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || return 0
  case "$f" in
    *.so | *.so.*)
      out=$(ldd -r "$f" 2>&1)
      status=$?
      ;;
    *)
      [ -x "$f" ] || return 0
      # Without a program interpreter the file would run its main: nothing is loaded dynamically.
      if ! readelf -lW "$f" 2>/dev/null | grep -q 'program interpreter'; then
        echo "statically linked, not started: $f"
        return 0
      fi
      out=$(LD_TRACE_LOADED_OBJECTS=1 LD_BIND_NOW=1 LD_WARN=1 "$f" 2>&1 </dev/null)
      status=$?
      ;;
  esac
  echo "checked: $f"
  if [ "$status" -ne 0 ] || grep -qE "$faults" <<<"$out"; then
    echo "does not load: $f"
    grep -E "$faults" <<<"$out" || echo "$out"
  fi
}

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
n=0
files=()
for f in "$dir"/*; do
  # A test program is started by ctest to list its tests, which fails when it does not load: resolving
  # its symbols here again would be most of this check's time for nothing.
  case "$(basename "$f")" in test_*) continue ;; esac
  n=$((n + 1))
  [ $(((n - 1) % shares + 1)) -eq "$index" ] && files+=("$f")
done
jobs=$(nproc)
running=0
for i in "${!files[@]}"; do
  check_one "${files[$i]}" >"$results/$i" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
checked=0
failed=0
for i in "${!files[@]}"; do
  grep -v '^checked: ' "$results/$i"
  checked=$((checked + $(grep -c '^checked: ' "$results/$i")))
  failed=$((failed + $(grep -c '^does not load: ' "$results/$i")))
done
echo "check-load: $checked binaries, $failed do not load"
[ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]
