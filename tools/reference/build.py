#!/usr/bin/env python3
"""Writes the HTML reference of the help window from the data modules beside this script.

Each module named data_*.py defines any of TAGS, ATTRIBUTES and EVENTS (see README.md here). The
Russian reference goes to data/bin/help/html/, the English one to data/bin/lang/English/help/html/.
Every page is a small standalone HTML document; run `tidy -q -e` over the output to check it.

Usage: tools/reference/build.py [--check] [--strict]
  --check only reports what is missing, writes nothing; --strict fails on an unknown related entry.
"""
import html
import importlib
import pathlib
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUT = {
    "ru": ROOT / "data/bin/help/html",
    "en": ROOT / "data/bin/lang/English/help/html",
}

# The tree's categories, in order, with their tags in order. A tag without data is left out.
CATEGORIES = [
    (("Структура документа", "Document structure"),
     "html head title base link meta style script noscript template body"),
    (("Разделы страницы", "Sections"),
     "header footer main nav section article aside search address h1 h2 h3 h4 h5 h6 hgroup"),
    (("Группировка текста", "Grouping content"),
     "p div hr pre blockquote ol ul menu li dl dt dd figure figcaption"),
    (("Оформление текста", "Text-level semantics"),
     "a em strong small s cite q dfn abbr ruby rt rp data time code var samp kbd sub sup i b u mark "
     "bdi bdo span br wbr ins del"),
    (("Изображения и мультимедиа", "Embedded content"),
     "img picture source iframe embed object video audio track map area canvas svg math"),
    (("Таблицы", "Tables"),
     "table caption colgroup col thead tbody tfoot tr th td"),
    (("Формы", "Forms"),
     "form label input button select datalist optgroup option textarea output progress meter "
     "fieldset legend"),
    (("Интерактивные элементы", "Interactive elements"),
     "details summary dialog"),
]

UI = {
    "ru": {"syntax": "Синтаксис", "example": "Пример", "own": "Собственные атрибуты",
           "ownev": "Собственные события", "global": "Общие атрибуты и события",
           "globaltext": "Элемент принимает общие атрибуты HTML",
           "eventstext": "и обработчики событий", "of": "элемента", "end": "Закрывающий тег не нужен.",
           "see": "Смотрите также", "stylesheet": "../reference.css"},
    "en": {"syntax": "Syntax", "example": "Example", "own": "Own attributes",
           "ownev": "Own events", "global": "Global attributes and events",
           "globaltext": "The element takes the global HTML attributes",
           "eventstext": "and event handlers", "of": "of", "end": "It has no closing tag.",
           "see": "See also", "stylesheet": "../reference.css"},
}

CSS = """body { font: 10pt/1.45 sans-serif; margin: 8px 12px; color: #1b1b1b; background: #fff; }
h1 { font-size: 14pt; color: #1d6b2f; margin: 0 0 6px; }
h2 { font-size: 11pt; margin: 14px 0 4px; color: #333; }
pre { background: #f3f5f7; border: 1px solid #dde3e8; padding: 6px 8px; overflow: auto; }
code { font-family: monospace; color: #7a2b00; }
pre code { color: #1b1b1b; }
dt { font-weight: bold; margin-top: 4px; }
dd { margin: 0 0 4px 18px; }
.note { color: #555; font-size: 9pt; }
"""


def load_modules():
    tags, attributes, events = {}, {}, {}
    sys.path.insert(0, str(HERE))  # the data modules share markup.py and paragraphs.py
    for path in sorted(HERE.glob("data_*.py")):
        module = importlib.import_module(path.stem)
        for name, target in (("TAGS", tags), ("ATTRIBUTES", attributes), ("EVENTS", events)):
            for key, value in getattr(module, name, {}).items():
                if key in target:
                    sys.exit(f"{path.name}: {name} entry {key!r} is defined twice")
                target[key] = value
    return tags, attributes, events


def page(lang, title, body):
    return (f'<!DOCTYPE html>\n<html lang="{lang}">\n<head>\n<meta charset="utf-8">\n'
            f"<title>{html.escape(title)}</title>\n"
            f'<link rel="stylesheet" href="{UI[lang]["stylesheet"]}">\n</head>\n<body>\n'
            f"{body}\n</body>\n</html>\n")


def text_of(entry, lang):
    value = entry[lang]
    return value if isinstance(value, str) else value[1]


def example_of(entry, lang):
    value = entry.get("example")
    if isinstance(value, dict):
        value = value[lang]
    return value


def example_block(entry, lang):
    value = example_of(entry, lang)
    if not value:
        return ""
    return f'<h2>{UI[lang]["example"]}</h2>\n<pre><code>{html.escape(value, quote=False)}</code></pre>\n'


def first_sentence(fragment):
    """The text of a description's first paragraph, for the list on the tag's page."""
    import re
    text = re.sub(r"<[^>]+>", "", fragment)
    text = html.unescape(text).strip().split("\n")[0]
    return text


def tag_page(lang, tag, entry, global_events):
    ui = UI[lang]
    title, body = entry[lang]
    single = entry.get("single", False)
    syntax = f"<{tag}>" if single else f"<{tag}>…</{tag}>"
    out = [f"<h1>&lt;{tag}&gt; — {html.escape(title)}</h1>",
           f'<p class="note">{ui["syntax"]}: <code>{html.escape(syntax)}</code>'
           + (f' {ui["end"]}' if single else "") + "</p>", body, example_block(entry, lang)]
    own = entry.get("attributes", {})
    if own:
        out.append(f'<h2>{ui["own"]}</h2>\n<dl>')
        for name in sorted(own):
            out.append(f'<dt><a href="../attributes/{name}_{tag}.htm">{name}</a></dt>'
                       f"<dd>{html.escape(first_sentence(text_of(own[name], lang)))}</dd>")
        out.append("</dl>")
    own_events = entry.get("events", {})
    if own_events:
        out.append(f'<h2>{ui["ownev"]}</h2>\n<dl>')
        for name in sorted(own_events):
            out.append(f'<dt><a href="../events/{name}_{tag}.htm">{name}</a></dt>'
                       f"<dd>{html.escape(first_sentence(text_of(own_events[name], lang)))}</dd>")
        out.append("</dl>")
    if entry.get("globals", True):
        sentence = ui["globaltext"] + (" " + ui["eventstext"] if global_events else "") + "."
        out.append(f'<h2>{ui["global"]}</h2>\n<p>{sentence}</p>')
    return page(lang, f"<{tag}> — {title}", "\n".join(x for x in out if x))


def item_page(lang, name, entry, tag=None):
    heading = f"{name}" + (f" ({UI[lang]['of']} &lt;{tag}&gt;)" if tag else "")
    body = f"<h1>{heading}</h1>\n{text_of(entry, lang)}\n{example_block(entry, lang)}"
    return page(lang, html.unescape(heading), body)


UNKNOWN = []  # related names that are neither an attribute nor an event: left out, reported


def related_line(name, kind, entry, attributes, events):
    parts = []
    for other in entry.get("related", []):
        if other in attributes:
            address = f"{other}.htm" if kind == "attributes" else f"../attributes/{other}.htm"
        elif other in events:
            address = f"{other}.htm" if kind == "events" else f"../events/{other}.htm"
        else:
            UNKNOWN.append(f"{name} -> {other}")
            continue
        parts.append(f"{address}={other}")
    return f"{name}={';'.join(parts)}"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8", newline="\n")


def main():
    check_only = "--check" in sys.argv
    tags, attributes, events = load_modules()
    missing = [t for _, line in CATEGORIES for t in line.split() if t not in tags]
    listed = {t for _, line in CATEGORIES for t in line.split()}
    unlisted = sorted(set(tags) - listed)
    if unlisted:
        sys.exit(f"tags with data but no category: {unlisted}")
    if check_only:
        print(f"{len(tags)} tags, {len(attributes)} attributes, {len(events)} events; "
              f"missing tags: {' '.join(missing) or 'none'}")
        return
    for lang, out in OUT.items():
        for sub in ("tags", "attributes", "events"):
            shutil.rmtree(out / sub, ignore_errors=True)
        write(out / "reference.css", CSS)
        lines = ["[categories]"]
        for names, line in CATEGORIES:
            present = [t for t in line.split() if t in tags]
            if present:
                lines.append(f"{names[0] if lang == 'ru' else names[1]}={';'.join(present)}")
        write(out / "html.ini", "\n".join(lines) + "\n")
        for tag, entry in tags.items():
            global_events = entry.get("global_events", True)
            ini = ["[descr]", f"single={1 if entry.get('single', False) else 0}",
                   f"listoptions={';'.join(sorted(attributes)) if entry.get('globals', True) else ''}",
                   f"listattributescustom={';'.join(sorted(entry.get('attributes', {})))}",
                   f"listevents={';'.join(sorted(events)) if global_events else ''}",
                   f"listeventscustom={';'.join(sorted(entry.get('events', {})))}"]
            write(out / "tags" / f"{tag}.ini", "\n".join(ini) + "\n")
            write(out / "tags" / f"{tag}.htm", tag_page(lang, tag, entry, global_events))
            for name, item in entry.get("attributes", {}).items():
                write(out / "attributes" / f"{name}_{tag}.htm", item_page(lang, name, item, tag))
            for name, item in entry.get("events", {}).items():
                write(out / "events" / f"{name}_{tag}.htm", item_page(lang, name, item, tag))
        for kind, table in (("attributes", attributes), ("events", events)):
            lines = [f"[{kind}]"]
            for name in sorted(table):
                write(out / kind / f"{name}.htm", item_page(lang, name, table[name]))
                lines.append(related_line(name, kind, table[name], attributes, events))
            write(out / f"{kind}.ini", "\n".join(lines) + "\n")
    print(f"{len(tags)} tags, {len(attributes)} attributes, {len(events)} events written; "
          f"missing tags: {' '.join(missing) or 'none'}")
    if UNKNOWN:
        print("related entries left out (no such attribute or event): " + ", ".join(sorted(set(UNKNOWN))))
        if "--strict" in sys.argv:
            sys.exit(1)


if __name__ == "__main__":
    main()
