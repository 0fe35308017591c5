"""Wiring a room's solved close-ups to the rest of the room through the
scene-wide name relay, and a second way through a mini-game. Placed after
the room's puzzles, whose triggers, tasks and reactions it names:

    {"layout": "relays", "idBase": 70000,
     "closeOnSolve": [{"reaction": "ContainerTilesOpened", "trigger": "Container"}],
     "shortcut": {"name": "PryBar", "shownBy": "ContainerTilesOpened", "finishes": "SlidingBlocks",
                  "hiddenBy": "SlidingBlocksOpened", "position": [1.7, 3.0, -0.1],
                  "dust": {"address": "Effects/A2ShelfDust", "position": [3.5, 1.9, -0.2]}}}

- closeOnSolve: when `reaction` is heard, the relay (ActionListeners'
  "RoomEvents") is handed the name `trigger`; it raises a reaction of that
  name, which "<trigger>Shut" in InteractableAssets answers: the open
  close-up closes, and the trigger goes inactive (it no longer opens) and
  drops its highlight.
- shortcut: a room object `name`, shown from `shownBy` until `hiddenBy`;
  its tap (a click outside the room's flow, reaction `name` + "Used")
  finishes the mini-game `finishes` through the object's mini-game finisher
  and shows the dust: an object whose start instantiates the template
  `dust.address` (written here as content/rooms/<room>/<address's last
  part>.json), which removes itself after a moment.
"""

import json
import pathlib

from rooms.objects import PLACEHOLDER, ref, sprite
from rooms.placement import add_names, load, put, room_collection, write

DUST_SECONDS = 1.5
SHUT_DELAY = 0.6  # the solved close-up shows its end first


def set_active(object_id, active):
    return {"target": ref(object_id), "component": "GameObject", "method": "SetActive", "argument": active}


def on(reaction, calls):
    return {"reactionId": reaction, "reactionType": "Event", "multiEvent": {"calls": calls}}


def relay(events_id, close_on_solve):
    """The room's name relay: each name it is handed is raised as a reaction."""
    handed = [on(entry["reaction"], [{"target": ref(events_id), "component": "MultiEventController",
                                      "method": "InvokeMultiEvent", "argument": entry["trigger"]}])
              for entry in close_on_solve]
    return {"name": "RoomEvents", "id": events_id, "components": [
        {"type": "MultiEventController", "fields": {"multiEvent": {"calls": [
            {"target": ref(events_id), "component": "ReactionObject", "method": "ForceInvokeReaction"}]}}},
        {"type": "ReactionObject", "fields": {"reactionEvents": handed}}]}


def shut(room, trigger):
    """The answer to the name `trigger`: the open close-up closes, and the trigger goes inactive and
    drops its highlight."""
    target = {"path": f"Room {room} InteractableAssets/{trigger}"}
    calls = [{"target": target, "component": "ZoomZoneClickObject", "method": "SetIsActive", "argument": False},
             {"target": target, "component": "InteractableCollection", "method": "HandleZZActiveStateChanged",
              "argument": False}]
    return {"name": f"{trigger}Shut", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": trigger, "reactionType": "CloseZoomZone", "delay": SHUT_DELAY},
        {**on(trigger, calls), "delay": SHUT_DELAY}]}}]}


def shortcut_objects(ids, shortcut):
    name, used = shortcut["name"], shortcut["name"] + "Used"
    bar_id, dust_id = ids, ids + 1
    bar = {"name": name, "id": bar_id, "active": False, "position": shortcut["position"], "scale": [1.2, 0.3],
           "components": [
               {"type": "InteractableCollection", "fields": {"interactableName": name}},
               {"type": "ClickEventObject"},
               {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
               {"type": "MiniGameFinisher", "fields": {"minigameName": shortcut["finishes"]}},
               {"type": "ReactionObject", "fields": {"reactionEvents": [
                   on(shortcut["shownBy"], [set_active(bar_id, True)]),
                   on(used, [{"target": ref(bar_id), "component": "MiniGameFinisher", "method": "Finish"},
                             set_active(dust_id, True)]),
                   on(shortcut["hiddenBy"], [set_active(bar_id, False)])]}}],
           "children": [{"name": name, "components": [sprite([0.55, 0.55, 0.6, 1], order=2)]}]}
    dust = {"name": f"{name}Dust", "id": dust_id, "active": False, "components": [
        {"type": "AssetRefObjectData", "fields": {"_sqrARef": shortcut["dust"]["address"]}}]}
    return bar, dust


def dust_template(name, dust):
    return {"name": name, "position": dust["position"], "scale": [2.4, 0.6], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": PLACEHOLDER, "color": [0.85, 0.8, 0.7, 0.5], "order": 5}},
        {"type": "SelfDestruct", "fields": {"destroyAfterSeconds": DUST_SECONDS}},
        # Made after the level's objects were tagged and gone before the next scan.
        {"type": "CorvaneTestId", "fields": {"testId": name}}]}


def place(room, placement, source):
    folder = pathlib.Path("content") / "rooms" / room.lower()
    close_on_solve = placement.get("closeOnSolve", [])
    events_id = placement["idBase"] + 1
    listeners = load(folder / "ActionListeners.json", f"Room {room} ActionListeners")
    put(listeners.setdefault("children", []), [relay(events_id, close_on_solve)])
    write(folder / "ActionListeners.json", listeners)

    level_path = pathlib.Path("content") / "levels" / f"Room{room}.json"
    level = json.loads(level_path.read_text())
    add_names(level, "reactionIds", [e["trigger"] for e in close_on_solve])
    shortcut = placement.get("shortcut")
    room_objects = load(folder / "InteractableAssets.json", f"Room {room} InteractableAssets")
    placed = [shut(room, e["trigger"]) for e in close_on_solve]
    if shortcut:
        placed += list(shortcut_objects(placement["idBase"] + 2, shortcut))
    put(room_objects.setdefault("children", []), placed)
    write(folder / "InteractableAssets.json", room_objects)
    if shortcut:
        dust_name = shortcut["dust"]["address"].split("/")[-1]
        write(folder / f"{dust_name}.json", dust_template(dust_name, shortcut["dust"]))

        used = shortcut["name"] + "Used"
        click = {"conditionEvent": "Clicked", "interactableNames": [shortcut["name"]], "reactionID": used,
                 "showPointerHint": False}
        collection = room_collection(level)
        collection["nonFlowConditions"] = [c for c in collection.get("nonFlowConditions", [])
                                           if c.get("reactionID") != used] + [click]
        add_names(level, "interactablesNames", [shortcut["name"]])
        add_names(level, "reactionIds", [used])
    write(level_path, level)
