#!/usr/bin/env python3
"""Checks that every shipped language (content/localization/Languages.json)
is complete:

- its text table, localization/<Id>.xml, starts with its root element and
  holds every text id of English.xml and no other, none of them empty;
- each text keeps the English text's markup (the same tags) and placeholders
  ([x], [level], #, ###, {0}); a mini-game hint keeps every number it has
  (its code digits are clues; a translation may add numbers of its own);
- its onboarding script, story/<Id>.txt, has the English script's steps,
  parts and timings, with a line spoken at each of its speech lines;
- the catalogue names its table and its script.

Exits 1 naming each fault. --self-test checks that it names each kind of
fault in made-up tables.
"""
import collections
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
LINE = re.compile(r'<line\b[^>]*\bid="\s*([+-]?\d+)\s*"[^>]*>(.*?)</line>', re.S)
TAG = re.compile(r"<[^<>]+>")
PLACEHOLDER = re.compile(r"\[[a-z]+\]|#+|\{\d+\}")
NUMBER = re.compile(r"\d+")
SPEECH = re.compile(r"^(girl|cat): ")
HINTS = range(30000, 31000)  # the mini-games' text hints, whose numbers are the puzzles' clues


def read_table(text):
    """The table's texts by id; None when its first node is not the root."""
    if not text.lstrip().startswith("<root>"):
        return None
    return {int(m.group(1)): m.group(2) for m in LINE.finditer(text)}


def marks(text):
    """What a translation keeps of its English text."""
    return (collections.Counter(TAG.findall(text)), collections.Counter(PLACEHOLDER.findall(text)),
            collections.Counter(NUMBER.findall(TAG.sub("", text))))


def table_faults(language, english, texts):
    if texts is None:
        return [f"{language}.xml: the root element is not its first node"]
    faults = [f"{language}.xml: text {i} is missing" for i in english if i not in texts]
    faults += [f"{language}.xml: text {i} is not in English.xml" for i in texts if i not in english]
    for i, text in texts.items():
        if i not in english:
            continue
        if not text.strip():
            faults.append(f"{language}.xml: text {i} is empty")
            continue
        for what, want, got in zip(("tags", "placeholders"), marks(english[i]), marks(text)):
            if want != got:
                faults.append(f"{language}.xml: text {i} has the {what} {sorted(got.elements())}, "
                              f"English {sorted(want.elements())}: {text}")
        lost = marks(english[i])[2] - marks(text)[2]
        if lost and i in HINTS:
            faults.append(f"{language}.xml: text {i} lost the numbers {sorted(lost.elements())}: {text}")
    return faults


def script_faults(language, english, script):
    """A script follows the English one step by step; only what is spoken differs."""
    if script is None:
        return [f"story/{language}.txt is missing"]
    en = [l for l in english.split("\n")[1:]]
    lines = [l for l in script.split("\n")[1:]]
    if len(en) != len(lines):
        return [f"story/{language}.txt has {len(lines)} lines, the English script {len(en)}"]
    faults = []
    for n, (want, got) in enumerate(zip(en, lines), start=2):
        speaker = SPEECH.match(want)
        if speaker:
            if not got.startswith(speaker.group(0)) or not got[len(speaker.group(0)):].strip():
                faults.append(f"story/{language}.txt:{n}: {speaker.group(1)} says nothing: {got}")
        elif want != got:
            faults.append(f"story/{language}.txt:{n}: {got!r}, the English script {want!r}")
    return faults


def main():
    languages = [e["languageID"] for e in json.loads((CONTENT / "localization" / "Languages.json").read_text(
        encoding="utf-8"))["languages"]]
    addresses = {e["address"] for e in json.loads((CONTENT / "catalogue.json").read_text(encoding="utf-8"))["entries"]}
    english = read_table((CONTENT / "localization" / "English.xml").read_text(encoding="utf-8"))
    english_script = (CONTENT / "story" / "English.txt").read_text(encoding="utf-8")
    faults = []
    for language in languages:
        for address in (f"Localization/{language}", f"Story/{language}"):
            if address not in addresses:
                faults.append(f"{language}: the catalogue has no {address}")
        if language == "English":
            continue
        table = CONTENT / "localization" / f"{language}.xml"
        if not table.is_file():
            faults.append(f"{language}: no localization/{language}.xml")
        else:
            faults += table_faults(language, english, read_table(table.read_text(encoding="utf-8")))
        script = CONTENT / "story" / f"{language}.txt"
        faults += script_faults(language, english_script,
                                script.read_text(encoding="utf-8") if script.is_file() else None)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"the {len(languages)} shipped languages hold all {len(english)} texts and the onboarding script")


def self_test():
    english = {1: "Play", 2: "Level [x]", 30000: "The code starts with 4.", 4: "One<br/>two", 6: "+1 hint"}
    texts = {1: "Jouer", 2: "Niveau", 30000: "Le code commence par 5.", 4: "Un deux", 5: "Extra", 6: "Un indice"}
    script = "# English\n——— 1.1\ngirl: Where am I?\nspine: 1"
    faults = table_faults("French", english, texts)
    faults += table_faults("Polish", english, {**english, 1: " "})
    faults += table_faults("Dutch", english, read_table('<?xml version="1.0"?>\n<root></root>'))
    faults += script_faults("French", script, "# French\n——— 1.1\ngirl: \nspine: 2")
    faults += script_faults("Korean", script, None)
    expected = ["French.xml: text 2 has the placeholders [], English ['[x]']: Niveau",
                "French.xml: text 30000 lost the numbers ['4']: Le code commence par 5.",
                "French.xml: text 4 has the tags [], English ['<br/>']: Un deux",
                "French.xml: text 5 is not in English.xml",
                "Polish.xml: text 1 is empty",
                "Dutch.xml: the root element is not its first node",
                "story/French.txt:3: girl says nothing: girl: ",
                "story/French.txt:4: 'spine: 2', the English script 'spine: 1'",
                "story/Korean.txt is missing"]
    if sorted(faults) != sorted(expected):
        print("expected:", *sorted(expected), "named:", *sorted(faults), sep="\n  ")
        sys.exit(1)
    print("each kind of fault is named")


if __name__ == "__main__":
    self_test() if "--self-test" in sys.argv[1:] else main()
