#!/usr/bin/env bash
# Every C++ file of the tree is formatted as the repository's .clang-format says; lists the ones that
# are not and fails. Run `clang-format -i FILE` on them.
#   bash scripts/check-format.sh [BUILD_DIR ...]   (build folders inside the tree are left out)
set -euo pipefail
builds=()
for dir in "$@"; do
  [ -d "$dir" ] && builds+=("$(cd "$dir" && pwd -P)")
done
cd "$(dirname "$0")/.."
root=$(pwd -P)
skip=()
for dir in "${builds[@]}"; do
  case "$dir/" in "$root"/*) skip+=("${dir#"$root"/}/") ;; esac
done
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t listed < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t listed < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
files=()
for f in "${listed[@]}"; do
  f=${f#./}
  for s in "${skip[@]}"; do
    [[ "$f" == "$s"* ]] && continue 2
  done
  [ -f "$f" ] && files+=("$f")
done
clang-format --dry-run --Werror "${files[@]}"
echo "check-format: ${#files[@]} files formatted"
