#!/usr/bin/env bash
# Builds the preview renderer and writes the preview picture of every shipped template
# (data/bin/templates/<language>/…/<template>.jpg) from the template itself, without a display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --build build --target qm_template_previews -j"$(nproc)"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 XDG_RUNTIME_DIR="$runtime" \
  XDG_CACHE_HOME="$runtime/cache" XDG_DATA_HOME="$runtime/data" XDG_CONFIG_HOME="$runtime/config" \
  build/qm_template_previews "$PWD/data/bin/templates/"
