"""The room's level step events: a "LevelEvents" object in the room's
ActionListeners package, beside its reaction objects, whose LevelEvents
component turns the room's task reactions into analytics steps.

Each reaction that finishes a task of the level asset, and each task
collection's own reaction after those of its tasks, in the order of the
collections, gives one entry; its step name is its place in that order and the reaction's
name ("01_keytaken"), so that the steps of a room read in the order a
player meets them. A reaction that occurs twice keeps its first entry.
"""

import json
import pathlib

from rooms.placement import load, put, write

OBJECT_NAME = "LevelEvents"


def reactions_of(level):
    """The reactions of a level asset's collections, each collection's tasks' and then its own, each once."""
    ordered = []
    for collection in level.get("taskCollection", []):
        ordered += [task["reactionID"] for task in collection.get("tasks", []) if task.get("reactionID")]
        if collection.get("reactionID"):
            ordered.append(collection["reactionID"])
    seen = set()
    return [r for r in ordered if not (r in seen or seen.add(r))]


def level_events_object(reactions):
    entries = [{"reactionId": r, "stepName": f"{n:02d}_{r.lower()}", "logToFirebase": True}
               for n, r in enumerate(reactions, start=1)]
    return {"name": OBJECT_NAME, "components": [{"type": "LevelEvents", "fields": {"levelEvents": entries}}]}


def place(rooms):
    """Puts each room's LevelEvents object into its ActionListeners package (run from the output's root)."""
    for room in rooms:
        level_path = pathlib.Path("content") / "levels" / f"Room{room}.json"
        if not level_path.exists():
            continue
        reactions = reactions_of(json.loads(level_path.read_text()))
        if not reactions:
            continue
        path = pathlib.Path("content") / "rooms" / room.lower() / "ActionListeners.json"
        package = load(path, f"Room {room} ActionListeners")
        # A hand-written package keeps the plain indented form it was written in.
        plain = path.exists() and path.read_text() == json.dumps(package, indent=2) + "\n"
        put(package.setdefault("children", []), [level_events_object(reactions)])
        if plain:
            path.write_text(json.dumps(package, indent=2) + "\n")
        else:
            write(path, package)
