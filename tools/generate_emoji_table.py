#!/usr/bin/env python3
"""Writes content/emoji/Emoji.xml: the notification texts' emoji table.

Element child n of the root holds emoji n (the game's emoji types, 825 of
them, from the grinning face with smiling eyes to the first-place medal) as
its UTF-8 bytes, each written "\\xHH".
"""
import pathlib

COUNT = 825
FIRST = 0x1F601  # grinning face with smiling eyes
LAST = 0x1F947   # first place medal


def code_points():
    points = list(range(FIRST, 0x1F650)) + list(range(0x1F300, 0x1F600))
    return points[:COUNT - 1] + [LAST]


def escaped(point):
    return "".join("\\x%02X" % b for b in chr(point).encode("utf-8"))


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    out = root / "content" / "emoji" / "Emoji.xml"
    out.parent.mkdir(parents=True, exist_ok=True)
    lines = ["<emoji>"] + ["<e>%s</e>" % escaped(p) for p in code_points()] + ["</emoji>", ""]
    out.write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
