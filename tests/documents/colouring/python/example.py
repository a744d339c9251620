#!/usr/bin/env python3
"""Module docstring
over several lines."""

import os
from collections import defaultdict


@dataclass(frozen=True)
class Point:
    x: int = 0
    y: int = 0

    def distance(self, other: "Point") -> float:
        # Euclidean distance
        return ((self.x - other.x) ** 2 + (self.y - other.y) ** 2) ** 0.5


def count_words(path, encoding='utf-8'):
    counts = defaultdict(int)
    with open(path, encoding=encoding) as f:
        for line in f:
            for word in line.split():
                counts[word.lower()] += 1
    return counts


values = [0x1F, 0o17, 0b101, 1_000_000, 3.14, 2e-5, 1j]
raw = r"C:\path\no\escape"
data = b'\x00\xff'
name = f"Привет, {os.getlogin()}!"
long_text = '''first
second
third'''
if __name__ == "__main__" and not None:
    print(len(values), raw, data, name, long_text)
    lam = lambda a, b: a @ b
