"""Descriptions given as lists of paragraphs (HTML inline markup), and the entries built from them."""


def P(*paragraphs):
    """Paragraphs of a description, one per line (the first one is the summary)."""
    return "\n".join(f"<p>{p}</p>" for p in paragraphs)


def tag(en, ru, example=None, attributes=None, events=None, single=False):
    """en and ru are (title, [paragraphs]); example is markup or dict(en=..., ru=...)."""
    entry = dict(en=(en[0], P(*en[1])), ru=(ru[0], P(*ru[1])), single=single)
    if example:
        entry["example"] = example
    if attributes:
        entry["attributes"] = attributes
    if events:
        entry["events"] = events
    return entry


def at(en, ru, example=None):
    entry = dict(en=P(*en), ru=P(*ru))
    if example:
        entry["example"] = example
    return entry


def ex(en, ru):
    return dict(en=en, ru=ru)
