"""The small markup the reference's descriptions are written in, turned into HTML fragments:
blank lines part paragraphs, lines starting with "- " make a list, `code` is code, **text** is
strong, [text](address) is a link, [[tag]] links a tag's page and [[@name]] a global attribute's page.
"""
import html
import re
import textwrap


def inline(text):
    out, pos = [], 0
    pattern = r"`([^`]+)`|\[\[(@?)([a-z0-9-]+)\]\]|\[([^\]]+)\]\(([^)\s]+)\)|\*\*([^*]+)\*\*"
    for m in re.finditer(pattern, text):
        out.append(html.escape(text[pos:m.start()], quote=False))
        code, at, name, label, address, strong = m.groups()
        if code is not None:
            out.append(f"<code>{html.escape(code, quote=False)}</code>")
        elif name is not None and at:
            out.append(f'<a href="../attributes/{name}.htm"><code>{name}</code></a>')
        elif name is not None:
            out.append(f'<a href="../tags/{name}.htm"><code>&lt;{name}&gt;</code></a>')
        elif label is not None:
            out.append(f'<a href="{html.escape(address)}">{inline(label)}</a>')
        else:
            out.append(f"<strong>{inline(strong)}</strong>")
        pos = m.end()
    out.append(html.escape(text[pos:], quote=False))
    return "".join(out)


def md(text):
    """Turns the small markup described above into an HTML fragment, one block a line."""
    blocks = []
    for block in re.split(r"\n\s*\n", textwrap.dedent(text).strip()):
        lines = [line.strip() for line in block.strip().splitlines()]
        if lines[0].startswith("- "):
            items = []
            for line in lines:
                if line.startswith("- "):
                    items.append(line[2:])
                else:
                    items[-1] += " " + line
            blocks.append("<ul>" + "".join(f"<li>{inline(i)}</li>" for i in items) + "</ul>")
        else:
            blocks.append(f"<p>{inline(' '.join(lines))}</p>")
    return "\n".join(blocks)
