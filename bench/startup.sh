#!/usr/bin/env bash
# Whole-process start-up to an idle main window, on a fresh copy of the data tree, warm cache.
# Prints the median of several runs and its ratio to the 0.3 s target.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exe="${1:-$root/build/src/quillmere}"
runs="${RUNS:-10}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp -r "$root/data/." "$folder/"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$exe" --program-folder "$folder" --quit-when-ready >/dev/null 2>&1 # warm the cache
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$exe" --program-folder "$folder" --quit-when-ready >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "start-up to idle window: median ${median} ms over ${runs} runs (runs: ${times[*]})"
awk -v m="$median" 'BEGIN { printf "ratio to the 300 ms target: %.2f\n", m / 300 }'
