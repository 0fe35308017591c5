"""Writes the mirrors and the pigpen dial of room R2 and the magnet safe and the tablet of room R5
from the table PUZZLES below.

Each puzzle becomes a close-up of its room and a trigger that opens it, as in
tools/emit_room_puzzles.py, whose helpers place them. The pigpen dial and the magnet safe are
mini-games whose finish completes a task of the room's collection that finishes the room. The
mirrors are a close-up of room objects driven by the room's reactions: a tap on a mirror turns it
(through a non-flow condition that each tap completes or undoes), a tap on the loose mirror puts
it in its frame, and the goal that the light then reaches is tapped to finish the mirrors' task;
the level's collections "ogledalo1Click" and "ogledalo2Click" follow the two mirrors. The tablet
ends only by a skip, so its task has a collection of its own, outside the room's finish.

Only these puzzles' own objects, tasks and collections are replaced, so this script and the other
room emitters run in any order, again and again. Object ids of a room's close-ups here start at
170000, 1000 apart; the triggers stand on a row of their own at y -2.4, free in these rooms and
below the other emitters' rows (y 1.9, 3.0, -0.6 and 4.1). Art is placeholder sprites. Run from
the repository root.
"""

import json
import math
import pathlib
import sys

from rooms.objects import Ids, art, dumps, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, add_names, place_in_room, put
from rooms.layouts.puzzle_row import collider, puzzle, room_collection, task, zone  # noqa: E402
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402


ID_BASE = 170000
TRIGGER_ROW = -2.4
IGNORE_RAYCAST_LAYER = 2  # presses pass the find pieces; the needles' rays see only this layer
DARK = [0.1, 0.1, 0.12, 1]
LIGHT = [1, 0.95, 0.4, 1]


def on_circle(radius, degrees, z=-0.1, centre=(0, 0)):
    r = math.radians(degrees)
    return [round(centre[0] + radius * math.cos(r), 3), round(centre[1] + radius * math.sin(r), 3), z]


def reaction(reaction_id, **fields):
    return {"reactionId": reaction_id, **fields}


def toggle_on(reaction_id, object_id):
    """Shows the object once (again and again the same), unlike a Toggle, which flips."""
    return reaction(reaction_id, reactionType="Event",
                    multiEvent={"calls": [{"target": ref(object_id), "method": "SetActive", "argument": True}]})


def clickable(name, object_id, at, scale, colour, active=True, children=(), reactions=None):
    o = {"name": name, "id": object_id, "position": at, "scale": scale,
         "components": [{"type": "InteractableCollection", "fields": {"interactableName": name}},
                        {"type": "ClickEventObject"}, collider([1, 1]), sprite(colour, order=5)],
         "children": list(children)}
    if not active:
        o["active"] = False
    if reactions:
        o["components"].append({"type": "ReactionObject", "fields": {"reactionEvents": reactions}})
    return o


def beam(name, object_id, points, colour=(1, 0.9, 0.3, 1)):
    return {"name": name, "id": object_id, "active": False, "position": [0, 0, -0.12], "components": [
        {"type": "LineRenderer", "fields": {"width": 0.1, "color": list(colour), "useWorldSpace": False, "order": 6,
                                            "points": [[x, y, 0] for x, y in points]}}]}


# --- mirrors: the light comes down from the lamp, the placed mirror sends it right to mirror 1;
# mirror 1 sends it up (0), on to the wall (1) or down to mirror 2 (2); mirror 2 sends it left (0)
# or right onto the goal (1)

LAMP, FRAME, MIRROR_ONE, MIRROR_TWO, GOAL = (-2.6, 2.2), (-2.6, 0.4), (0, 0.4), (0, -1.8), (2.6, -1.8)
MIRROR_ONE_ANGLES = [-45, 90, 45]
MIRROR_TWO_ANGLES = [-45, 45]


def mirror(name, object_id, at, angles, ids, right):
    pictures = []
    for k, angle in enumerate(angles):
        picture_id = ids.take()
        pictures.append({"name": f"Position{k}", "id": picture_id, "active": k == 0, "position": [0, 0, -0.01],
                         "rotation": [0, 0, angle], "scale": [1, 0.18],
                         "components": [sprite([0.75, 0.9, 1, 1] if k == right else [0.6, 0.7, 0.8, 1], order=6)]})
    body = clickable(name, object_id, [at[0], at[1], -0.1], [1.2, 1.2], [0.3, 0.3, 0.35, 1], children=pictures)
    return body, [p["id"] for p in pictures]


def build_mirrors(p, ids):
    one, one_pictures = mirror("Mirror1", ids.take(), MIRROR_ONE, MIRROR_ONE_ANGLES, ids, 2)
    two, two_pictures = mirror("Mirror2", ids.take(), MIRROR_TWO, MIRROR_TWO_ANGLES, ids, 1)
    start = [LAMP, FRAME, MIRROR_ONE]
    paths = [start + [(0, 2.6)], start + [(2.9, 0.4)], start + [MIRROR_TWO, (-2.9, -1.8)],
             start + [MIRROR_TWO, GOAL]]
    beams = [beam(f"Beam{k}", ids.take(), path) for k, path in enumerate(paths)]
    placed_id, loose_id, goal_id = ids.take(), ids.take(), ids.take()
    placed = {"name": "PlacedMirror", "id": placed_id, "active": False, "position": [FRAME[0], FRAME[1], -0.1],
              "rotation": [0, 0, 45], "scale": [1, 0.18], "components": [
                  sprite([0.75, 0.9, 1, 1], order=6),
                  {"type": "ReactionObject", "fields": {"reactionEvents": [toggle_on("MirrorPlaced", placed_id)]}}]}
    loose = clickable("MirrorPiece", loose_id, [-2.0, -2.6, -0.1], [0.9, 0.3], [0.75, 0.9, 1, 1],
                      reactions=[reaction("MirrorPlaced", reactionType="Toggle", toogleSelf=True)])
    goal = clickable("LitPanel", goal_id, [GOAL[0], GOAL[1], -0.1], [1, 1], LIGHT, active=False,
                     reactions=[toggle_on("LasersDone", goal_id)])
    children = [art("Lamp", LIGHT, [LAMP[0], LAMP[1], -0.08], [0.6, 0.6]),
                art("Frame", DARK, [FRAME[0], FRAME[1], -0.08], [1.1, 1.1]),
                art("Goal", [0.3, 0.28, 0.2, 1], [GOAL[0], GOAL[1], -0.08], [1, 1])]
    children += beams + [one, two, placed, loose, goal]
    fields = {"mirrorOnePieces": [ref(i) for i in one_pictures], "mirrorTwoPieces": [ref(i) for i in two_pictures],
              "lightBeams": [ref(b["id"]) for b in beams]}
    return "Room_R2_MirrorMG", fields, children, [6.6, 5.8]


# --- pigpen dial: symbol k sits where the pointer above the dial reads it once the dial has turned
# 45 k degrees counterclockwise

SYMBOL_COLOURS = [tint(k, 8) for k in range(8)]


def symbol(k, at, scale, active=True):
    """Placeholder pigpen symbol: a square of the letter's tint with a notch on one of eight sides."""
    return {"name": f"Symbol{k}", "active": active, "position": at, "scale": [scale, scale],
            "components": [sprite(SYMBOL_COLOURS[k])],
            "children": [art("Notch", DARK, on_circle(0.35, 90 - 45 * k, -0.01), [0.25, 0.25])]}


def build_pigpen(p, ids):
    name = p["name"]
    word = p["data"]["word"]
    centre = (0, -1.0)
    dial_id = ids.take()
    rim = [dict(symbol(k, on_circle(0.36, 90 - 45 * k, -0.01), 0.22), name=f"Rim{k}") for k in range(8)]
    dial = {"name": f"{name}Wheel", "id": dial_id, "position": [centre[0], centre[1], -0.1], "scale": [2.6, 2.6],
            "components": [sprite([0.55, 0.5, 0.42, 1]), collider([1, 1]), {"type": "Room_R2_PigPenRotatePiece"}],
            "children": rim + [art(f"{name}Handle", [0.95, 0.95, 0.95, 1], [0, 0.2, -0.02], [0.08, 0.14])]}
    # marks where a finger turning the dial by its handle passes, one each 45 degrees
    ticks = [art(f"{name}Tick{k}", [0.8, 0.8, 0.8, 0.6], on_circle(0.52, 90 + 45 * k, -0.05, centre), [0.1, 0.1])
             for k in range(8)]
    pointer = art("Pointer", [0.95, 0.3, 0.3, 1], [centre[0], round(centre[1] + 1.45, 2), -0.1], [0.15, 0.3])
    reset = {"name": f"{name}Reset", "id": ids.take(), "position": [2.6, centre[1], -0.1], "scale": [0.9, 0.9],
             "components": [sprite([0.8, 0.3, 0.3, 1]), collider([1, 1]),
                            {"type": "Room_R2_PigPenRotatePiece", "fields": {"limitAngles": True}}]}
    slots = []
    for s in range(len(word)):
        x = round((s - (len(word) - 1) / 2) * 0.9, 2)
        cursor = art("Cursor", [0.95, 0.95, 0.95, 1], [0, -0.35, -0.01], [0.5, 0.06], active=s == 0)
        slots.append({"name": f"{name}Slot{s}", "id": ids.take(), "position": [x, 1.5, -0.1],
                      "children": [cursor] + [symbol(k, [0, 0, -0.01], 0.6, active=False) for k in range(8)]})
    # the word to write, read off the box's lid
    clue = [dict(symbol(k, [round((s - (len(word) - 1) / 2) * 0.5, 2), 2.5, -0.1], 0.35), name=f"{name}Clue{s}Letter{k}")
            for s, k in enumerate(word)]
    children = slots + clue + [pointer, dial] + ticks + [reset]
    fields = {"PigPenSlots": [ref(s["id"]) for s in slots]}
    return "Room_R2_PigPenController", fields, children, [6.4, 6]


# --- magnet safe: needles on the bottom row follow the magnet; every ray must run through the
# stage's find piece


def build_magnet_safe(p, ids):
    d = p["data"]
    name = p["name"]
    needles, lights = [], []
    for k, (x, y) in enumerate(d["needles"]):
        needle_id, light_id = ids.take(), ids.take()
        needles.append({"name": f"{name}Needle{k}", "id": needle_id, "position": [x, y, -0.12],
                        "children": [art("Arrow", [0.85, 0.2, 0.2, 1], [0.25, 0, -0.01], [0.5, 0.08]),
                                     art("Pin", DARK, [0, 0, -0.02], [0.15, 0.15])]})
        lights.append(art(f"{name}NeedleLight{k}", [0.3, 1, 0.4, 1], [x, round(y - 0.45, 2), -0.1], [0.2, 0.2],
                          object_id=light_id, active=False))
    stages, lamps = [], []
    for k, (x, y) in enumerate(d["stages"]):
        stage_id, lamp_id = ids.take(), ids.take()
        stages.append({"name": f"{name}Find{k}", "id": stage_id, "layer": IGNORE_RAYCAST_LAYER, "active": k == 0,
                       "position": [x, y, -0.1], "scale": [0.8, 0.8],
                       "components": [sprite(tint(k, len(d["stages"]), 0.7)), collider([1, 1])]})
        lx = round((k - (len(d["stages"]) - 1) / 2) * 0.6, 2)
        lamps += [art(f"{name}Lamp{k}Off", DARK, [lx, 2.5, -0.08], [0.35, 0.35]),
                  art(f"{name}Lamp{k}", LIGHT, [lx, 2.5, -0.1], [0.35, 0.35], object_id=lamp_id, active=False)]
    magnet_id = ids.take()
    magnet = {"name": f"{name}Magnet", "id": magnet_id, "position": [d["magnet"][0], d["magnet"][1], -0.15],
              "scale": [0.7, 0.7],
              "components": [sprite([0.7, 0.15, 0.15, 1], order=8), collider([1, 1]), {"type": "Room_R5_SafePiece"}],
              "children": [art("Poles", [0.85, 0.85, 0.9, 1], [0, 0.3, -0.01], [1, 0.3])]}
    fields = {"magnet": ref(magnet_id, "Room_R5_SafePiece"), "xValue": d["area"][0], "yValue": d["area"][1],
              "rotatePieces": [ref(n["id"]) for n in needles], "rotatePieceLights": [ref(o["id"]) for o in lights],
              "rotateRayMask": 1 << IGNORE_RAYCAST_LAYER,
              "findPieces": [ref(s["id"]) for s in stages],
              "findPiecesLights": [ref(o["id"]) for o in lamps if "id" in o]}
    return "Room_R5_SafeController", fields, stages + lamps + needles + lights + [magnet], [6.4, 6]


def build_tablet(p, ids):
    lines = [art(f"Line{k}", [0.5, 0.8, 0.9, 1], [-0.3 + 0.15 * (k % 2), round(0.9 - 0.5 * k, 2), -0.1],
                 [2.4 - 0.4 * (k % 3), 0.15]) for k in range(4)]
    # the clue: a magnet over a lit piece
    clue = [art("ClueMagnet", [0.7, 0.15, 0.15, 1], [1.3, -1.2, -0.12], [0.35, 0.35]),
            art("CluePiece", tint(0, 3, 0.7), [1.3, -1.2, -0.1], [0.5, 0.5])]
    screen = art("Screen", [0.08, 0.12, 0.18, 1], [0, 0, -0.05], [4.4, 3.2])
    return "Room_R5_TabletController", {}, [screen] + lines + clue, [5, 3.8]


DESIGNS = {"mirrors": build_mirrors, "pigpen": build_pigpen, "magnet_safe": build_magnet_safe,
           "tablet": build_tablet}
MINIGAMES = {"pigpen", "magnet_safe", "tablet"}


def close_up(p, base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
    components = [{"type": controller, "fields": fields}]
    if p["kind"] in MINIGAMES:
        components.insert(0, {"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}})
    return zone(p["name"], components, children, body)


def trigger(p, k, count):
    """On a row of its own at y -2.4, clear of the other room emitters' rows in these rooms."""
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
    return {"taskCollectionName": p["name"], "reactionID": "", "hintGroup": 0, "skipHint": True, "tasks": [task(p)]}


def replace_collection(level, collection):
    collections = level.setdefault("taskCollection", [])
    for k, c in enumerate(collections):
        if c.get("taskCollectionName") == collection["taskCollectionName"]:
            collections[k] = collection
            return
    collections.append(collection)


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
            replace_collection(level, mirror_collection("ogledalo1Click", "Mirror1", "first"))
            replace_collection(level, mirror_collection("ogledalo2Click", "Mirror2", "second"))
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
    return [task(p)]


def place(room, placement, source):
    in_room = puzzles_of(room, placement)
    place_in_room(room, in_room, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(in_room)],
                  [trigger(p, k, len(in_room)) for k, p in enumerate(in_room)],
                  [t for p in in_room for t in room_tasks(p)], room_collection)
    finish_level(room, in_room)
