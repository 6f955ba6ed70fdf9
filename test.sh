#!/usr/bin/env bash
# Builds Glassfall and runs every test. Usage: ./test.sh [release|debug]
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-release}"
./scripts/deps.sh
jobs="$(nproc)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
