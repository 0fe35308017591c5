#!/usr/bin/env python3
"""Checks what the shipped placeholders say (every scene, template and room
package under content/):

- a label written in the data is a piece's symbol, never an object's name:
  it equals neither the name of its object nor of any object above it,
  unless it is a single letter, digit or sign;
- a label named by text (LocalizedPlaceholder) names a text every shipped
  language has, and sits beside a placeholder sprite;
- an item's label is the item's name of the item-name table;
- every room object a player meets in a room of the play order (a close-up's
  trigger, a clickable, a drop spot, an item) with a placeholder says its
  name.

Exits 1 naming each fault. --self-test checks that it names each kind of
fault in a made-up package.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
LANGUAGES = [e["languageID"] for e in json.loads((CONTENT / "localization" / "Languages.json").read_text(encoding="utf-8"))["languages"]]
PLACEHOLDER = "Sprites/Placeholder"
MET = {"ZoomZoneClickObject", "ClickEventObject", "DropSpotObject", "CollectableObject"}
LINE = re.compile(r'<line\b[^>]*\bid="\s*(\d+)\s*"[^>]*>(.*?)</line>', re.S)


def texts_of(language):
    text = (CONTENT / "localization" / f"{language}.xml").read_text(encoding="utf-8")
    return {int(m.group(1)): m.group(2).strip() for m in LINE.finditer(text)}


def kinds(o):
    return [c.get("type") for c in o.get("components", [])]


def sprite(o):
    for c in o.get("components", []):
        if c.get("type") == "SpriteRenderer" and c.get("fields", {}).get("sprite") == PLACEHOLDER:
            return c.get("fields", {})
    return None


def text_id(o):
    for c in o.get("components", []):
        if c.get("type") == "LocalizedPlaceholder":
            return c.get("fields", {}).get("textId", -1)
    return None


def check(o, names, where, level, faults, texts, items):
    name = o.get("name", "")
    names = names + [name]
    fields = sprite(o)
    label = (fields or {}).get("label", "")
    if label and len(label) > 1 and label in names:
        faults.append(f"{where}: {'/'.join(names)} shows the name {label!r}")
    number = text_id(o)
    if number is not None:
        if fields is None:
            faults.append(f"{where}: {'/'.join(names)} names a label but has no placeholder sprite")
        for language, lines in texts.items():
            if not lines.get(number):
                faults.append(f"{where}: {'/'.join(names)}'s label text {number} is missing in {language}")
    if "CollectableObject" in kinds(o) and level and f"{level}_{name}" in items:
        for part in [o] + o.get("children", []):
            got = text_id(part)
            if got is not None and got != items[f"{level}_{name}"]:
                faults.append(f"{where}: item {name} says text {got}, its name is {items[f'{level}_{name}']}")
    for child in o.get("children", []):
        check(child, names, where, level, faults, texts, items)


def unnamed(o, faults, where):
    """Room objects a player meets (in a room package's top levels) whose placeholders say nothing."""
    if MET & set(kinds(o)):
        arts = [a for a in [o] + o.get("children", []) if sprite(a) is not None]
        if arts and not any(text_id(a) is not None or sprite(a).get("label") for a in arts):
            faults.append(f"{where}: the room object {o.get('name')} says nothing")
    for child in o.get("children", []):
        unnamed(child, faults, where)


def main():
    texts = {language: texts_of(language) for language in LANGUAGES}
    table = json.loads((CONTENT / "localization" / "ItemNames.json").read_text())
    items = {e["localizationKey"]: int(e["localizationData"]) for e in table["localizationData"]}
    played = {address.split("/")[-1] for address in
              json.loads((CONTENT / "levels" / "LevelList.json").read_text())["levels"]}
    faults, seen = [], 0
    for path in sorted(CONTENT.rglob("*.json")):
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (ValueError, UnicodeDecodeError):
            continue
        if not isinstance(data, dict):
            continue
        where = str(path.relative_to(ROOT))
        room = path.parent.name if path.parent.parent.name == "rooms" else None
        level = f"Room {room.upper()}" if room and len(room) == 2 else None
        check(data, [], where, level, faults, texts, items)
        if level and f"Room{room.upper()}" in played and path.name == "InteractableAssets.json":
            unnamed(data, faults, where)
        seen += 1
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"the placeholders of {seen} files say no internal name")


def self_test():
    def art(name, label=None, text=None):
        fields = {"sprite": PLACEHOLDER, **({"label": label} if label else {})}
        return {"name": name, "components": [{"type": "SpriteRenderer", "fields": fields},
                                             *([{"type": "LocalizedPlaceholder", "fields": {"textId": text}}]
                                               if text is not None else [])]}
    package = {"name": "Room Z9 InteractableAssets", "children": [
        {"name": "Shelf", "components": [{"type": "ZoomZoneClickObject"}], "children": [art("Shelf")]},
        {"name": "Key", "components": [{"type": "CollectableObject"}], "children": [art("Key", text=7)]},
        {"name": "Board", "children": [art("Look", label="Look"), art("A", label="A"), art("Tile", text=8)]},
        {"name": "Door", "components": [{"type": "ClickEventObject"}], "children": [art("Door", text=6)]}]}
    texts = {language: {6: "Door", 7: "Key", 8: "Tile"} for language in LANGUAGES}
    del texts["Arabic"][8]
    faults = []
    check(package, [], "z9", "Room Z9", faults, texts, {"Room Z9_Key": 9})
    unnamed(package, faults, "z9")
    expected = ["z9: item Key says text 7, its name is 9",
                "z9: Room Z9 InteractableAssets/Board/Look shows the name 'Look'",
                "z9: Room Z9 InteractableAssets/Board/Tile's label text 8 is missing in Arabic",
                "z9: the room object Shelf says nothing"]
    if sorted(faults) != sorted(expected):
        print("expected:", *sorted(expected), "named:", *sorted(faults), sep="\n  ")
        sys.exit(1)
    print("each kind of fault is named")


if __name__ == "__main__":
    self_test() if "--self-test" in sys.argv[1:] else main()
