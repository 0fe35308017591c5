"""The puzzle row, continued: triggers on the row at y 1.9, right of the
puzzle row's ones in the same room. A family may give the keypad hint's
steps and extra components of the puzzle's object, and set "object_id" to
name that object for calls from its own data. Keys of a puzzle in room.json:
"taskBefore" is a task of the room before the puzzle's own, "names" the
interactable names that step adds to the level, "repeatedClicks" the clicks
outside the room's flow that the room takes again and again (each done or
undone in turn)."""

import json
import pathlib

from rooms.objects import Ids, spaced
from rooms.placement import (add_names, family_builder, place_puzzles, puzzle_task, puzzle_trigger,
                            puzzles_in, puzzles_of, room_collection, write, zone)


def tasks_of(p):
    """The puzzle's "taskBefore" (a step of the room before the puzzle), then its own task."""
    t = puzzle_task(p)
    if p["kind"] == "free_rings":  # a clue: seeing it does its task, and so does a skip
        t.update({"taskName": f"Look at the {spaced(p['name'])}", "conditionLinkIsAnd": False,
                  "conditions": [{"conditionEvent": "OpenZoomZone", "interactableNames": [f"{p['name']}CloseUp"]}] +
                  t["conditions"]})
    return ([p["taskBefore"]] if "taskBefore" in p else []) + [t]


def named(o, name):
    """The first object called `name` in `o` or below it."""
    if o.get("name") == name:
        return o
    for child in o.get("children", []):
        found = named(child, name)
        if found:
            return found
    return None


def close_up(p, object_base):
    controller, fields, children, body, *rest = family_builder(p["kind"])(p, Ids(object_base))
    minigame = {"isInScene": True, "registerOnEnable": True}
    if rest and rest[0]:  # the keypad hint's steps
        minigame.update({"keypadSlots": rest[0], "keypadHint": True})
    components = [{"type": "MinigameObject", "fields": minigame}, {"type": controller, "fields": fields}]
    closeup = zone(p["name"], components + (rest[1] if len(rest) > 1 else []), children, body)
    if "object_id" in p:  # the puzzle's object is named by the data's calls
        named(closeup, p["name"])["id"] = p["object_id"]
    return closeup


def trigger(p, k, count, before):
    """On the puzzle row, right of the `before` triggers the room's puzzle_row placement stands there."""
    objects = puzzle_trigger(p, k, count)
    if before:
        x = round((before + k - (before - 1) / 2) * 3.5, 2)
        for o in objects:
            o["position"][0] = x
    return objects


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    before = len(puzzles_in(source, "puzzle_row"))
    place_puzzles(room, puzzles, placement["idBase"], close_up, lambda p, k, count: trigger(p, k, count, before),
                  tasks_of)
    if any("taskBefore" in p for p in puzzles):
        level_path = pathlib.Path("content/levels") / f"Room{room}.json"
        level = json.loads(level_path.read_text())
        for p in puzzles:
            if "taskBefore" in p:
                add_names(level, "interactablesNames", p.get("names", []))
        repeated = [c for p in puzzles for c in p.get("repeatedClicks", [])]
        collection = room_collection(level)
        conditions = collection.setdefault("nonFlowConditions", [])
        conditions[:] = [c for c in conditions if c not in repeated] + repeated
        add_names(level, "reactionIds", [c["reactionID"] for c in repeated])
        write(level_path, level)
