#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12 packages, only those missing), configures
# Quillmere in ./build once (CMake re-runs itself when a CMakeLists.txt changes) and builds it.
# Arguments go to the build ("--target quillmere" builds only the program); none builds everything.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

QM_PACKAGES=(
  build-essential cmake ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev libxkbcommon-dev qt6-webengine-dev
  qt6-translations-l10n qt6-svg-dev
  libtidy-dev libcurl4-openssl-dev
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth python3-pyftpdlib tidy php-cli
  python3-paramiko openssl openssh-client curl
  libreoffice-writer-nogui poppler-utils
)

# One query for all packages; a package never installed is not listed at all.
installed=" $(dpkg-query -W -f='${db:Status-Status}:${Package} ' "${QM_PACKAGES[@]}" 2>/dev/null || true) "
missing=()
for p in "${QM_PACKAGES[@]}"; do
  [[ "$installed" == *" installed:$p "* ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" "$@"
