#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest (no display needed).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
cd "$here/../build"
ctest -j"$(nproc)" --output-on-failure --timeout 300
