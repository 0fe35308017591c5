"""The upper row: triggers on the row at y 4.1 (2.2 above the puzzle row), the
path grid's clue beside its trigger; each puzzle a mini-game whose finish
completes a task. With "scene": true the placement also writes the room's
scene script (SCENES: rooms O1 to O3), its conditions outside the flow and
the task collections it names."""

import json
import pathlib

from rooms.objects import Ids, art, ref, sprite, tint
from rooms.parts import collider
from rooms.placement import (add_names, family_builder, locks_in, place_puzzles, put, puzzle_trigger,
                            puzzles_of, room_collection, write, zone)


def path_clue(p, x):
    """The room's clue: the grid in small, the path's fields lit."""
    d = p["data"]
    marks = [art(f"Mark{r}{c}", [0.9, 0.85, 0.3, 1] if d["path"][r] == c else [0.35, 0.35, 0.4, 1],
                 [round((c - (d["columns"] - 1) / 2) * 0.3, 2), round(-0.6 + 0.3 * r, 2), -0.01], [0.22, 0.22])
             for r in range(len(d["path"])) for c in range(d["columns"])]
    return {"name": f"{p['name']}Clue", "position": [x, 4.4, 0], "children": marks}


def close_up(p, base):
    controller, fields, children, body = family_builder(p["kind"])(p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    return zone(p["name"], components + [{"type": controller, "fields": fields}], children, body)


def trigger(p, k, count):
    """On a row of its own above the other puzzles' triggers (with the path grid's clue beside it)."""
    objects = puzzle_trigger(p, k, count)
    for o in objects:
        o["position"][1] = round(o["position"][1] + 2.2, 2)
    if p["kind"] == "path":
        objects.append(path_clue(p, objects[0]["position"][0] + 2.4))
    return objects


def send(reaction, target, method, completion="Normal"):
    return {"reactionId": reaction, "completionType": completion, "reactionType": "SendMessage",
            "scriptName": target, "functionName": method}


def clicked(name, reaction):
    """A click on `name` raises `reaction` at every click (Normal and Undone in turn)."""
    return {"conditionEvent": "Clicked", "interactableNames": [name], "reactionID": reaction,
            "canBeUnfinished": True}


def room_object(name, position, scale, colour, components, children=()):
    return {"name": name, "position": position, "scale": scale,
            "components": [{"type": "InteractableCollection", "fields": {"interactableName": name}},
                           {"type": "ClickEventObject"}, collider([1, 1]), *components],
            "children": [{"name": f"{name}Art", "components": [sprite(colour)]}, *children]}


def scene_o1(package, source):
    """The patient says one thing until his wife is brought (a tap on her), another after;
    her animation goes on once the soup (the lamp circles) is done and she is there."""
    bubble_id, first_id, second_id = 121901, 121902, 121903
    contents = [art("Asks", [0.9, 0.9, 0.95, 1], [0, 0, -0.01], [0.9, 0.3], object_id=first_id, active=False),
                art("Thanks", [0.95, 0.85, 0.5, 1], [0, 0, -0.01], [0.9, 0.3], object_id=second_id, active=False)]
    bubble = {"name": "PatientBubble", "id": bubble_id, "active": False, "position": [0, 1.2, -0.2],
              "scale": [1.6, 0.8], "components": [sprite([1, 1, 1, 1])]}
    patient = room_object("Patient", [-4.5, 0.6, 0], [1.2, 2], [0.6, 0.75, 0.9, 1], [
        {"type": "PatientSpeechBubble", "fields": {
            "speechBubbleTemplate": ref(bubble_id),
            "contentObjects": [{"content": ref(i), "ContentTimeOff": 2, "SpeechBubbleScale": [1.6, 0.8, 1]}
                               for i in (first_id, second_id)]}},
        {"type": "Room_O1_PatientHelper"}], [bubble] + contents)
    events = [send("PatientClicked", "Patient", "ClickPatient", c) for c in ("Normal", "Undone")]
    events += [send("WifeBrought", "Patient", "DropWife"), send("WifeBrought", "WifeGate", "SetWife"),
               send("LampCirclesOpened", "WifeGate", "SetSoupCompleted")]
    # brought to the patient: she stands beside him from then on
    wife = room_object("Wife", [-2.8, 0.6, 0], [1, 1.8], [0.9, 0.6, 0.7, 1], [
        {"type": "ReactionObject", "fields": {"reactionEvents": [
            {"reactionId": "WifeBrought", "reactionType": "Toggle", "toogleSelf": True}]}}])
    beside = {"name": "WifeBesidePatient", "position": [-3.6, 0.6, 0], "scale": [0.9, 1.7], "active": False,
              "components": [sprite([0.9, 0.6, 0.7, 1]), {"type": "ReactionObject", "fields": {"reactionEvents": [
                  {"reactionId": "WifeBrought", "reactionType": "Toggle", "toogleSelf": True}]}}]}
    gate = {"name": "WifeGate", "components": [{"type": "Room_O1_WifeAnimationGate"},
                                                {"type": "ReactionObject", "fields": {"reactionEvents": events}}]}
    awake = {"name": "WifeAwake", "position": [-2.8, 1.8, -0.1], "scale": [0.4, 0.4], "active": False,
             "components": [sprite([1, 0.9, 0.3, 1]), {"type": "ReactionObject", "fields": {"reactionEvents": [
                 {"reactionId": "WifeSpineContinue", "reactionType": "Toggle", "toogleSelf": True}]}}]}
    conditions = [clicked("Patient", "PatientClicked"),
                  {"conditionEvent": "Clicked", "interactableNames": ["Wife"], "reactionID": "WifeBrought"}]
    return [patient, wife, gate, awake, beside], conditions


def scene_o3(package, source):
    """A lamp in the corner blinks: out 3 s after it shows, back 1.5 s later, and so on."""
    lamp = {"name": "BlinkingLamp", "position": [4.6, 0.8, 0], "scale": [0.8, 0.8],
            "components": [sprite([0.95, 0.9, 0.5, 1]),
                           {"type": "Room_O3_AutoDisableObject", "fields": {
                               "disableObj": True, "disableObjafterTime": 3, "enableObjAferTime": 1.5,
                               "enableObjAfer": True}}]}
    return [lamp], []


def scene_root(root_id, number, transition, place_id, children):
    wall = {"name": f"Scene{number}Wall", "position": [0, 0, 0.9], "scale": [16, 9],
            "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": "Sprites/White", "color": [0.3, 0.32, 0.4 + 0.06 * number, 1], "order": -5}}]}
    return {"id": root_id, "name": f"Scene{number}", "components": [
        {"type": "MultipleScenesController_SingleScene", "fields": {
            "activeScene": number == 1, "sceneID": f"Scene_{number}", "sceneTransition": transition,
            "soundID": "A1_Book", "switchScenePosition": ref(place_id)}}], "children": [wall, *children]}


def scene_o2(package, source):
    """Two views: the crate with the lockbox on the first, the lockbox's code on the
    second. A tap on the note beside the crate sends the hint to the switch again; a
    tap on the code, seen from the second view, leads the hint back to the first."""
    place_ids, switch_id, root_ids = (120901, 120902), 120903, (120910, 120920)
    places = [{"id": i, "name": f"SwitchPlace{k + 1}", "position": [x, 3, 0]}
              for k, (i, x) in enumerate(zip(place_ids, (4.5, -5.5)))]
    switch = room_object("SwitchScene", [4.5, 3, -0.2], [1.2, 0.8], [0.8, 0.5, 0.9, 1], [])
    switch["id"] = switch_id
    switch["components"][0]["fields"]["sceneID"] = "Both"
    note = room_object("SwitchNote", [-4, 0.8, -0.1], [1, 0.7], [0.95, 0.95, 0.8, 1], [])
    lock = next(k for k in locks_in(source) if k["name"] == "Lockbox")
    marks = [art(f"CodeClueMark{k}", tint(face, 8), [round((k - 1.5) * 0.24, 2), 0, -0.01], [0.2, 0.6])
             for k, face in enumerate(lock["code"])]
    clue = room_object("CodeClue", [0, 0.5, -0.1], [1.6, 0.9], [0.9, 0.9, 0.9, 1], [], marks)
    for o, scene in ((note, "Scene_1"), (clue, "Scene_2")):
        o["components"][0]["fields"]["sceneID"] = scene
    children = package.setdefault("children", [])
    old = next((c for c in children if c.get("name") == "Scenes"), None)
    first = [c for c in (old["children"][0]["children"] if old else []) if not c["name"].startswith("Scene")]
    # the lock's trigger, written into the room before its views were
    first += [c for c in children if c.get("name") in (lock["trigger"], lock["trigger"] + "Open")]
    children[:] = [c for c in children if c not in first]
    put(first, [note])
    scenes = {"name": "Scenes", "components": [{"type": "MultipleScenesController", "fields": {
        "switchSceneObj": ref(switch_id),
        "scenes": [ref(i, "MultipleScenesController_SingleScene") for i in root_ids]}}],
        "children": [scene_root(root_ids[0], 1, "Left", place_ids[0], first),
                     scene_root(root_ids[1], 2, "Right", place_ids[1], [clue])]}
    events = [send(r, "SceneSwitchHelper", m, c) for r, m in (("SwitchNoteClicked", "ForceUnfinishTask"),
                                                                 ("CodeClueClicked", "ForceUnfinishTask2"))
              for c in ("Normal", "Undone")]
    helper = {"name": "SceneSwitchHelper", "components": [{"type": "Room_O2_SceneSwitchHelper"},
                                                           {"type": "ReactionObject", "fields": {"reactionEvents": events}}]}
    conditions = [clicked("SwitchScene", "scene_switched"), clicked("SwitchNote", "SwitchNoteClicked"),
                  clicked("CodeClue", "CodeClueClicked")]
    # a click completes one condition, the first open one: the way back first, while the
    # switch itself marks "SwitchSceneClick" done at every click
    switch_tasks = [{"taskCollectionName": name, "hintGroup": 0, "tasks": [
        {"taskName": "Switch the view", "conditions": [
            {"conditionEvent": "Clicked", "interactableNames": ["SwitchScene"], "reactionID": "scene_switched"}]}]}
        for name in ("SwitchSceneClick2", "SwitchSceneClick")]
    return [*places, switch, scenes, helper], conditions, switch_tasks


SCENES = {"O1": scene_o1, "O2": scene_o2, "O3": scene_o3}


def interactable_names(objects):
    names = []
    for o in objects:
        names += [c["fields"]["interactableName"] for c in o.get("components", [])
                  if c.get("type") == "InteractableCollection"]
        names += interactable_names(o.get("children", []))
    return names


def place_scene(room, scene, source):
    """Writes a room's scene script objects, its conditions outside the flow and
    the task collections it names (first in the level, as the hint takes them)."""
    content = pathlib.Path("content")
    path = content / "rooms" / room.lower() / "InteractableAssets.json"
    package = json.loads(path.read_text())
    objects, conditions, *rest = scene(package, source)
    put(package.setdefault("children", []), objects)
    write(path, package)
    level_path = content / "levels" / f"Room{room}.json"
    level = json.loads(level_path.read_text())
    add_names(level, "interactablesNames", interactable_names(objects))
    if conditions:
        collection = room_collection(level)
        kept = [c for c in collection.get("nonFlowConditions", [])
                if c.get("reactionID") not in {n["reactionID"] for n in conditions}]
        collection["nonFlowConditions"] = kept + conditions
        add_names(level, "reactionIds", [c["reactionID"] for c in conditions])
    collections = rest[0] if rest else []
    names = [c["taskCollectionName"] for c in collections]
    level["taskCollection"] = collections + [c for c in level["taskCollection"] if c["taskCollectionName"] not in names]
    write(level_path, level)


def place(room, placement, source):
    """The room's puzzles, then its scene script when the placement asks for it ("scene": true)."""
    puzzles = puzzles_of(room, placement)
    if puzzles:
        place_puzzles(room, puzzles, placement["idBase"], close_up, trigger)
    if placement.get("scene"):
        place_scene(room, SCENES[room], source)
