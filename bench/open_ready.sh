#!/usr/bin/env bash
# Whole-process time and memory to a ready window with a web page open (HTML with style, script and
# PHP blocks, tables, forms, Cyrillic UTF-8 text), for the page sizes of the comparison table, each
# against the best time other editors reach on this kind of machine.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exe="${1:-$root/build/src/quillmere}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/data/." "$work/folder/" 2>/dev/null || { mkdir -p "$work/folder"; cp -r "$root/data/." "$work/folder/"; }
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
python3 - "$work" <<'PY'
import sys
block = ('<style>.r{n} {{ color: #336699; }}</style>\r\n'
         '<script>function s{n}(id) {{ var e = document.getElementById(id); if (e) e.style.display = "none"; }}</script>\r\n'
         '<?php echo "Строка {n}"; $x = {n} * 2; ?>\r\n'
         '<!-- раздел {n} -->\r\n<table border="1"><tr><td>Привет, мир {n}</td><td><a href="p{n}.htm">ссылка</a></td></tr></table>\r\n'
         '<form action="f.php"><input type="text" name="q{n}" value=""></form>\r\n<p>Текст абзаца номер {n}.</p>\r\n')
for mb in (1, 20, 50):
    parts, size, n = ['<html><body>\r\n'], 0, 0
    while size < mb << 20:
        b = block.format(n=n); parts.append(b); size += len(b.encode()); n += 1
    parts.append('</body></html>\r\n')
    open(f'{sys.argv[1]}/page{mb}.html', 'w', encoding='utf-8', newline='').write(''.join(parts))
PY
best=( [1]=0.48 [20]=1.60 [50]=2.09 )
for mb in 1 20 50; do
  "$exe" --program-folder "$work/folder" --quit-when-ready "$work/page$mb.html" >/dev/null 2>&1 # warm
  out=$( { /usr/bin/time -f "%e %M" "$exe" --program-folder "$work/folder" --quit-when-ready "$work/page$mb.html" >/dev/null; } 2>&1 | tail -1)
  secs=${out% *}; kb=${out#* }
  awk -v mb="$mb" -v s="$secs" -v kb="$kb" -v b="${best[$mb]}" \
    'BEGIN { printf "%d MB page: ready in %.2f s, %d MB RSS; ratio to the best other editor (%.2f s): %.2f\n", mb, s, kb/1024, b, s/b }'
done
