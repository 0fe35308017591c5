"""The mirror row: triggers on the row at y -2.4 (scale 2 x 1.2, the solved
mark 0.9 above). The pigpen dial, the magnet safe and the tablet are
mini-games (MINIGAMES). The mirrors are a close-up of room objects driven by
the room's reactions: a tap on a mirror turns it (through a non-flow
condition that each tap completes or undoes), a tap on the loose mirror puts
it in its frame, and the goal that the light then reaches is tapped to
finish the mirrors' task; the level's collections "ogledalo1Click" and
"ogledalo2Click" follow the two mirrors and stand before the room's
collection, so that the hints turn the mirrors before they point at the goal,
which shows only once the light reaches it. The tablet ends only by a skip, so
its task has a collection of its own, outside the room's finish."""

import collections
import json
import pathlib

from rooms.families.mirrors import build as build_mirrors, reaction
from rooms.objects import Ids, dumps
from rooms.placement import (add_names, family_builder, place_puzzles, put, puzzle_task, puzzle_trigger,
                            puzzles_of, room_collection, zone)


TRIGGER_ROW = -2.4


MINIGAMES = {"pigpen", "magnet_safe", "tablet"}


def close_up(p, base):
    controller, fields, children, body = family_builder(p["kind"])(p, Ids(base))
    components = [{"type": controller, "fields": fields}]
    if p["kind"] in MINIGAMES:
        components.insert(0, {"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}})
    return zone(p["name"], components, children, body)


def trigger(p, k, count):
    """On the row at y -2.4, clear of the rows of the room's other triggers."""
    body, mark = puzzle_trigger(p, k, count)
    body["position"][1], body["scale"] = TRIGGER_ROW, [2, 1.2]
    mark["position"][1] = round(TRIGGER_ROW + 0.9, 2)
    return [body, mark]


def clicked(name, reaction_id="", **extra):
    return {"conditionEvent": "Clicked", "interactableNames": [name], "reactionID": reaction_id, **extra}


def mirror_tasks(p):
    """The loose mirror put in its frame, then the lit goal tapped: the mirrors' task."""
    return [{"taskName": "Place the missing mirror", "zoomZone": p["name"], "reactionID": "MirrorFramed",
             "conditions": [clicked("MirrorPiece", "MirrorPlaced")]},
            {"taskName": "Light the goal", "zoomZone": p["name"], "reactionID": f"{p['name']}Opened",
             "conditions": [clicked("LitPanel")]}]


MIRROR_CLICKS = [clicked("Mirror1", "Mirror1Clicked", canBeUnfinished=True),
                 clicked("Mirror2", "Mirror2Clicked", canBeUnfinished=True)]


def send(reaction_id, completion, method):
    return reaction(reaction_id, completionType=completion, reactionType="SendMessage", scriptName="Mirrors",
                    functionName=method)


MIRROR_REACTIONS = {"name": "MirrorReactions", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
    send("Mirror1Clicked", "Normal", "MirrorOneClicked"), send("Mirror1Clicked", "Undone", "MirrorOneClicked"),
    send("Mirror2Clicked", "Normal", "MirrorTwoClicked"), send("Mirror2Clicked", "Undone", "MirrorTwoClicked"),
    send("MirrorPlaced", "Normal", "MirrorPlaced")]}}]}


def mirror_collection(name, mirror_name, label):
    """Finished and opened again by the mirror alone: its condition is one no event raises."""
    return {"taskCollectionName": name, "reactionID": "", "hintGroup": 0, "tasks": [
        {"taskName": f"Turn the {label} mirror", "zoomZone": "Mirrors", "reactionID": "",
         "conditions": [{"conditionEvent": "IsInTime", "interactableNames": [mirror_name]}]}]}


def tablet_collection(p):
    return {"taskCollectionName": p["name"], "reactionID": "", "hintGroup": 0, "skipHint": True, "tasks": [puzzle_task(p)]}


def replace_collection(level, collection):
    collections = level.setdefault("taskCollection", [])
    for k, c in enumerate(collections):
        if c.get("taskCollectionName") == collection["taskCollectionName"]:
            collections[k] = collection
            return
    collections.append(collection)


def put_before(level, collection, anchor):
    """`collection` in the level's collections just before `anchor`, replacing one of its name."""
    collections = level.setdefault("taskCollection", [])
    collections[:] = [c for c in collections if c.get("taskCollectionName") != collection["taskCollectionName"]]
    collections.insert(next(k for k, c in enumerate(collections) if c is anchor), collection)


def finish_level(room, puzzles):
    """The parts of the level that the shared placing does not write: the mirrors' clicks and
    collections, and the tablet's own collection."""
    path = pathlib.Path("content") / "levels" / f"Room{room}.json"
    level = json.loads(path.read_text())
    for p in puzzles:
        if p["kind"] == "mirrors":
            solved = room_collection(level)
            others = [c for c in solved.get("nonFlowConditions", []) if c not in MIRROR_CLICKS]
            solved["nonFlowConditions"] = others + MIRROR_CLICKS
            put_before(level, mirror_collection("ogledalo1Click", "Mirror1", "first"), solved)
            put_before(level, mirror_collection("ogledalo2Click", "Mirror2", "second"), solved)
            add_names(level, "interactablesNames", ["Mirror1", "Mirror2", "MirrorPiece", "LitPanel"])
            add_names(level, "reactionIds", ["Mirror1Clicked", "Mirror2Clicked", "MirrorPlaced", "LasersDone"])
        if p["kind"] == "tablet":
            replace_collection(level, tablet_collection(p))
            add_names(level, "reactionIds", [f"{p['name']}Opened"])
    path.write_text(dumps(level) + "\n")
    if any(p["kind"] == "mirrors" for p in puzzles):
        listeners_path = pathlib.Path("content") / "rooms" / room.lower() / "ActionListeners.json"
        listeners = json.loads(listeners_path.read_text())
        put(listeners.setdefault("children", []), [MIRROR_REACTIONS])
        listeners_path.write_text(dumps(listeners) + "\n")


def room_tasks(p):
    if p["kind"] == "mirrors":
        return mirror_tasks(p)
    if p["kind"] == "tablet":
        return []
    return [puzzle_task(p)]


def place(room, placement, source):
    in_room = puzzles_of(room, placement)
    place_puzzles(room, in_room, placement["idBase"], close_up, trigger, room_tasks)
    finish_level(room, in_room)
