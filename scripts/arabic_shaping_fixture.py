#!/usr/bin/env python3
"""Writes the glyphs the shell's Arabic texts should be drawn with.

For every text of content/localization/Arabic.xml (a placeholder "[x]"
filled with "12", so that digits stand inside the Arabic), FriBidi (the `fribidi` command, right-to-left paragraph) gives the
embedding levels and the visual order; each run of one level is shaped by
HarfBuzz (the `hb-shape` command) with the rest of the text as context, in
the font of the special Arabic font entry. The glyph ids of the runs, left
to right, go to tests/game/localization/data/arabic-shaping.json, which the
localisation tests compare with the game's own layout, glyph for glyph.

Run from anywhere: scripts/arabic_shaping_fixture.py
"""
import json
import pathlib
import subprocess
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
XML = ROOT / "content" / "localization" / "Arabic.xml"
DESCRIPTOR = ROOT / "content" / "fonts" / "SpecialArabic.font.json"
OUT = ROOT / "tests" / "game" / "localization" / "data" / "arabic-shaping.json"
PLACEHOLDER, FILLED = "[x]", "12"


def fribidi(text, option):
    out = subprocess.run(["fribidi", "--nobreak", "--rtl", "--novisual", option],
                         input=text, capture_output=True, text=True, check=True).stdout
    return [int(v) for v in out.split()]


def shape(font, text, start, end, rtl):
    cmd = ["hb-shape", "--font-file", font, "--direction", "rtl" if rtl else "ltr",
           "--no-glyph-names", "--no-positions", "--no-clusters",
           "--text-before=" + text[:start], "--text-after=" + text[end:], "--text=" + text[start:end]]
    out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout.strip()
    return [int(g) for g in out.strip("[]").split("|") if g]


def glyphs(font, text):
    levels = fribidi(text, "--levels")
    visual_to_logical = fribidi(text, "--vtol")
    logical_to_visual = {l: v for v, l in enumerate(visual_to_logical)}
    runs, start = [], 0
    for i in range(1, len(text) + 1):
        if i == len(text) or levels[i] != levels[start]:
            runs.append((start, i, levels[start] % 2 == 1))
            start = i
    runs.sort(key=lambda r: min(logical_to_visual[i] for i in range(r[0], r[1])))
    result = []
    for s, e, rtl in runs:
        result += shape(font, text, s, e, rtl)
    return result


def main():
    font = json.loads(DESCRIPTOR.read_text())["file"]
    texts = []
    for line in ET.parse(XML).getroot():
        text = "".join(line.itertext())
        if not text:
            continue
        entry = {"id": int(line.get("id")), "text": text}
        if PLACEHOLDER in text:
            text = text.replace(PLACEHOLDER, FILLED)
            entry["replace"] = [PLACEHOLDER, FILLED]
        entry["glyphs"] = glyphs(font, text)
        texts.append(entry)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    lines = [json.dumps(t, ensure_ascii=False) for t in texts]
    OUT.write_text('{\n "font": ' + json.dumps(font) + ',\n "texts": [\n  ' + ",\n  ".join(lines) + "\n ]\n}\n")
    print(f"{len(texts)} texts written to {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
