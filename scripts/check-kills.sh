#!/usr/bin/env bash
# Kills the program with SIGKILL at random moments of its start-up and of a burst of database writes,
# then starts it again each time: every start must come up, the database must pass its integrity
# check, and every row reported saved before the kill must be there.
# Usage: check-kills.sh DRIVER MAINTAIN_DIR [KILLS]
#   DRIVER        the test program holding the KillDriver tests
#   MAINTAIN_DIR  the build's folder of shipped databases (NetSys.db.benchmark, ResourceSys.db.benchmark)
set -uo pipefail
driver=${1:?usage: check-kills.sh DRIVER MAINTAIN_DIR [KILLS]}
maintain=${2:?usage: check-kills.sh DRIVER MAINTAIN_DIR [KILLS]}
kills=${3:-20}
work=$(mktemp -d "${TMPDIR:-/tmp}/vx kills XXXXXX")
trap 'rm -rf "$work"' EXIT
folder="$work/app"
mkdir -p "$folder/maintain"
for name in NetSys.db ResourceSys.db; do
  cp "$maintain/$name.benchmark" "$folder/$name"
  cp "$maintain/$name.benchmark" "$folder/maintain/$name.benchmark"
done
export VX_KILL_FOLDER="$folder" QT_QPA_PLATFORM=offscreen
failed=0
for ((i = 1; i <= kills; i++)); do
  out="$work/burst-$i.txt"
  export VX_KILL_RUN=$i
  "$driver" --gtest_filter=KillDriver.StartThenWriteUntilKilled >"$out" 2>/dev/null &
  pid=$!
  # Between 50 and 1049 ms: some kills fall in the start-up, most in the burst.
  sleep "$(printf '0.%03d' $((50 + RANDOM % 950)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  saved=$(grep -o '^saved [0-9]*' "$out" | tail -n 1 | cut -d' ' -f2)
  saved=${saved:-0}
  check="$work/start-$i.txt"
  if ! "$driver" --gtest_filter=KillDriver.StartAfterTheKill >"$check" 2>&1; then
    echo "kill $i: the next start failed"
    grep -E 'message:|Failure|error' "$check" | head -n 5
    failed=$((failed + 1))
    continue
  fi
  stored=$(grep -o '^stored [0-9]*' "$check" | cut -d' ' -f2)
  stored=${stored:-0}
  if [ "$stored" -lt "$saved" ]; then
    echo "kill $i: $saved rows reported saved, $stored stored"
    failed=$((failed + 1))
  else
    echo "kill $i: start ok, integrity ok, $saved saved, $stored stored"
  fi
done
[ "$failed" -eq 0 ] || { echo "$failed of $kills kills left a fault"; exit 1; }
echo "$kills kills, every start came up with everything reported saved"
