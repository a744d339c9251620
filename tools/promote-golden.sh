#!/usr/bin/env bash
# Accepts the outputs of failed golden-file tests: copies every "<file>.new" under tests/ over "<file>".
# Review the differences first (git diff after running this, or diff each pair).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
count=0
while IFS= read -r -d '' new; do
  mv -f -- "$new" "${new%.new}"
  echo "promoted ${new#$root/}"
  count=$((count + 1))
done < <(find "$root/tests" -name '*.new' -type f -print0)
echo "$count file(s) promoted"
