"""Placing a room's close-ups: each lock or puzzle becomes a close-up
"<Name>Zone" in the room's ZoomZoneAssets package (its inactive child
"<Name>CloseUp" holds the lock or puzzle and its goal line, tools/rooms/goals.py),
a trigger in InteractableAssets that opens it (with a mark shown once it is
solved), the mini-game hub, the room's finish ("RoomSolved" in
ActionListeners), the names in the level asset, and the tasks joining the
collection whose reaction is "RoomSolved".

Only the placed objects are replaced (in place, by name); other children of
the packages and other tasks and names of the level asset are kept.
"""

import copy
import importlib
import json
import pathlib
import sys

from rooms import goals
from rooms.objects import Ids, art, dumps, spaced, sprite, tint


def zone(name, components, children, body, object_id=None):
    """A close-up "<name>Zone" opened by id `name`: a dimmed backdrop and the
    object `name` (an interactable with `components`, id `object_id` when
    given) on a body of size `body` under its `children`."""
    lock = {"name": name, **({"id": object_id} if object_id is not None else {}), "position": [0, 0, -0.1],
            "components": [{"type": "InteractableCollection", "fields": {"interactableName": name}}, *components],
            "children": [art("Body", [0.4, 0.4, 0.45, 1], [0, 0, 0.05], body)] + children}
    return {
        "name": f"{name}Zone",
        "components": [{"type": "InteractableCollection", "fields": {"interactableName": f"{name}CloseUp"}},
                       {"type": "ZoomZoneClickObject", "fields": {"zoomZoneId": name, "noFrame": True}}],
        "children": [{
            "name": f"{name}CloseUp", "active": False,
            "children": [
                {"name": "Dim", "position": [0, 0, 0.2], "scale": [60, 30],
                 "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/White",
                                                                      "color": [0, 0, 0, 0.6]}}]},
                lock,
            ]}],
    }


def trigger(lock, k, count):
    x = round((k - (count - 1) / 2) * 3.5, 2)
    name = lock["trigger"]
    collection = {"interactableName": name}
    if lock.get("scene"):
        collection["sceneID"] = lock["scene"]
    return [
        {"name": name, "position": [x, -1.5, 0], "scale": [2, 1.6],
         "components": [{"type": "InteractableCollection", "fields": collection},
                        {"type": "ZoomZoneClickObject", "fields": {"zoomZoneId": lock["name"]}},
                        {"type": "BoxCollider2D", "fields": {"size": [1, 1]}}],
         "children": [{"name": name, "components": [sprite(tint(k, count, 0.6))]}]},
        {"name": f"{name}Open", "position": [x, -0.4, -0.1], "scale": [2, 0.4], "active": False,
         "components": [sprite([0.3, 0.8, 0.3, 1]),
                        {"type": "ReactionObject", "fields": {"reactionEvents": [
                            {"reactionId": f"{lock['name']}Opened", "reactionType": "Toggle",
                             "toogleSelf": True}]}}]},
    ]


def put(children, objects):
    """Replaces the children named as `objects` in place, appending the others."""
    for o in objects:
        for i, c in enumerate(children):
            if c.get("name") == o["name"]:
                children[i] = o
                break
        else:
            children.append(o)


def scene_children(children, scene):
    """The children of the root of `scene` in a two-scene room ("Scenes"), or
    the room's own children when there is none (or no scene is asked for)."""
    roots = next((c for c in children if c.get("name") == "Scenes"), {}).get("children", [])
    for root in roots:
        fields = next((c.get("fields", {}) for c in root.get("components", [])
                       if c.get("type") == "MultipleScenesController_SingleScene"), {})
        if scene and fields.get("sceneID") == scene:
            return root.setdefault("children", [])
    return children


def add_names(level, key, names):
    level.setdefault(key, [])
    level[key] += [n for n in names if n not in level[key]]


def load(path, name):
    return json.loads(path.read_text()) if path.exists() else {"name": name}


def write(path, value):
    path.write_text(dumps(value) + "\n")


def place_in_room(room, items, close_ups, triggers, tasks, collection_of):
    """Writes `items` (locks or puzzles, each with a "trigger" and a "name")
    into Room `room`'s packages: their close-ups and their triggers (lists of
    room objects), replaced in place; the mini-game hub and the room's finish;
    their names in the level asset; and `tasks` into the collection that
    `collection_of(level)` returns."""
    names = [n for item in items for n in (item["trigger"], item["name"])]
    if len(set(names)) != len(names):
        sys.exit(f"{room}: a trigger or close-up name is used twice: {names}")
    content = pathlib.Path("content")
    goal_texts = goals.load(content)
    for item, close_up in zip(items, close_ups):
        goals.add_goal(close_up, item, tasks, goal_texts)
    folder = content / "rooms" / room.lower()
    zones = load(folder / "ZoomZoneAssets.json", f"Room {room} ZoomZoneAssets")
    put(zones.setdefault("children", []), close_ups)
    write(folder / "ZoomZoneAssets.json", zones)

    room_objects = load(folder / "InteractableAssets.json", f"Room {room} InteractableAssets")
    children = room_objects.setdefault("children", [])
    for item, objects in zip(items, triggers):
        put(scene_children(children, item.get("scene")), objects)
    if not any(c.get("name") == "Minigames" for c in children):
        children.append({"name": "Minigames", "components": [{"type": "MinigameController"}]})
    write(folder / "InteractableAssets.json", room_objects)

    listeners = load(folder / "ActionListeners.json", f"Room {room} ActionListeners")
    put(listeners.setdefault("children", []), [{"name": "RoomReactions", "components": [
        {"type": "ReactionObject", "fields": {"reactionEvents": [
            {"reactionId": "RoomSolved", "reactionType": "FinishLevel", "delay": 1.0}]}}]}])
    write(folder / "ActionListeners.json", listeners)

    level_path = content / "levels" / f"Room{room}.json"
    level = json.loads(level_path.read_text())
    add_names(level, "interactablesNames",
              [n for item in items for n in (item["trigger"], item["name"], item["name"] + "CloseUp")])
    add_names(level, "zoomZoneNames", [item["name"] for item in items])
    if tasks:
        add_names(level, "reactionIds", [t["reactionID"] for t in tasks] + ["RoomSolved"])
        collection = collection_of(level)["tasks"]
        for t in tasks:
            collection[:] = [t if old.get("taskName") == t["taskName"] else old for old in collection]
            if t not in collection:
                collection.append(t)
    write(level_path, level)


def puzzles_of(room, placement):
    """The puzzles of one placement of a room's source, in the form the
    family builders take (and may add to): room, name, trigger, kind (the
    family) and data (its parameters), with any other keys of the entry."""
    return [{"room": room, "name": q["name"], "trigger": q["trigger"], "kind": q["family"],
             "data": copy.deepcopy(q.get("params", {})),
             **{k: copy.deepcopy(v) for k, v in q.items() if k not in ("name", "trigger", "family", "params")}}
            for q in placement.get("puzzles", [])]


def puzzles_in(source, layout):
    """The puzzle entries of a room's source placed with `layout`."""
    return [q for p in source["placements"] if p["layout"] == layout for q in p.get("puzzles", [])]


def locks_in(source):
    """The lock entries of a room's source."""
    return [k for p in source["placements"] if p["layout"] == "locks" for k in p["locks"]]


def puzzle(room, name, trigger, kind, **data):
    """A puzzle in the form the family builders take (a builder may build another family's puzzle)."""
    return dict(room=room, name=name, trigger=trigger, kind=kind, data=data)


def puzzle_trigger(p, k, count):
    """The room object that opens puzzle k of `count`, on the puzzle row at y 1.9 (above the locks'
    row); a clue (family "clue") is never solved, so it gets no mark."""
    objects = trigger(p, k, count)
    for o in objects:
        o["position"][1] = round(o["position"][1] + 3.4, 2)
    if p["kind"] == "clue":
        objects = objects[:1]
    return objects


def row_trigger(row):
    """A trigger maker that stands each trigger on the row at y `row`, its solved mark just above."""
    def trigger_of(p, k, count):
        body, mark = puzzle_trigger(p, k, count)
        body["position"][1], body["scale"] = row, [2, 1.2]
        mark["position"][1] = round(row + 0.9, 2)
        return [body, mark]
    return trigger_of


def puzzle_task(p):
    """The task the puzzle's finish completes."""
    return {"taskName": f"Solve the {spaced(p['name'])}", "zoomZone": p["name"], "reactionID": f"{p['name']}Opened",
            "conditions": [{"conditionEvent": "CompleteMiniGame", "interactableNames": [p["name"]]}]}


def room_collection(level):
    """The collection whose reaction finishes the room, made when the room has none."""
    collections = level.setdefault("taskCollection", [])
    for c in collections:
        if c.get("reactionID") == "RoomSolved":
            return c
    collection = {"taskCollectionName": "Puzzles", "reactionID": "RoomSolved", "hintGroup": 0, "tasks": []}
    collections.append(collection)
    return collection


def minigame_close_up(designs):
    """A close-up maker for puzzles that are all mini-games of the families in `designs`: the
    mini-game hub's marker and the family's controller on the puzzle's object."""
    def close_up_of(p, base):
        controller, fields, children, body = designs[p["kind"]](p, Ids(base))
        return zone(p["name"], [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}},
                                {"type": controller, "fields": fields}], children, body)
    return close_up_of


def place_puzzles(room, puzzles, id_base, close_up_of, trigger_of, tasks_of=lambda p: [puzzle_task(p)]):
    """Places one placement's `puzzles` in the room: puzzle k's close-up (from `close_up_of(p,
    id_base + 1000 * k)`), its trigger objects (`trigger_of(p, k, count)`) and its tasks
    (`tasks_of(p)`, joining the collection that finishes the room)."""
    place_in_room(room, puzzles, [close_up_of(p, id_base + 1000 * k) for k, p in enumerate(puzzles)],
                  [trigger_of(p, k, len(puzzles)) for k, p in enumerate(puzzles)],
                  [t for p in puzzles for t in tasks_of(p)], room_collection)


def family_builder(family):
    """The builder of a puzzle family: build(p, ids) of tools/rooms/families/<family>.py, which
    returns the controller's type, its fields, the close-up's objects and the body's size."""
    try:
        return importlib.import_module(f"rooms.families.{family}").build
    except ModuleNotFoundError:
        sys.exit(f"no puzzle family {family!r} (tools/rooms/families/{family}.py)")


def family_close_up(p, base):
    """The close-up of a mini-game of any family: the mini-game hub's marker and the family's
    controller on the puzzle's object."""
    controller, fields, children, body = family_builder(p["kind"])(p, Ids(base))
    return zone(p["name"], [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}},
                            {"type": controller, "fields": fields}], children, body)
