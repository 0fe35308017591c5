"""The puzzle row, continued: triggers on the row at y 1.9, right of the
puzzle row's ones in the same room. The families of FAMILIES are built here
(a frame of pieces finished by the scene, switches, tube rows, vials, ...);
a family may add tasks before the puzzle's own ("tasks_before"), names and
conditions outside the flow to the level ("names", "non_flow",
"reaction_ids"), components of the puzzle's object and objects of its
close-up, and a puzzle's "self_id" names its object.

Room A1's story objects are placed here too (layout "story_objects"): the
dossier lies in the drawer's close-up and is read by two taps, the envelope
task and the story opening, and the diary."""

import json
import pathlib

from rooms.families.blocks import build as blocks
from rooms.families.caesar import build as caesar
from rooms.families.frame import build as frame
from rooms.families.freecell import build as freecell
from rooms.families.gems import build as gems
from rooms.families.knitting import build as knitting
from rooms.families.pieces import build as pieces
from rooms.families.switches import build as switches
from rooms.families.vent import build as vent
from rooms.families.vials import build as vials
from rooms.objects import Ids, art, ref, sprite
from rooms.parts import answer
from rooms.placement import (add_names, family_builder, load, place_puzzles, put, puzzle_task, puzzle_trigger,
                            puzzles_in, puzzles_of, room_collection, write, zone)


STORY_ID_BASE = 60000  # Room A1's story objects take their ids from here


FAMILIES = {"vials", "tube_row", "frame", "pieces", "knitting", "vent", "blocks", "switches", "gems", "caesar", "freecell", "coin_rings"}  # the families whose close-ups this layout makes


def close_up(p, base_id):
    controller, fields, children, body = family_builder(p["kind"])(p, Ids(base_id))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    z = zone(p["name"], components + [{"type": controller, "fields": fields}] + p.get("extra_components", []),
             children, body)
    if "self_id" in p:
        z["children"][0]["children"][1]["id"] = p["self_id"]
    z["children"][0]["children"] += p.get("close_up_extras", [])
    return z


def tasks(p):
    """The puzzle's task, after the tasks its design adds before it."""
    return p.get("tasks_before", []) + [puzzle_task(p)]


def place_level_extras(room, puzzles):
    """The names and the conditions outside the flow that the designs add, replaced by reaction id."""
    path = pathlib.Path("content") / "levels" / f"Room{room}.json"
    level = json.loads(path.read_text())
    add_names(level, "interactablesNames", [n for p in puzzles for n in p.get("names", [])])
    conditions = [c for p in puzzles for c in p.get("non_flow", [])]
    add_names(level, "reactionIds", [c["reactionID"] for c in conditions] + [r for p in puzzles for r in p.get("reaction_ids", [])])
    collection = room_collection(level)
    ours = {c["reactionID"] for c in conditions}
    kept = [c for c in collection.get("nonFlowConditions", []) if c.get("reactionID") not in ours]
    if kept or conditions:
        collection["nonFlowConditions"] = kept + conditions
    write(path, level)


def trigger(p, k, count, before):
    """The room object that opens the close-up, right of the `before` triggers of the other table."""
    objects = puzzle_trigger(p, k, count)
    if before:
        for o in objects:
            o["position"][0] = round(((before - 1) / 2 + 1 + k) * 3.5, 2)
    return objects


def dossier():
    """The dossier in the drawer's close-up: the first tap opens it, the
    second shuts it, and shutting it tells the dossier hook."""
    ids = Ids(STORY_ID_BASE)
    dossier_id, cover_id, pages_id = ids.take(), ids.take(), ids.take()

    def show(target, on):
        return {"target": ref(target), "method": "SetActive", "argument": on}

    return {
        "name": "Dossier", "id": dossier_id, "position": [0, -0.2, -0.1], "scale": [1.6, 1.1],
        "components": [
            {"type": "InteractableCollection", "fields": {"interactableName": "Dossier"}},
            {"type": "ClickEventObject"},
            {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
            {"type": "CustomDosijeA1"},
            {"type": "ReactionObject", "fields": {"reactionEvents": [
                {"reactionId": "DossierOpened", "reactionType": "Event",
                 "multiEvent": {"calls": [show(cover_id, False), show(pages_id, True)]}},
                {"reactionId": "DossierRead", "reactionType": "Event",
                 "multiEvent": {"calls": [show(pages_id, False), show(cover_id, True),
                                          {"target": ref(dossier_id), "component": "CustomDosijeA1",
                                           "method": "DosijeClose"}]}},
                {"reactionId": "DosijeClosed", "reactionType": "PlaySound", "soundItem": "A1_Book"}]}}],
        "children": [
            art("Cover", [0.45, 0.3, 0.2, 1], [0, 0, -0.01], [1, 1], object_id=cover_id),
            {"name": "Pages", "id": pages_id, "active": False, "position": [0, 0, -0.01], "scale": [1, 1],
             "components": [sprite([0.95, 0.93, 0.85, 1])],
             "children": [art(f"Line{k}", [0.3, 0.3, 0.35, 1], [0, round(0.3 - 0.15 * k, 2), -0.01], [0.8, 0.04])
                          for k in range(5)]},
        ],
    }


DOSSIER_TASKS = [
    {"taskName": "Open the dossier", "zoomZone": "Drawer", "reactionID": "DossierOpened",
     "conditions": [{"conditionEvent": "Clicked", "interactableNames": ["Dossier"]}]},
    {"taskName": "Close the dossier", "zoomZone": "Drawer", "reactionID": "DossierRead",
     "conditions": [{"conditionEvent": "Clicked", "interactableNames": ["Dossier"]}]},
]


def place_dossier():
    content = pathlib.Path("content")
    zones_path = content / "rooms" / "a1" / "ZoomZoneAssets.json"
    zones = load(zones_path, "Room A1 ZoomZoneAssets")
    drawer = next(z for z in zones["children"] if z["name"] == "DrawerZone")
    inside = next(c for c in drawer["children"] if c["name"] == "DrawerCloseUp")
    inside["children"] = [c for c in inside["children"] if c.get("name") != "Panel"]
    put(inside["children"], [dossier()])
    zones_path.write_text(json.dumps(zones, indent=2) + "\n")  # the package's own layout

    level_path = content / "levels" / "RoomA1.json"
    level = json.loads(level_path.read_text())
    level["interactablesNames"] = [n for n in level["interactablesNames"] if n != "Panel"]
    add_names(level, "interactablesNames", ["Dossier"])
    level["reactionIds"] = [r for r in level["reactionIds"] if r != "PanelSolved"]
    add_names(level, "reactionIds", ["DossierOpened", "DossierRead", "DosijeClosed"])
    door = next(c for c in level["taskCollection"] if c["taskCollectionName"] == "Door")
    names = {t["taskName"] for t in DOSSIER_TASKS}
    kept = [t for t in door["tasks"] if t["taskName"] not in names and t["taskName"] != "Solve the button panel"]
    # after the door is unlocked, before it is opened
    door["tasks"] = kept[:-1] + DOSSIER_TASKS + kept[-1:]
    write(level_path, level)


OPENING_ID = STORY_ID_BASE + 10


ENVELOPE_TASK = {
    "taskCollectionName": "EnvelopeClick", "hintGroup": 0,
    "tasks": [{"taskName": "Open the envelope",
               "conditions": [{"conditionEvent": "Clicked", "interactableNames": ["EnvelopeClick"]}]}],
}


def opening():
    """The first room's opening: the onboarding's end plays the eye blink; at
    the room's entry the envelope task is finished when no envelope waits."""
    return {"name": "StoryOpening", "id": OPENING_ID, "components": [
        {"type": "EnvelopeClickA1Helper"},
        {"type": "ReactionObject", "fields": {"reactionEvents": [
            {"reactionId": "Onboarding", "reactionType": "Comic", "comicIndex": -1},
            {"reactionId": "LevelStarted", "reactionType": "Event",
             "multiEvent": {"calls": [{"target": ref(OPENING_ID), "component": "EnvelopeClickA1Helper",
                                       "method": "TestInvoke"}]}}]}}]}


def place_envelope():
    """The envelope comes first and the door waits for it; the envelope
    itself (the story's evidence object "EnvelopeClick") is not room content."""
    content = pathlib.Path("content")
    listeners_path = content / "rooms" / "a1" / "ActionListeners.json"
    listeners = load(listeners_path, "Room A1 ActionListeners")
    put(listeners.setdefault("children", []), [opening()])
    listeners_path.write_text(json.dumps(listeners, indent=2) + "\n")

    level_path = content / "levels" / "RoomA1.json"
    level = json.loads(level_path.read_text())
    add_names(level, "interactablesNames", ["EnvelopeClick"])
    add_names(level, "reactionIds", ["Onboarding", "LevelStarted"])
    collections = [c for c in level["taskCollection"] if c["taskCollectionName"] != ENVELOPE_TASK["taskCollectionName"]]
    level["taskCollection"] = [ENVELOPE_TASK] + collections
    door = next(c for c in level["taskCollection"] if c["taskCollectionName"] == "Door")
    door["dependentTasks"] = [d for d in door.get("dependentTasks", []) if d != "EnvelopeClick"] + ["EnvelopeClick"]
    write(level_path, level)


DIARY_ID = STORY_ID_BASE + 20


DIARY_CLICK = {"conditionEvent": "Clicked", "interactableNames": ["Diary"], "reactionID": "DiaryClick",
               "canBeUnfinished": True}


def diary():
    """The diary on the floor: collectable from each entry on, a tap flies it
    to the inventory bar and turns on the game screen's diary button (only
    while the first room is unfinished). The room's exit does not wait for it."""
    def own(method):
        return [{"target": ref(DIARY_ID), "component": "CustomDiaryCollect", "method": method}]

    return {
        "name": "Diary", "id": DIARY_ID, "position": [1.2, -2.1, -0.1], "scale": [0.7, 0.5],
        "components": [
            {"type": "InteractableCollection", "fields": {"interactableName": "Diary"}},
            {"type": "ClickEventObject"},
            {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
            {"type": "CustomDiaryCollect"},
            {"type": "ReactionObject", "fields": {"reactionEvents": [
                answer("LevelStarted", own("SetCollectToFalse")),
                answer("DiaryClick", own("MoveDiaryToUI"))]}}],
        "children": [art("Cover", [0.5, 0.22, 0.2, 1], [0, 0, -0.01], [1, 1]),
                     art("Clasp", [0.85, 0.7, 0.3, 1], [0.35, 0, -0.02], [0.12, 0.4])],
    }


def place_diary():
    content = pathlib.Path("content")
    assets_path = content / "rooms" / "a1" / "InteractableAssets.json"
    assets = load(assets_path, "Room A1 InteractableAssets")
    put(assets["children"], [diary()])
    assets_path.write_text(json.dumps(assets, indent=2) + "\n")

    level_path = content / "levels" / "RoomA1.json"
    level = json.loads(level_path.read_text())
    add_names(level, "interactablesNames", ["Diary"])
    add_names(level, "reactionIds", ["DiaryClick"])
    # in every collection, so that one of them is active until the room is solved
    for collection in level["taskCollection"]:
        kept = [c for c in collection.get("nonFlowConditions", []) if c.get("reactionID") != DIARY_CLICK["reactionID"]]
        collection["nonFlowConditions"] = kept + [DIARY_CLICK]
    write(level_path, level)


def place_story_objects(room, placement, source):
    """Room A1's dossier, its opening envelope and its diary."""
    place_dossier()
    place_envelope()
    place_diary()


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    before = len(puzzles_in(source, "puzzle_row"))
    place_puzzles(room, puzzles, placement["idBase"], close_up, lambda p, k, count: trigger(p, k, count, before),
                  tasks)
    place_level_extras(room, puzzles)
