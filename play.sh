#!/usr/bin/env bash
# Builds Glassfall and starts it. Extra arguments go to the game (see ./build/release/glassfall --help).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running Glassfall headless for a few seconds instead."
  exec ./build/release/glassfall --headless --frames 300 "$@"
fi
exec ./build/release/glassfall "$@"
