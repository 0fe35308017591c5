#!/usr/bin/env python3
"""Writes the level assets and the placeholder room packages of every room,
and registers them in content/catalogue.json.

Rooms run A1..A5, B1..B5, ... S1..S5 in play order. Each level asset names
its world (the room letter), its chapter (A-F one, G-L two, M-S three) and
its room. Each room gets one placeholder template per content holder kind
(labels: kind, level name); each world one Environment template (labels:
"Environment", world name). Entries of the catalogue outside "Levels/" and
"Rooms/" are kept as they are. Run from the repository root; running it
again rewrites the same files.

Rooms in AUTHORED_ROOMS have real content written by hand: their level
asset and packages are registered but never overwritten. Their bar items
(AUTHORED_BAR_ITEMS) are registered one template per item.
"""

import json
import pathlib

LETTERS = "ABCDEFGHIJKLMNOPQRS"
LEVEL_KINDS = ["InteractableAssets", "ZoomZoneAssets", "AssetBarAssets", "ActionListeners",
               "CraftingAssets", "LevelUniqueEnvironment"]
CHAPTERS = {**{l: "ChapterOne" for l in "ABCDEF"}, **{l: "ChapterTwo" for l in "GHIJKL"},
            **{l: "ChapterThree" for l in "MNOPQRS"}}
GENERATED_PREFIXES = ("Levels/", "Rooms/")
AUTHORED_ROOMS = {"A1"}
# Authored rooms whose bar items are one template each (labels: kind, level
# name), so that every item is instantiated straight under the bar's content.
AUTHORED_BAR_ITEMS = {"A1": ["Key", "Note"]}
# Packages of placeholder rooms written by hand (a room's code locks in its
# close-ups, their triggers and the tasks they finish): registered as usual,
# never overwritten. "Level" stands for the room's level asset.
# The rooms whose locks tools/emit_room_locks.py writes.
LOCK_ROOMS = ("A4 A5 B1 B2 B4 C1 C2 C3 C4 C5 D1 D2 D4 D5 E3 E5 F4 G1 G3 H3 H4 H5 I2 I3 I4 I5 J3 J5 K5 "
              "L1 L4 M1 M2 M4 M5 N4 O2 O3 O4 O5 P4 P5").split()
# The rooms whose puzzles tools/emit_room_puzzles.py writes (beside their locks).
PUZZLE_ROOMS = "A2 A4 A5 B1 B4 C5 D3 E1 E4 F3 H3 I5 J2 K4 K5".split()
# The rooms whose puzzles tools/emit_room_puzzles_a1_e2.py writes.
PUZZLE_ROOMS_A1_E2 = "A2 A3 B4 C4 D1 D2 E2".split()
# The rooms whose puzzles tools/emit_room_puzzles_j5_n3.py writes.
PUZZLE_ROOMS += "J5 K1 K5 L4 L5 M3 M4 M5 N1 N2 N3".split()
PUZZLE_ROOMS += ["J4"]  # tools/emit_room_puzzles_h4_j5.py
PUZZLE_ROOMS += "C1 E1".split()  # tools/emit_room_puzzles_c1_e1.py
PUZZLE_ROOMS += "E4 F1 F2 F3 F4 F5 G4 G5 H1 H2 H3".split()  # tools/emit_room_puzzles_e4_h3.py
PUZZLE_ROOMS += "P1 P4 P5 Q1 Q2 Q3 Q5 R1 R4 S1 S3".split()  # tools/emit_room_puzzles_families2.py
PUZZLE_ROOMS += "O1 O2 O3 O4 O5 P2 P3 P4 R5".split()  # tools/emit_room_puzzles_families3.py
PUZZLE_ROOMS += "O4 O5 P1 P2 P3 P4 Q3 Q4 R4 R5".split()  # tools/emit_room_puzzles_families1.py
PUZZLE_ROOMS += ["B3"]  # tools/emit_room_puzzles_a1_e2.py: the tube row and the vial rack
PUZZLE_ROOMS += "P3 P5 Q3".split()  # tools/emit_room_puzzles_families4.py
PUZZLE_ROOMS += "R2 R5".split()  # tools/emit_room_puzzles_families7.py
PUZZLE_ROOMS += ["S2"]  # tools/emit_room_puzzles_families8.py and _families9.py
AUTHORED_PACKAGES = {(room, kind) for room in ["A3", *LOCK_ROOMS, *PUZZLE_ROOMS, *PUZZLE_ROOMS_A1_E2]
                     for kind in ("ZoomZoneAssets", "InteractableAssets", "ActionListeners", "Level")}


def write_json(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, indent=2) + "\n")


def main():
    content = pathlib.Path("content")
    catalogue_path = content / "catalogue.json"
    catalogue = json.loads(catalogue_path.read_text())
    entries = [e for e in catalogue.get("entries", []) if not e["address"].startswith(GENERATED_PREFIXES)]

    level_addresses = []
    for letter in LETTERS:
        world = "Room" + letter
        env_file = f"rooms/environment/{world}.json"
        write_json(content / env_file, {"name": f"{world} Environment"})
        entries.append({"address": f"Rooms/{world}/Environment", "file": env_file, "type": "template",
                        "labels": ["Environment", world]})
        for number in range(1, 6):
            room = f"{letter}{number}"
            name = f"Room {room}"
            level_file = f"levels/Room{room}.json"
            authored = room in AUTHORED_ROOMS
            if not (authored or (room, "Level") in AUTHORED_PACKAGES and (content / level_file).exists()):
                write_json(content / level_file, {
                    "levelName": name,
                    "levelWorld": world,
                    "levelChapter": CHAPTERS[letter],
                    "room": room,
                    "levelDifficulty": "Easy",
                    "downloadState": "InBuild",
                    "levelState": "Locked",
                    "taskCollection": [],
                })
            address = f"Levels/{name}"
            level_addresses.append(address)
            entries.append({"address": address, "file": level_file, "type": "json", "labels": ["SingleLevel"]})
            for kind in LEVEL_KINDS:
                if kind == "AssetBarAssets" and room in AUTHORED_BAR_ITEMS:
                    for item in AUTHORED_BAR_ITEMS[room]:
                        entries.append({"address": f"Rooms/{room}/{kind}/{item}",
                                        "file": f"rooms/{room.lower()}/{kind}/{item}.json", "type": "template",
                                        "labels": [kind, name]})
                    continue
                package_file = f"rooms/{room.lower()}/{kind}.json"
                hand_written = authored or (room, kind) in AUTHORED_PACKAGES
                if not hand_written or not (content / package_file).exists():
                    write_json(content / package_file, {"name": f"{name} {kind}"})
                entries.append({"address": f"Rooms/{room}/{kind}", "file": package_file, "type": "template",
                                "labels": [kind, name]})

    # The test levels (rooms for tests and developers, outside the play order) are kept.
    list_path = content / "levels/LevelList.json"
    test_levels = json.loads(list_path.read_text()).get("testLevels", []) if list_path.exists() else []
    write_json(list_path, {"levels": level_addresses, **({"testLevels": test_levels} if test_levels else {})})
    entries.append({"address": "Levels/LevelList", "file": "levels/LevelList.json", "type": "json",
                    "labels": ["LevelList"]})

    catalogue["entries"] = entries
    write_json(catalogue_path, catalogue)


if __name__ == "__main__":
    main()
