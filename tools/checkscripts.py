#!/usr/bin/env python3
"""Checks the script library (data/scripts/) and writes every script filled in, once per language.

The library is read the way the script dialog reads it: the catalogue scripts/cat.ini, each script's
[descr], [vars] and [script] sections (every [script] line loses its first character, a marker), the
"{%langN%}" placeholders from scripts.txt of each language folder and the "#%i" parameter markers
filled with the default values. Every rule the data must keep for the dialog to show it exactly is
checked; a broken rule is printed and the exit status is 1.

With --out DIR each filled script is written as DIR/<language>/<sub-folder>/<name>.htm, as the
dialog's preview writes it, so that the pages can be loaded in a browser:

    tools/checkscripts.py --out /tmp/scripts
    tools/checkscripts.py --out /tmp/scripts --browser chromium   # also loads each page headless
                                                                  # and reports JavaScript errors
"""
import argparse
import configparser
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLACEHOLDER = re.compile(r'\{%lang(\d+)%\}')
MARKER = re.compile(r'#%(\d+)')


class Ini:
    """Sections of an INI file: key lookups (case-insensitive, first match wins) and raw lines."""

    def __init__(self, path):
        self.raw = {}
        section = None
        with open(path, encoding='utf-8') as f:
            for line in f.read().split('\n'):
                m = re.fullmatch(r'\s*\[([^\]]*)\].*', line)
                if m:
                    section = m.group(1).strip().lower()
                    self.raw.setdefault(section, [])
                elif section is not None:
                    self.raw[section].append(line)

    def lines(self, section):
        return [l for l in self.raw.get(section.lower(), [])
                if l.strip() and not l.lstrip().startswith(';')]

    def keys(self, section):
        return [l.split('=', 1)[0].strip() for l in self.lines(section) if '=' in l]

    def value(self, section, key, default=None):
        for l in self.lines(section):
            if '=' in l and l.split('=', 1)[0].strip().lower() == key.lower():
                v = l.split('=', 1)[1].strip()
                if len(v) >= 2 and v[0] == v[-1] and v[0] in '"\'':
                    v = v[1:-1]
                return v
        return default


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--data', default=os.path.join(ROOT, 'data'), help='the program folder')
    ap.add_argument('--out', help='write the filled scripts here')
    ap.add_argument('--browser', help='load each written page in this headless browser')
    args = ap.parse_args()

    problems = []
    langroot = os.path.join(args.data, 'bin', 'lang')
    languages = sorted(d for d in os.listdir(langroot)
                       if os.path.isfile(os.path.join(langroot, d, 'scripts.txt')))
    texts = {}
    for lang in languages:
        with open(os.path.join(langroot, lang, 'scripts.txt'), encoding='utf-8') as f:
            texts[lang] = f.read().split('\n')
        if texts[lang] and texts[lang][-1] == '':
            texts[lang].pop()
        for n, t in enumerate(texts[lang]):
            # The texts go into attribute values, element text and comments of the snippets.
            if '"' in t or '--' in t or '<' in t or '\\' in t.replace('\\br/', ''):
                problems.append(f'{lang}/scripts.txt line {n}: a quote, "--", "<" or backslash')
    counts = {len(t) for t in texts.values()}
    if len(counts) > 1:
        problems.append('scripts.txt files differ in length: '
                        + ', '.join(f'{l} {len(t)}' for l, t in texts.items()))
    used = set()

    def fill(lang, text, where):
        def one(m):
            n = int(m.group(1))
            used.add(n)
            if n >= len(texts[lang]):
                problems.append(f'{where}: {{%lang{n}%}} is past the end of {lang}/scripts.txt')
                return ''
            return texts[lang][n]
        return PLACEHOLDER.sub(one, text)

    cat = Ini(os.path.join(args.data, 'scripts', 'cat.ini'))
    written = []
    for category in cat.keys('categories'):
        subs = int(cat.value(category, 'numb', '0'))
        for j in range(1, subs + 1):
            for lang in languages:
                fill(lang, cat.value(category, str(j), ''), f'cat.ini [{category}] {j}')
            prefix = cat.value(category, f'{j}path', '')
            for k in range(1, int(cat.value(category, f'{j}numb', '0')) + 1):
                rel = f'{prefix}{k}.ini'
                path = os.path.join(args.data, 'scripts', rel)
                if not os.path.isfile(path):
                    problems.append(f'{rel}: missing')
                    continue
                written += check_script(path, rel, languages, fill, problems, args.out)

    for n in range(max(counts or {0})):
        if n not in used:
            problems.append(f'scripts.txt line {n} is used nowhere')

    if args.browser:
        for page in written:
            errors = browser_errors(args.browser, page)
            if errors:
                problems.append(f'{page}: ' + '; '.join(errors))
            else:
                print(f'loaded {os.path.relpath(page, args.out)}')

    for p in problems:
        print(p)
    print(f'{len(written)} pages written' if args.out else 'checked', '-',
          f'{len(problems)} problems' if problems else 'no problems')
    return 1 if problems else 0


def check_script(path, rel, languages, fill, problems, out):
    ini = Ini(path)
    if not ini.value('descr', 'descr'):
        problems.append(f'{rel}: no [descr] descr')
    lines = ini.raw.get('script', [])
    while lines and not lines[-1].strip():
        lines = lines[:-1]
    body = []
    for n, line in enumerate(lines):
        if not line.strip() or line.lstrip().startswith(';'):
            problems.append(f'{rel}: [script] line {n + 1} is blank or a comment; give it a marker')
        body.append(line[1:])
    snippet = '\r\n'.join(body)
    count = int(ini.value('vars', 'count', '1'))
    if count >= 10:
        problems.append(f'{rel}: {count} parameters; the markers of 1 and 10 would clash')
    for m in MARKER.finditer(snippet):
        if not 1 <= int(m.group(1)) <= count:
            problems.append(f'{rel}: marker #%{m.group(1)} has no parameter')
    for i in range(1, count + 1):
        if f'#%{i}' not in snippet:
            problems.append(f'{rel}: parameter {i} is not used')
        default = ini.value('vars', str(i), '')
        style = ini.value('vars', f'{i}style', '')
        if not default:
            problems.append(f'{rel}: parameter {i} has no default, so it would get no row')
        if style not in ('', 'pick'):
            problems.append(f'{rel}: parameter {i} has style {style!r}, so it would get no row')
        if style == 'pick' and default not in ini.value('vars', f'{i}picks', '').split('|'):
            problems.append(f'{rel}: parameter {i}: the default is not among the picks')
        if not ini.value('vars', f'{i}descr'):
            problems.append(f'{rel}: parameter {i} has no label')
    pages = []
    for lang in languages:
        fill(lang, ini.value('descr', 'descr', ''), f'{rel} [descr]')
        text = snippet
        for i in range(1, count + 1):
            fill(lang, ini.value('vars', f'{i}descr', ''), f'{rel} {i}descr')
            value = fill(lang, ini.value('vars', str(i), ''), f'{rel} {i}')
            text = text.replace(f'#%{i}', value)
        text = fill(lang, text, rel)
        if '#%' in text or '{%lang' in text:
            problems.append(f'{rel} ({lang}): a marker is left after filling')
        if out:
            page = os.path.join(out, lang, rel[:-4] + '.htm')
            os.makedirs(os.path.dirname(page), exist_ok=True)
            with open(page, 'w', encoding='utf-8', newline='') as f:
                f.write('\ufeff' + text)
            pages.append(page)
    return pages


def browser_errors(browser, page):
    """Loads a page headless for a moment and returns the console errors and uncaught exceptions."""
    run = subprocess.run(
        [browser, '--headless', '--disable-gpu', '--no-sandbox', '--enable-logging=stderr',
         '--v=0', '--virtual-time-budget=3000', '--dump-dom', 'file://' + os.path.abspath(page)],
        capture_output=True, text=True, timeout=120)
    errors = []
    for line in run.stderr.splitlines():
        if 'CONSOLE' in line and ('Uncaught' in line or 'Error' in line or '"error"' in line):
            errors.append(line.strip())
    return errors


if __name__ == '__main__':
    sys.exit(main())
