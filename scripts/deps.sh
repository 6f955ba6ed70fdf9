#!/usr/bin/env bash
# Installs the Debian packages Glassfall builds and runs with, skipping what is already there.
# Extra package names given as arguments are installed too (scripts/xvfb-play.sh asks for its own).
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libcli11-dev libsqlite3-dev sqlite3 libfontconfig-dev
  librsvg2-bin fonts-comfortaa fonts-noto-core
  libgtest-dev libgmock-dev libbenchmark-dev libqoi-dev clang-format
  xvfb xauth
  dpkg-dev lintian desktop-file-utils appstream man-db
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq || true
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
