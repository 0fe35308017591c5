"""Writes every room's content from its source, content/rooms/<room>/room.json.

    python3 tools/rooms/build.py           rewrites the generated files
    python3 tools/rooms/build.py --check   writes nothing; exits 1 naming each
                                           file that differs from what it writes

What it writes, for rooms A1 to S5 (A-F chapter one, G-L two, M-S three):

- content/levels/Room<X>.json, each room's level asset (its world is the
  room's letter) with the task collections, names and reactions its
  placements add;
- content/rooms/<x>/<Kind>.json, one package per kind (InteractableAssets,
  ZoomZoneAssets, AssetBarAssets, ActionListeners, CraftingAssets,
  LevelUniqueEnvironment): a placeholder {"name": "Room X1 <Kind>"} that the
  room's placements fill (the environment holds the room's background, the
  camera's bounds);
- content/rooms/environment/Room<L>.json, one Environment template a world;
- content/levels/LevelList.json (the play order; its "testLevels" are kept);
- the "Levels/" and "Rooms/" entries of content/catalogue.json and the
  "Audio/Puzzles/<Sound>" entries of the puzzles' sounds (the other
  entries, and the place of each among them, are kept);
- every puzzle's and lock's sounds (tools/rooms/sounds.py);
- the placeholders' labels and the room objects' names, their lines 6000
  to 6299 in content/localization/<Language>.xml (tools/rooms/art.py);
- the mini-games' text hints from each room's hints.json: the table
  content/localization/MinigameHints.json and their lines, numbers 30000 to
  30999, in content/localization/<Language>.xml (tools/rooms/hints.py);
- each room's level step events, a "LevelEvents" object in its
  ActionListeners package (tools/rooms/level_events.py);
- every lock's and puzzle's goal line in its close-up, and the lines,
  numbers 31000 to 31999, in the language files, from
  content/rooms/puzzle_goals.json (tools/rooms/goals.py).

It builds everything in a scratch folder from the sources and the
hand-written files, then copies (or, with --check, compares) what differs.
A room without a room.json gets the placeholders only. room.json:

    {
      "room": "K5",
      "authored": ["Level", "InteractableAssets", ...],   optional
      "barItems": ["Key", "Note"],                         optional
      "placements": [ <placement>, ... ],
      "levelNames": {"interactablesNames": [...]}           optional
    }

"authored" names the room's files written by hand ("Level" is the level
asset, the others are package kinds): rooms A1 and A3. Such a file is not
replaced by a placeholder: the committed file is the base the placements go
on, and they replace only their own objects in it (by name, in place) and
keep the rest, so the hand-written part stays where it is and the check
still proves the placed part. "barItems" makes AssetBarAssets one
hand-written template per item (rooms/<x>/AssetBarAssets/<Item>.json).
"levelNames" are names the level asset lists beyond those the placements
add (appended last).

The placements run in order, each with its layout: tools/rooms/locks.py for
"locks", Room A1's dossier, envelope and diary for "story_objects", and
otherwise the module tools/rooms/layouts/<layout>.py, which decides where
the triggers stand and what else the close-ups and the level get:

    {"layout": "locks", "idBase": 1000, "locks": [ <lock>, ... ]}
    {"layout": "puzzle_row", "idBase": 50000, "puzzles": [ <puzzle>, ... ]}
    {"layout": "row", "idBase": 190000, "triggerRow": -1.3, "puzzles": [...]}
    {"layout": "story_objects"}

A lock is {"name", "trigger", "family": "wheels" | "keypad", ...its fields}
(tools/rooms/locks.py). A puzzle is {"name", "trigger", "family", "params"}:
the family is the module tools/rooms/families/<family>.py that builds its
close-up, params the family's parameters (the family's docstring tells
them). "name" is the close-up's interactable and zoom-zone id, "trigger" the
room object that opens it. A few puzzles carry keys their layout reads
("sounds" in "sounds"; "taskBefore", "names", "repeatedClicks" in "flows"),
and a few placements options of their layout ("triggerRow", "scene",
"coinCounter"); the layout's docstring names them.

Object ids are stable: lock k of a room takes the ids from idBase * (k + 1)
on, puzzle k of a placement those from idBase + 1000 * k on, so the order of
the entries in a placement is part of the source. The order of the
placements is the order their objects take in the packages and the level
asset; "placedFirst": [n, ...] on a placement places its first n entries
before all of them, so that objects and names of the first n come before
the room's mini-game hub and "RoomSolved" as they did when the room was
first made.

Files named walkthrough.json beside room.json are not read here; hints.json
is read by tools/rooms/hints.py.
"""

import argparse
import importlib
import json
import os
import pathlib
import shutil
import sys
import tempfile

TOOLS = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(TOOLS))

from rooms import art, goals, hints, level_events, locks, sounds  # noqa: E402
from rooms.layouts import frames  # noqa: E402
from rooms.placement import add_names, write  # noqa: E402

REPOSITORY = TOOLS.parent
LETTERS = "ABCDEFGHIJKLMNOPQRS"
LEVEL_KINDS = ["InteractableAssets", "ZoomZoneAssets", "AssetBarAssets", "ActionListeners",
               "CraftingAssets", "LevelUniqueEnvironment"]
CHAPTERS = {**{l: "ChapterOne" for l in "ABCDEF"}, **{l: "ChapterTwo" for l in "GHIJKL"},
            **{l: "ChapterThree" for l in "MNOPQRS"}}
GENERATED_PREFIXES = ("Levels/", "Rooms/")


def read_sources(content):
    """Every room's source by room name ("K5"), walkthrough files left out."""
    sources = {}
    for path in sorted(content.glob("rooms/*/room.json")):
        source = json.loads(path.read_text())
        if source["room"].lower() != path.parent.name:
            sys.exit(f"{path}: its room is {source['room']}")
        sources[source["room"]] = source
    return sources


def authored_files(room, source):
    """The room's hand-written files, relative to content/."""
    files = []
    for kind in source.get("authored", []):
        if kind == "Level":
            files.append(f"levels/Room{room}.json")
        elif kind == "AssetBarAssets" and source.get("barItems"):
            files += [f"rooms/{room.lower()}/{kind}/{item}.json" for item in source["barItems"]]
        else:
            files.append(f"rooms/{room.lower()}/{kind}.json")
    return files


def write_json(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, indent=2) + "\n")


# The backdrop of a room built from the kit: the box the camera stays in
# when zoomed (the view at the starting size, 5.4, at 16:9, and the height
# the Background gives every room) and the surface whose taps and drags pan.
ROOM_BACKGROUND_SIZE = [19.2, 12.404]


def room_background():
    return {
        "name": "RoomBackground", "position": [0, 0, 1],
        "components": [
            {"type": "InteractableCollection", "fields": {"interactableName": "RoomBackground"}},
            {"type": "Background"},
            {"type": "BoxCollider2D", "fields": {"size": ROOM_BACKGROUND_SIZE}},
        ],
        # The wall reaches the bounds, so a zoomed camera at the edge shows no gap.
        "children": [{
            "name": "Wall", "scale": ROOM_BACKGROUND_SIZE,
            "components": [{"type": "SpriteRenderer",
                            "fields": {"sprite": "Sprites/White", "color": [0.35, 0.3, 0.26, 1], "order": -9}}],
        }],
    }


def write_bases(content, sources):
    """The level assets, placeholder packages, environments, level list and
    catalogue entries of every room, the hand-written files left as they are."""
    catalogue_path = content / "catalogue.json"
    catalogue = json.loads(catalogue_path.read_text())
    old = catalogue.get("entries", [])
    first = next((i for i, e in enumerate(old) if e["address"].startswith(GENERATED_PREFIXES)), len(old))
    before = [e for e in old[:first] if not e["address"].startswith(GENERATED_PREFIXES)]
    after = [e for e in old[first:] if not e["address"].startswith(GENERATED_PREFIXES)]
    entries = []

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
            source = sources.get(room, {})
            authored = set(source.get("authored", []))
            level_file = f"levels/Room{room}.json"
            if "Level" not in authored:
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
                if kind == "AssetBarAssets" and source.get("barItems"):
                    for item in source["barItems"]:
                        entries.append({"address": f"Rooms/{room}/{kind}/{item}",
                                        "file": f"rooms/{room.lower()}/{kind}/{item}.json", "type": "template",
                                        "labels": [kind, name]})
                    continue
                package_file = f"rooms/{room.lower()}/{kind}.json"
                if kind not in authored:
                    base = {"name": f"{name} {kind}"}
                    if kind == "LevelUniqueEnvironment":
                        base["children"] = [room_background()]
                    write_json(content / package_file, base)
                entries.append({"address": f"Rooms/{room}/{kind}", "file": package_file, "type": "template",
                                "labels": [kind, name]})

    # The test levels (rooms for tests and developers, outside the play order) are kept.
    list_path = content / "levels/LevelList.json"
    test_levels = json.loads(list_path.read_text()).get("testLevels", []) if list_path.exists() else []
    write_json(list_path, {"levels": level_addresses, **({"testLevels": test_levels} if test_levels else {})})
    entries.append({"address": "Levels/LevelList", "file": "levels/LevelList.json", "type": "json",
                    "labels": ["LevelList"]})

    catalogue["entries"] = before + entries + after
    write_json(catalogue_path, catalogue)


def layout_of(name):
    """The place(room, placement, source) of a layout: the code locks, Room A1's story objects, or a
    module of tools/rooms/layouts/."""
    if name == "locks":
        return locks.place
    if name == "story_objects":
        return frames.place_story_objects
    if not (TOOLS / "rooms" / "layouts" / f"{name}.py").exists():
        return None
    return importlib.import_module(f"rooms.layouts.{name}").place


def place_rooms(sources):
    """Each room's placements, in order (run from the output's root)."""
    for room, source in sources.items():
        for placement in source["placements"]:
            layout = layout_of(placement["layout"])
            if layout is None:
                sys.exit(f"Room {room}: no layout {placement['layout']!r} (tools/rooms/layouts/)")
            items = "locks" if placement["layout"] == "locks" else "puzzles"
            for count in placement.get("placedFirst", []):
                layout(room, {**placement, items: placement[items][:count]}, source)
            layout(room, placement, source)
        if source.get("levelNames"):
            add_level_names(room, source["levelNames"])


def add_level_names(room, names):
    """Names the level asset lists beyond those its placements add (e.g. objects of the room's
    own scripts): {"interactablesNames": [...], ...}, each list's new names appended."""
    path = pathlib.Path("content") / "levels" / f"Room{room}.json"
    level = json.loads(path.read_text())
    for key, values in names.items():
        add_names(level, key, values)
    write(path, level)


def generate(repository, output):
    """Writes the generated files under `output`/content from the sources
    and hand-written files of `repository`/content; returns the files written,
    relative to content/."""
    content = repository / "content"
    sources = read_sources(content)
    out = output / "content"
    seeds = ["catalogue.json", "levels/LevelList.json"]
    seeds += [f for room, source in sources.items() for f in authored_files(room, source)]
    seeds += hints.seeds() + [goals.SOURCE]
    for seed in seeds:
        if (content / seed).exists():
            (out / seed).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(content / seed, out / seed)
    here = os.getcwd()
    os.chdir(output)
    try:
        write_bases(pathlib.Path("content"), sources)
        place_rooms(sources)
        level_events.place(sources)
        sounds.answer_rooms(sources, [f"{letter}{n}" for letter in LETTERS for n in range(1, 6)])
        art.label_rooms(pathlib.Path("content"), [f"{letter}{n}" for letter in LETTERS for n in range(1, 6)], content)
    finally:
        os.chdir(here)
    hints.write_hints(out, content)
    goals.write_lines(out, content)
    art.write_names(out)
    return sorted([str(p.relative_to(out)) for p in out.rglob("*.json")] + hints.seeds())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail naming each file that differs")
    parser.add_argument("--repository", type=pathlib.Path, default=REPOSITORY,
                        help="the checkout whose content/ is read and written (default: this one)")
    args = parser.parse_args()
    repository = args.repository.resolve()
    with tempfile.TemporaryDirectory(prefix="rooms-build-") as scratch:
        scratch = pathlib.Path(scratch)
        files = generate(repository, scratch)
        differing = [f for f in files if not (repository / "content" / f).exists()
                     or (repository / "content" / f).read_bytes() != (scratch / "content" / f).read_bytes()]
        if args.check:
            for f in differing:
                print(f"content/{f} differs from what tools/rooms/build.py writes", file=sys.stderr)
            if differing:
                print("run python3 tools/rooms/build.py to rewrite them", file=sys.stderr)
                return 1
            print(f"{len(files)} generated files match their sources")
            return 0
        for f in differing:
            target = repository / "content" / f
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(scratch / "content" / f, target)
            print(f"wrote content/{f}")
        return 0


if __name__ == "__main__":
    sys.exit(main())
