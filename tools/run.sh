#!/usr/bin/env bash
# Sets up, builds and starts Quillmere; an optional argument is a file to open. When everything is
# installed and the program is up to date, this only checks and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh" --target quillmere >/dev/null
exec "$here/../build/src/quillmere" "$@"
