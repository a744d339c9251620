#!/usr/bin/env bash
# CPU per keystroke as the user meets it: the real program in a private desktop (Xvfb, a window
# manager, a D-Bus session bus), real key events, measured until the program is quiet again. Types
# at the end of the 1 MB and the 50 MB web pages and prints the ratio 50 MB / 1 MB, the time from
# Ctrl+End to quiet on the 50 MB page, and the ratio to Kate's CPU per key when Kate is installed.
#
# Usage: bench/typing_desktop.sh [RUNS]   (environment: QM_EXE, DESKTOP_QA = the desktop-qa scripts)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-3}"
exe="${QM_EXE:-$root/build/src/quillmere}"
qa="${DESKTOP_QA:-}"
if [ -z "$qa" ]; then
  for d in "$root/../shared/desktop-qa" "$root/../../shared/desktop-qa"; do
    [ -f "$d/keystrokes.py" ] && { qa="$d"; break; }
  done
fi
[ -n "$qa" ] && [ -f "$qa/keystrokes.py" ] || { echo "desktop-qa scripts not found: set DESKTOP_QA" >&2; exit 2; }
[ -x "$exe" ] || { echo "no program at $exe: build it first" >&2; exit 2; }
for tool in Xvfb openbox xdotool wmctrl xprop dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install xvfb xauth xdotool wmctrl x11-utils openbox dbus" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$qa/mkdocs.py" "$work/data" >/dev/null
mkdir -p "$work/seed/.local/share/Quillmere"
cp -a "$root/data/." "$work/seed/.local/share/Quillmere/"
export QA_DATA="$work/data" QM_EXE="$exe" QM_SEED="$work/seed"

programs=quillmere
command -v kate >/dev/null && programs=quillmere,kate
out="$work/keys.jsonl"
python3 "$qa/keystrokes.py" typing --file web-1MB.html --programs quillmere --runs "$runs" --out "$out" >/dev/null
python3 "$qa/keystrokes.py" typing --file web-50MB.html --programs "$programs" --runs "$runs" --out "$out" >/dev/null

python3 - "$out" <<'PY'
import json, statistics, sys
rows = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
def figures(label, key):
    v = [r[key] for r in rows if r.get("label") == label and r.get("tag") != "warmup" and r.get(key) is not None]
    return statistics.median(v) if v else None
small = figures("quillmere:web-1MB.html+type20", "cpu_typing_ms_per_key")
large = figures("quillmere:web-50MB.html+type20", "cpu_typing_ms_per_key")
end = figures("quillmere:web-50MB.html+type20", "ctrl_end_to_quiet_s")
kate = figures("kate:web-50MB.html+type20", "cpu_typing_ms_per_key")
if small is None or large is None:
    sys.exit("no complete run: see the program's output with keystrokes.py directly")
print(f"CPU per key at the end of the 1 MB page: {small:.1f} ms, of the 50 MB page: {large:.1f} ms")
print(f"ratio 50 MB / 1 MB: {large / max(small, 0.1):.2f} (target at most 1.5)")
if end is not None:
    print(f"Ctrl+End on the 50 MB page to quiet: {end:.2f} s (target under 0.3 s)")
if kate is not None:
    print(f"Kate, end of the 50 MB page: {kate:.1f} ms per key; ratio Quillmere / Kate: {large / max(kate, 0.1):.2f} (target at most 1)")
PY
