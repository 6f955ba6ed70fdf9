#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format, changing nothing: lists each file that
# clang-format would change, with how many of its lines, and fails when there is one.
# Usage: scripts/check-format.sh [FILE...]   (default: every .cpp and .h but third_party's)
# Exit 0: formatted; 1: some file is not; 77: no clang-format on this machine (ctest skips).
set -euo pipefail
cd "$(dirname "$0")/.."

format=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null; then
    format="$candidate"
    break
  fi
done
if [[ -z "$format" ]]; then
  echo "check-format: clang-format is not installed (scripts/deps.sh installs it); not checked"
  exit 77
fi

files=("$@")
if [[ ${#files[@]} -eq 0 ]]; then
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v -e '^third_party/' -e '^tests/third_party/')
  else
    mapfile -t files < <(find . -path ./third_party -prune -o -path ./tests/third_party -prune -o -path './build*' -prune \
                           -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
  fi
fi

# One clang-format run finds the files that differ (fast on a formatted tree); only those are
# formatted again to count their lines.
mapfile -t unformatted < <("$format" --style=file --dry-run "${files[@]}" 2>&1 |
                           sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
lines=0
for f in "${unformatted[@]}"; do
  n=$("$format" --style=file "$f" | diff "$f" - | grep -c '^<' || true)
  echo "$f: $n lines"
  lines=$((lines + n))
done
if [[ ${#unformatted[@]} -gt 0 ]]; then
  echo "check-format: ${#unformatted[@]} of ${#files[@]} files would change ($lines lines); clang-format -i FILE formats one"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
