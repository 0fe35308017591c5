"""Writes the clock face and the typewriter of Room C1 and the radio of Room E1.

Each puzzle becomes a close-up, a trigger and (but the radio) a task the way
tools/emit_room_puzzles.py writes them (its helpers are used here); this
table's triggers stand on their own row, below the code locks' row of
tools/emit_room_locks.py. The clock's task is done once its close-up has
been looked at (or by a skip: its rings only turn). The radio is a clue with
no task: its power switch makes it work, and on station 4 it spells the
guitar's strings in their order.

Only this table's objects, tasks and conditions are replaced, so this script
and the other emitters may run in any order, again and again. Object ids of
a room's close-ups start at 130000, 1000 apart. Run from the repository root.
"""

import json
import pathlib
import sys

import rooms.layouts.puzzle_row as base  # noqa: E402
from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, add_names, load, place_in_room, put, write, zone

ID_BASE = 130000
TRIGGER_ROW = -3.8  # below the locks' row (-1.5) and the puzzles' row (1.9)
puzzle = base.puzzle
CLEAR = base.CLEAR
LETTERS = "ABCDEFGHIJKLMNOPQRST"  # letter n of the typewriter is LETTERS[n]


SOUNDS = {"pieceRelease": "Typewriter_Click_1", "KazaljkaRelease": "Typewriter_Click_2",
          "KazaljkaPress": "Typewriter_Enter"}


def sound_reactions(sounds):
    return {"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": rid, "reactionType": "PlaySound", "soundItem": item} for rid, item in sounds.items()]}}


def clock(p, ids):
    faces = []
    for k, (name, angle) in enumerate(p["data"]["hands"]):
        face_id = ids.take()
        faces.append({"name": f"{name}Ring", "id": face_id, "position": [(k - 0.5) * 3, 0, -0.1],
                      "rotation": [0, 0, angle], "scale": [2.4, 2.4],
                      "components": [sprite(tint(k, 2)), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                     {"type": "WindowRing", "fields": {"pivot": ref(face_id)}}],
                      "children": [art("Hand", [0.1, 0.1, 0.1, 1], [0, 0.22, -0.01], [0.06, 0.44])]})
    fields = {"krugovi": [ref(f["id"], "WindowRing") for f in faces]}
    return "ClockRingsMinigame", fields, faces, [6.4, 3.4], []


POINTS = [-4.02, -2.884, -1.75, -0.653, 0.5]


def typewriter(p, ids):
    word = [LETTERS.index(c) for c in p["data"]["word"]]
    carriage_id = ids.take()
    carriage = {"name": "Carriage", "id": carriage_id, "position": [POINTS[0], 2.3, -0.2], "scale": [0.5, 0.7],
                "components": [sprite([0.85, 0.2, 0.2, 1]), base.collider([1, 1]), {"type": "TypewriterCarriage"}]}
    slots = []
    for s, x in enumerate(POINTS):
        letters = [art(c, CLEAR, [0, 0, -0.01], [1, 1]) for c in LETTERS]
        slots.append({"name": f"Slot{s}", "id": ids.take(), "position": [x, 1.4, -0.1], "scale": [0.8, 0.8],
                      "components": [sprite([0.95, 0.93, 0.85, 1])], "children": letters})
    lights = []
    for n, c in enumerate(LETTERS):
        light_id = ids.take()
        lights.append({"name": f"Light{c}", "position": [round(-4.3 + (n % 10) * 0.6, 2), 0.5 - (n // 10) * 0.55, -0.1],
                       "scale": [0.5, 0.45], "children": [
                           art(c, [0.3, 0.3, 0.3, 1], [0, 0, 0], [1, 1]),
                           {"name": f"Lit{c}", "id": light_id, "position": [0, 0, -0.01], "scale": [1, 1],
                            "components": [sprite(CLEAR)]}]})
    needles = []
    for k in range(5):
        needles.append({"name": f"Needle{k}", "id": ids.take(), "position": [round(-3.6 + k * 0.9, 2), -1.3, -0.1],
                        "children": [art(f"Arm{k}", [0.75, 0.7, 0.6, 1], [0, 0.35, -0.01], [0.08, 0.7])]})
    keys = []
    for k in range(10):
        right, needle = k >= 5, k % 5
        x = round((-4.4 if not right else -0.2) + needle * 0.8, 2)
        keys.append({"name": f"{'Right' if right else 'Left'}Key{needle}", "id": ids.take(), "position": [x, -2.2, -0.1],
                     "scale": [0.7, 0.7],
                     "components": [sprite(tint(needle, 5, 0.7)), base.collider([1, 1]),
                                    {"type": "TypewriterButton", "fields": {"ID": needle, "right": right}}],
                     "children": [art("Down", [1, 1, 0.6, 1], [0, 0, -0.01], [0.8, 0.8], active=False)]})
    fields = {"mainKazaljka": ref(carriage_id, "TypewriterCarriage"),
              "buttons": [ref(k["id"], "TypewriterButton") for k in keys],
              "kazaljke": [ref(n["id"]) for n in needles],
              "lettersLight": [ref(lt["children"][1]["id"], "SpriteRenderer") for lt in lights],
              "lettersGroup": [ref(s["id"]) for s in slots], "finalLettersList": word}
    return ("TypewriterMinigame", fields, [carriage] + slots + lights + needles + keys, [10.6, 6.4],
            [sound_reactions(SOUNDS)])


def radio(p, ids):
    clue = p["data"]["clue"]
    dial = [art(f"Station{k}", [0.95, 0.85, 0.3, 1], [round(-1.6 + k * 0.8, 2), 1.2, -0.1], [0.12, 0.6],
                object_id=ids.take(), active=k == 0) for k in range(5)]
    letters = [{"name": f"Letter{k}", "id": ids.take(), "active": False, "position": [0, 0, -0.1], "scale": [1, 1],
                "children": [art(c, [1, 1, 1, 1], [0, 0, -0.01], [0.9, 0.9])]} for k, c in enumerate(clue)]
    button = {"name": "TuningButton", "position": [-1.6, -1.2, -0.1], "scale": [0.9, 0.9],
              "components": [sprite([0.6, 0.5, 0.4, 1]), base.collider([1, 1]), {"type": "StationRadioButton"}]}
    power = {"name": "RadioPower", "position": [1.6, -1.2, -0.1], "scale": [0.7, 0.7],
             "components": [{"type": "InteractableCollection", "fields": {"interactableName": "RadioPower"}},
                            {"type": "ClickEventObject"}, sprite([0.3, 0.7, 0.3, 1]), base.collider([1, 1])]}
    display = art("Display", [0.15, 0.2, 0.15, 1], [0, 0, -0.05], [1.2, 1.2])
    fields = {"skale": [ref(d["id"]) for d in dial], "letters": [ref(lt["id"]) for lt in letters],
              "stationReaction": "RadioStation"}
    return "StationRadio", fields, dial + [display] + letters + [button, power], [4.4, 3.8], []


DESIGNS = {"clock": clock, "typewriter": typewriter, "radio": radio}
RADIO_ID = ID_BASE + 999  # the radio's own object, which the power switch's reaction calls


def is_minigame(p):
    return p["kind"] != "radio"


def close_up(p, base_id):
    controller, fields, children, body, extra = DESIGNS[p["kind"]](p, Ids(base_id))
    components = [{"type": controller, "fields": fields}] + extra
    if is_minigame(p):
        components.insert(0, {"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}})
    else:
        components.append({"type": "ReactionObject", "fields": {"reactionEvents": [
            {"reactionId": "RadioPowerOn", "reactionType": "Event", "multiEvent": {"calls": [
                {"target": ref(RADIO_ID), "component": "StationRadio", "method": "RadioCanWork", "argument": True}]}},
            {"reactionId": "RadioStation", "reactionType": "PlaySound", "soundItem": "E2_1_Radio_Power"}]}})
    z = zone(p["name"], components, children, body)
    if not is_minigame(p):
        z["children"][0]["children"][1]["id"] = RADIO_ID
    return z


def trigger(p, k, count):
    objects = base.trigger(p, k, count)
    for o in objects:
        o["position"][1] = round(o["position"][1] - 1.9 + TRIGGER_ROW, 2)  # base's row is 1.9
    return objects if is_minigame(p) else objects[:1]


def task(p):
    t = base.task(p)
    if p["kind"] == "clock":
        t["taskName"] = "Look at the clock face"
        t["conditionLinkIsAnd"] = False
        t["conditions"] = [{"conditionEvent": "OpenZoomZone", "interactableNames": [f"{p['name']}CloseUp"]}] + t["conditions"]
    return t


POWER = {"conditionEvent": "Clicked", "interactableNames": ["RadioPower"], "reactionID": "RadioPowerOn"}


def place_power(room):
    """The radio's power switch: a click outside the room's flow that lets the radio work."""
    path = pathlib.Path("content") / "levels" / f"Room{room}.json"
    level = json.loads(path.read_text())
    collection = base.room_collection(level)
    kept = [c for c in collection.get("nonFlowConditions", []) if c.get("reactionID") != POWER["reactionID"]]
    collection["nonFlowConditions"] = kept + [POWER]
    add_names(level, "interactablesNames", ["RadioPower"])
    add_names(level, "reactionIds", ["RadioPowerOn"])
    write(path, level)


# The clock's steam loop plays (silent until a ring turns) from the first look at the clock on.
CLOCK_SOUND = {"name": "ClockFaceSound", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
    {"reactionId": "ClockFaceOpened", "reactionType": "PlaySound", "soundItem": "D1_Steam_Loop", "loopSound": True,
     "soundVolume": 0}]}}]}


def place_listener(room, listener):
    path = pathlib.Path("content") / "rooms" / room.lower() / "ActionListeners.json"
    listeners = load(path, f"Room {room} ActionListeners")
    put(listeners.setdefault("children", []), [listener])
    write(path, listeners)


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    place_in_room(room, puzzles, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(puzzles)],
                  [trigger(p, k, len(puzzles)) for k, p in enumerate(puzzles)],
                  [task(p) for p in puzzles if is_minigame(p)], base.room_collection)
    if any(p["kind"] == "radio" for p in puzzles):
        place_power(room)
    if any(p["kind"] == "clock" for p in puzzles):
        place_listener(room, CLOCK_SOUND)
