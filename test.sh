#!/usr/bin/env bash
# Builds Glassfall and runs every test, in the release build and in the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer). Usage: ./test.sh [release|debug ...]
#
# The sanitizer build runs every test but the "heavy" ones (whole-level replays, one test per
# level), of which it runs every HEAVY_STRIDE-th (default 10); the release build runs them all.
set -euo pipefail
cd "$(dirname "$0")"
presets=("$@")
[[ ${#presets[@]} -gt 0 ]] || presets=(release debug)
./scripts/deps.sh
jobs="${JOBS:-$(nproc)}"
stride="${HEAVY_STRIDE:-10}"
for preset in "${presets[@]}"; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [[ "$preset" == debug ]]; then
    ctest --preset "$preset" -j "$jobs" -LE heavy
    # -I START,END,STRIDE over the heavy tests' numbers: a spread sample of the levels.
    ctest --preset "$preset" -j "$jobs" -L heavy -I "1,,$stride"
  else
    ctest --preset "$preset" -j "$jobs"
  fi
done
