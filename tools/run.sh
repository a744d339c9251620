#!/usr/bin/env bash
# Sets up, builds and starts Quillmere; an optional argument is a file to open.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/setup.sh"
exec "$here/../build/src/quillmere" "$@"
