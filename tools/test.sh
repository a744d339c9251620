#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest (no display needed). Then builds the core tests
# and the fuzz targets again with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan and
# runs them there (each fuzz target for QM_FUZZ_SECONDS, default 15). Both runs always happen; the
# command ends with their CTest summaries and fails when either run has a failing test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
cd "$here/.."
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# Runs ctest in a build folder, keeping its output; the exit status is ctest's.
run_ctest() {
  local dir=$1 log=$2
  (cd "$dir" && ctest -j"$(nproc)" --output-on-failure --timeout 300) 2>&1 | tee "$log"
  return "${PIPESTATUS[0]}"
}

status_main=0
run_ctest build "$logs/main" || status_main=$?

echo "== Sanitizer build: core tests and fuzz targets (build-asan) =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_SANITIZE=ON -DQM_BUILD_BENCH=OFF \
  -DQM_BUILD_WIDGET_TESTS=OFF -DQM_FUZZ_SECONDS="${QM_FUZZ_SECONDS:-15}" >/dev/null
cmake --build build-asan -j"$(nproc)" --target qm_core_tests qm_fuzz
status_asan=0
run_ctest build-asan "$logs/asan" || status_asan=$?

# The summaries again, a failing run's last, so the closing lines tell what failed.
summary() { sed -n '/tests passed, .* failed out of/,$p' "$1"; }
echo
echo "== Summary =="
if ((status_main)); then
  echo "-- build-asan (sanitizers, fuzz targets):"; summary "$logs/asan"
  echo "-- build:"; summary "$logs/main"
else
  echo "-- build:"; summary "$logs/main"
  echo "-- build-asan (sanitizers, fuzz targets):"; summary "$logs/asan"
fi
((status_main == 0 && status_asan == 0))
