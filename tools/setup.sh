#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12 packages, only those missing), then
# configures and builds Quillmere in ./build. Sourced by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

QM_PACKAGES=(
  build-essential cmake ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev libxkbcommon-dev qt6-webengine-dev
  libtidy-dev libcurl4-openssl-dev
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth python3-pyftpdlib tidy php-cli
)

missing=()
for p in "${QM_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
