#!/usr/bin/env python3
"""Every puzzle and lock of every room in the play order answers each
reaction its controllers raise with a sound the room loads.

The reactions a controller raises are read from its C++ (game/puzzles):
its string fields named for a reaction and their defaults (a base class's
first, the class's own assignments over them), its constant reaction names
and the literal names it raises. A component's fields in the generated
close-up replace a field's default (an empty one raises nothing). Each
such id must be answered by a PlaySound entry of a ReactionObject of the
room's packages (a reaction is heard across the level), and that sound's
catalogue entry must carry the room's label and FXSounds, so that the level
loads it (or be a UI sound, loaded for every level)."""

import json
import pathlib
import re
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
CONTENT = SOURCE / "content"
# The packages whose reactions a room's close-ups hear (close-ups first).
PACKAGES = ["ZoomZoneAssets", "InteractableAssets", "ActionListeners"]
PUZZLES = SOURCE / "game" / "puzzles"

FIELD = re.compile(r"std::string\s+(\w*[Rr]eaction\w*)\s*(?:=\s*\"([^\"]*)\")?\s*;")
ASSIGNED = re.compile(r"\b(\w*[Rr]eaction\w*)\s*=\s*\"([^\"]*)\"\s*;")
CONSTANT = re.compile(r"constexpr\s+const\s+char\s*\*\s*k\w*Reaction\w*\s*=\s*\"([^\"]+)\"")
CONSTANTS = re.compile(r"constexpr\s+const\s+char\s*\*\s*k\w*Reactions\w*\[\]\s*=\s*\{([^}]*)\}")
RAISED = re.compile(r"(?:fire|InvokeReaction)\(\s*\"([^\"]+)\"\s*[,)]")
BASE = re.compile(r"class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+)")


def sources_by_class():
    """Header and source text of each class under game/puzzles, by class name."""
    texts = {}
    for header in PUZZLES.rglob("*.h"):
        cpp = header.with_suffix(".cpp")
        texts[header.stem] = (header.read_text(), cpp.read_text() if cpp.exists() else "")
    return texts


class Raised:
    """The reactions each controller class raises: fields (name -> default) and fixed ids."""

    def __init__(self):
        self.texts = sources_by_class()
        self.cache = {}

    def of(self, cls):
        if cls in self.cache:
            return self.cache[cls]
        self.cache[cls] = ({}, set())  # a cycle stops here
        header, cpp = self.texts.get(cls, ("", ""))
        fields, fixed = {}, set()
        base = next((m.group(2) for m in BASE.finditer(header) if m.group(1) == cls), None)
        if base:
            base_fields, base_fixed = self.of(base)
            fields.update(base_fields)
            fixed |= base_fixed
        for m in FIELD.finditer(header):
            fields[m.group(1)] = m.group(2) or ""
        for m in ASSIGNED.finditer(header + cpp):
            if m.group(1) in fields:
                fields[m.group(1)] = m.group(2)
        fixed |= set(CONSTANT.findall(header + cpp))
        for m in CONSTANTS.finditer(header + cpp):
            fixed |= set(re.findall(r"\"([^\"]+)\"", m.group(1)))
        fixed |= set(RAISED.findall(header + cpp))
        self.cache[cls] = (fields, fixed)
        return self.cache[cls]

    def by_component(self, component):
        """The ids a component in content raises, its fields over the defaults."""
        fields, fixed = self.of(component["type"])
        given = component.get("fields", {}) or {}
        ids = set(fixed)
        for name, default in fields.items():
            value = given.get(name, default)
            if isinstance(value, str) and value:
                ids.add(value)
        return ids


def objects(tree):
    yield tree
    for child in tree.get("children", []) or []:
        yield from objects(child)


def answered(tree):
    """reaction id -> the sounds the PlaySound entries of the tree play for it."""
    sounds = {}
    for o in objects(tree):
        for c in o.get("components", []) or []:
            if c.get("type") != "ReactionObject":
                continue
            for e in (c.get("fields", {}) or {}).get("reactionEvents", []) or []:
                if e.get("reactionType") == "PlaySound" and e.get("soundItem"):
                    sounds.setdefault(e["reactionId"], set()).add(e["soundItem"])
    return sounds


def play_order_rooms():
    levels = json.loads((CONTENT / "levels" / "LevelList.json").read_text())["levels"]
    return [address.removeprefix("Levels/Room ") for address in levels]


def level_sound_labels():
    """sound name -> the labels of its audio entry."""
    catalogue = json.loads((CONTENT / "catalogue.json").read_text())
    return {e["address"].rsplit("/", 1)[-1]: set(e.get("labels", []))
            for e in catalogue["entries"] if e.get("type") == "audio"}


class PuzzleSoundsTest(unittest.TestCase):
    def test_every_raised_reaction_plays_a_loaded_sound(self):
        raised = Raised()
        labels = level_sound_labels()
        silent, unloaded, close_ups = [], [], 0
        for room in play_order_rooms():
            folder = CONTENT / "rooms" / room.lower()
            packages = [json.loads((folder / f"{k}.json").read_text()) for k in PACKAGES
                        if (folder / f"{k}.json").exists()]
            sounds = {}
            for package in packages:
                for i, s in answered(package).items():
                    sounds.setdefault(i, set()).update(s)
            for zone in packages[0].get("children", []) or [] if packages else []:
                ids = {i for o in objects(zone) for c in o.get("components", []) or []
                       for i in raised.by_component(c)}
                close_ups += bool(ids)
                for i in sorted(ids):
                    if i not in sounds:
                        silent.append(f"{room} {zone['name']}: {i}")
                    for s in sorted(sounds.get(i, ())):
                        entry = labels.get(s, set())
                        if not ({f"Room {room}", "FXSounds"} <= entry or "UISounds" in entry):
                            unloaded.append(f"{room} {zone['name']}: {i} -> {s}")
        self.assertGreater(close_ups, 100, "the scan found the rooms' puzzles")
        self.assertEqual(silent, [], "reactions no sound answers")
        self.assertEqual(unloaded, [], "sounds the level does not load")

    def test_the_scan_reads_defaults_bases_and_overrides(self):
        raised = Raised()
        self.assertEqual(raised.by_component({"type": "ScrollWheel"}), {"keypadClick"})
        self.assertEqual(raised.by_component({"type": "ScrollWheel", "fields": {"clickReaction": ""}}), set())
        # Fields without a default raise nothing until content names them.
        self.assertEqual(raised.by_component({"type": "PushButtonKeypad"}), set())
        self.assertEqual(raised.by_component({"type": "PushButtonKeypad", "fields": {"releaseReaction": "PieceRelease"}}),
                         {"PieceRelease"})
        # A subclass's constructor assigns over its base's defaults.
        self.assertEqual(raised.by_component({"type": "Room_J4_CoinMinigame"}), {"piecePressCoin", "pieceReleaseCoin"})
        # Lists of constant names are all raised.
        self.assertTrue({"MovePiece1", "MovePiece2", "MovePiece3"} <= raised.by_component({"type": "SlidingBlocksBoard"}))


if __name__ == "__main__":
    unittest.main()
