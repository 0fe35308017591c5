"""The lowest row: triggers on the row at y -3.8, below the code locks' row.
The clock face ("clock_rings") and the typewriter are mini-games; the clock's
task is done once its close-up has been looked at (or by a skip: its rings
only turn), and the room's ActionListeners get the clock's steam loop. The
radio is a clue with no mark and no task: the level gets its power switch
(a click outside the flow, "RadioPower") that makes it work, and on station
4 it spells the guitar's strings in their order."""

import json
import pathlib

from rooms.families.clock_rings import build as clock
from rooms.families.radio import build as radio
from rooms.families.typewriter import build as typewriter
from rooms.objects import Ids, ref
from rooms.placement import (add_names, family_builder, load, place_puzzles, put, puzzle_task, puzzle_trigger,
                            puzzles_of, room_collection, write, zone)


TRIGGER_ROW = -3.8  # below the locks' row (-1.5) and the puzzles' row (1.9)


RADIO_ID = 130999  # the radio's own object, which the power switch's reaction calls


def is_minigame(p):
    return p["kind"] != "radio"


def close_up(p, base_id):
    controller, fields, children, body, extra = family_builder(p["kind"])(p, Ids(base_id))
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
    objects = puzzle_trigger(p, k, count)
    for o in objects:
        o["position"][1] = round(o["position"][1] - 1.9 + TRIGGER_ROW, 2)  # base's row is 1.9
    return objects if is_minigame(p) else objects[:1]


def tasks(p):
    """The puzzle's task (the clock's done once its close-up has been looked at); the radio has none."""
    if not is_minigame(p):
        return []
    t = puzzle_task(p)
    if p["kind"] == "clock_rings":
        t["taskName"] = "Look at the clock face"
        t["conditionLinkIsAnd"] = False
        t["conditions"] = [{"conditionEvent": "OpenZoomZone", "interactableNames": [f"{p['name']}CloseUp"]}] + t["conditions"]
    return [t]


POWER = {"conditionEvent": "Clicked", "interactableNames": ["RadioPower"], "reactionID": "RadioPowerOn"}


def place_power(room):
    """The radio's power switch: a click outside the room's flow that lets the radio work."""
    path = pathlib.Path("content") / "levels" / f"Room{room}.json"
    level = json.loads(path.read_text())
    collection = room_collection(level)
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
    place_puzzles(room, puzzles, placement["idBase"], close_up, trigger, tasks)
    if any(p["kind"] == "radio" for p in puzzles):
        place_power(room)
    if any(p["kind"] == "clock_rings" for p in puzzles):
        place_listener(room, CLOCK_SOUND)
