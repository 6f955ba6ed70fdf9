#!/usr/bin/env bash
# Builds Glassfall and runs every test, in the release build and in the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer). Usage: ./test.sh [release|debug ...]
#
# The sanitizer build runs every test but the "heavy" ones (whole-level replays, one test per
# level, and the drive scripts' whole game flows), of which it runs every HEAVY_STRIDE-th
# (default 10); the release build runs them all.
set -euo pipefail
cd "$(dirname "$0")"
presets=("$@")
[[ ${#presets[@]} -gt 0 ]] || presets=(release debug)
./scripts/deps.sh
jobs="${JOBS:-$(nproc)}"
stride="${HEAVY_STRIDE:-10}"
failed=()
for preset in "${presets[@]}"; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  # Both suites run even when the first fails, so one run shows everything that broke.
  if [[ "$preset" == debug ]]; then
    ctest --preset "$preset" -j "$jobs" -LE heavy || failed+=("$preset")
    # -I START,END,STRIDE over the heavy tests' numbers: a spread sample of the levels.
    ctest --preset "$preset" -j "$jobs" -L heavy -I "1,,$stride" || failed+=("$preset heavy sample")
  else
    ctest --preset "$preset" -j "$jobs" || failed+=("$preset")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "test.sh: failed: ${failed[*]}" >&2
  exit 1
fi
