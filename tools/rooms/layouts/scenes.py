"""Writes the turning, memory, scale, grid, drawer and dice puzzles of rooms
O1 to R5 from the table PUZZLES below, and the small scene scripts of rooms
O1 to O3.

Each puzzle becomes a close-up of its room, a trigger that opens it and a
task that its finish completes, as in tools/emit_room_puzzles.py, whose
helpers place them. Only these puzzles' own objects and tasks are replaced,
so this script and the other emitters run in any order, again and again.
Object ids of a room's close-ups here start at 120000, 1000 apart; the
triggers stand on their own row (y 4.1). Art is placeholder sprites. Run
from the repository root.
"""

import json
import pathlib
import sys

from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, add_names, place_in_room, put, write
from rooms.layouts.puzzle_row import (build_dial, build_sequence, collider, graduations, puzzle, room_collection,  # noqa: E402
                               task, zone)
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402



# --- designs: each returns the controller type, its fields, the puzzle's children and its body size


def circle(radius):
    return {"type": "CircleCollider2D", "fields": {"radius": radius}}


def row(count, spacing):
    return [round((k - (count - 1) / 2) * spacing, 2) for k in range(count)]


def build_hamsa(p, ids):
    d = p["data"]
    hand_ids = [ids.take() for _ in d["start"]]
    hands = []
    for k, (angle, x) in enumerate(zip(d["start"], row(len(d["start"]), 2.1))):
        links = [{"otherObj": ref(hand_ids[j], "WindowRing"), "reversed": reversed_}
                 for j, reversed_ in d["links"][k]]
        hands.append({"name": f"{p['name']}Hand{k}", "id": hand_ids[k], "position": [x, 0, -0.1],
                      "rotation": [0, 0, angle], "scale": [1.6, 1.6],
                      "components": [circle(0.5),
                                     {"type": "WindowRing", "fields": {"kazaljka": k, "pivot": ref(hand_ids[k]),
                                                                       "snapAngle": 0, "linkedRings": links}}],
                      "children": [art("Palm", tint(k, len(d["start"])), [0, -0.05, -0.01], [0.6, 0.6]),
                                   art("Fingers", tint(k, len(d["start"]), 0.7), [0, 0.35, -0.02], [0.45, 0.3])]})
    # the upright mark above each hand, and the graduations a turning finger passes (upright green)
    marks = [art(f"{p['name']}Upright{k}", [0.9, 0.9, 0.9, 1], [x, 1.55, -0.1], [0.08, 0.25])
             for k, x in enumerate(row(len(d["start"]), 2.1))]
    marks += [t for h in hands for t in graduations(h["name"], h["position"], 0.65, 10, marked=(90,))]
    fields = {"krugovi": [ref(i, "WindowRing") for i in hand_ids], "uprightTolerance": 12,
              "maxVolume": 0, "collidersOffAtFinish": True}
    return "WindowRingsMinigame", fields, hands + marks, [len(d["start"]) * 2.1 + 0.4, 3.6]


def build_lasers(p, ids):
    d = p["data"]
    lasers, target = [], []
    for k, (angle, fixed, x) in enumerate(zip(d["start"], d["fixed"], row(len(d["start"]), 2.4))):
        laser_id, light_id = ids.take(), ids.take()
        lit = abs((angle + 180) % 360 - 180) <= 5
        lasers.append({"name": f"{p['name']}Laser{k}", "id": laser_id, "position": [x, -0.6, -0.1],
                       "rotation": [0, 0, angle], "scale": [1.4, 1.4],
                       "components": [circle(0.5),
                                      {"type": "LaserRing", "fields": {"kazaljka": k, "pivot": ref(laser_id),
                                                                       "snapAngle": 0, "limitAngles": fixed,
                                                                       "lightToTurn": ref(light_id)}}],
                       "children": [art("Base", [0.5, 0.5, 0.55, 1] if fixed else [0.8, 0.3, 0.3, 1],
                                        [0, 0, -0.01], [0.7, 0.7]),
                                    art("Beam", [1, 0.2, 0.2, 0.8], [0, 0.9, -0.02], [0.06, 1.2])]})
        target.append(art(f"{p['name']}Light{k}", [0.3, 1, 0.4, 1], [x, 1.9, -0.1], [0.4, 0.4], object_id=light_id,
                          active=lit))
        target.append(art(f"{p['name']}Target{k}", [0.25, 0.25, 0.3, 1], [x, 1.9, -0.05], [0.5, 0.5]))
    # graduations around each laser that turns, the aligned one green
    marks = [t for o, fixed in zip(lasers, d["fixed"]) if not fixed
             for t in graduations(o["name"], o["position"], 0.55, 10, marked=(90,))]
    fields = {"allLasers": [ref(o["id"], "LaserRing") for o in lasers], "angleThreshold": 5}
    return "LaserRingsMinigame", fields, lasers + target + marks, [len(d["start"]) * 2.4 + 0.4, 5]


def build_circles(p, ids):
    _, fields, buttons, body = build_sequence(p, ids)
    fields.update({"pulseReaction": "PlaySequenceCor", "sequenceFinishReaction": "SequenceFinish"})
    return "SequenceMemory", fields, buttons, body


def sound_reactions(name, starts, stops, item):
    """Plays the looped `item` at volume 0 on `starts` and stops it on each of `stops`."""
    events = [{"reactionId": starts, "reactionType": "PlaySound", "soundItem": item, "loopSound": True,
               "soundVolume": 0}]
    events += [{"reactionId": r, "reactionType": "StopSound", "soundItem": item} for r in stops]
    return {"name": name, "components": [{"type": "ReactionObject", "fields": {"reactionEvents": events}}]}


def build_wheel(p, ids):
    d = p["data"]
    _, dial, children, body = build_dial({**p, "data": {**d, "tries": 1}}, ids)
    indicator_id = ids.take()
    fields = {"wheel": dial["valve"], "winPositions": dial["winPositions"], "wheelRestartSpeed": d["speed"],
              "rotateOffset": d["tolerance"], "holdTimeToConfirm": d["hold"],
              "correctPositionIndicator": ref(indicator_id)}
    indicator = art(f"{p['name']}Indicator", [0.3, 1, 0.4, 1], [0, 1.75, -0.1], [0.35, 0.35], object_id=indicator_id,
                    active=False)
    rolling = sound_reactions(f"{p['name']}Rolling", "pressPiece", ["releasePiece", "resetGame"], "Wheel_Rock_Loop")
    # the wheel and its graduations (a dial's shadow has no place here)
    return "HoldTargetDial", fields, children[1:] + [indicator, rolling], body


IGNORE_RAYCAST = 2  # the play area takes no presses


def build_scale(p, ids):
    masses = p["data"]["masses"]
    beam_id, area_id = ids.take(), ids.take()
    pans, pan_ids = [], {}
    for side, x, kind in (("Left", -2.4, "Levi"), ("Right", 2.4, "Desni")):
        pan_id, left_id, right_id, centre_id = ids.take(), ids.take(), ids.take(), ids.take()
        pan_ids[side] = pan_id
        pans.append({"name": f"{p['name']}{side}Pan", "id": pan_id, "position": [x, -0.9, -0.05],
                     "components": [{"type": "ScalePan", "fields": {
                         "tasType": kind, "leftPos": ref(left_id), "rightPos": ref(right_id),
                         "tasCentar": ref(centre_id)}}],
                     "children": [art("Dish", [0.75, 0.65, 0.35, 1], [0, 0, 0], [2, 0.25]),
                                  art("Chain", [0.5, 0.5, 0.5, 1], [0, 0.5, 0.01], [0.06, 1]),
                                  {"name": "LeftPlace", "id": left_id, "position": [-0.5, 0.45, -0.2]},
                                  {"name": "RightPlace", "id": right_id, "position": [0.5, 0.45, -0.2]},
                                  {"name": "Centre", "id": centre_id, "position": [0, 0.4, 0]}]})
    beam = {"name": f"{p['name']}Beam", "id": beam_id, "position": [0, 1.4, -0.05],
            "children": [art("Bar", [0.6, 0.45, 0.25, 1], [0, 0, 0], [5.6, 0.2])] + pans}
    stand = art(f"{p['name']}Stand", [0.45, 0.35, 0.2, 1], [0, 0.2, 0], [0.25, 2.4])
    homes, weights = [], []
    for k, (mass, x) in enumerate(zip(masses, row(len(masses), 1.3))):
        home_id = ids.take()
        homes.append({"name": f"{p['name']}Home{k}", "id": home_id, "position": [x, -2.4, -0.2]})
        pips = [art(f"Pip{i}", [0.1, 0.1, 0.1, 1], [round((i % 3 - 1) * 0.22, 2), round(0.15 - (i // 3) * 0.22, 2),
                                                      -0.01], [0.12, 0.12]) for i in range(mass)]
        placed = art("Placed", [1, 1, 1, 0.5], [0, 0, 0.01], [0.85, 0.85], active=False)
        for o in [placed] + pips:  # drawn over the weight's own sprite
            o["components"][0]["fields"]["order"] = 111
        weights.append({"name": f"{p['name']}Weight{k}", "id": ids.take(), "position": [x, -2.4, -0.2],
                        "scale": [1.3, 1.3, 1],
                        "components": [sprite(tint(k, len(masses)), order=110), collider([0.7, 0.7]),
                                       {"type": "ScaleWeight", "fields": {"weight": mass,
                                                                          "startPosition": ref(home_id)}}],
                        "children": [placed] + pips})
    area = {"name": f"{p['name']}PlayArea", "id": area_id, "layer": IGNORE_RAYCAST,
            "components": [collider([11, 6.6])]}
    fields = {"borderCol": ref(area_id, "BoxCollider2D"), "leviTas": ref(pan_ids["Left"], "ScalePan"),
              "desniTas": ref(pan_ids["Right"], "ScalePan"),
              "allBlocks": [ref(w["id"], "ScaleWeight") for w in weights], "vagaPoluga": ref(beam_id),
              "vagaSensitivity": 2}
    return "BalanceScale", fields, [area, stand, beam] + homes + weights, [11, 6.6]


PATH_COLOURS = {"Green": [0.3, 0.9, 0.35, 1], "Blue": [0.3, 0.5, 1, 1], "Red": [0.95, 0.25, 0.25, 1]}


def build_path(p, ids):
    d = p["data"]
    fields_ = []
    for r in range(len(d["path"])):
        for c, x in enumerate(row(d["columns"], 1.2)):
            pictures = [art(colour, rgba, [0, 0, -0.01], [0.85, 0.85], active=False)
                        for colour, rgba in PATH_COLOURS.items()]
            fields_.append({"name": f"{p['name']}Field{r}{c}", "id": ids.take(),
                            "position": [x, round(-2.4 + 1.2 * r, 2), -0.1],
                            "components": [sprite([0.3, 0.3, 0.35, 1]), collider([1, 1]),
                                           {"type": "PathGridField", "fields": {"rowID": r, "fieldID": c}}],
                            "children": pictures})
    fields = {"allBlocks": [ref(f["id"], "PathGridField") for f in fields_], "finalList": d["path"]}
    return "PathMemoryGrid", fields, fields_, [d["columns"] * 1.2 + 0.6, len(d["path"]) * 1.2 + 0.6]


def path_clue(p, x):
    """The room's clue: the grid in small, the path's fields lit."""
    d = p["data"]
    marks = [art(f"Mark{r}{c}", [0.9, 0.85, 0.3, 1] if d["path"][r] == c else [0.35, 0.35, 0.4, 1],
                 [round((c - (d["columns"] - 1) / 2) * 0.3, 2), round(-0.6 + 0.3 * r, 2), -0.01], [0.22, 0.22])
             for r in range(len(d["path"])) for c in range(d["columns"])]
    return {"name": f"{p['name']}Clue", "position": [x, 4.4, 0], "children": marks}


def build_drawers(p, ids):
    d = p["data"]
    drawer_ids = [ids.take() for _ in d["opened"]]
    drawers = []
    for k, (opened, link) in enumerate(zip(d["opened"], d["links"])):
        open_id, closed_id = ids.take(), ids.take()
        drawers.append({"name": f"{p['name']}Drawer{k}", "id": drawer_ids[k],
                        "position": [0, round(2 - 1 * k, 2), -0.1],
                        "components": [collider([3, 0.8]), {"type": "LinkedDrawer", "fields": {
                            "openDrawer": ref(open_id), "closedDrawer": ref(closed_id), "opened": opened,
                            **({"otherDrawer": ref(drawer_ids[link], "LinkedDrawer")} if link is not None else {})}}],
                        "children": [art("Open", [0.75, 0.55, 0.35, 1], [0.4, 0, -0.02], [3.2, 0.85],
                                         object_id=open_id, active=opened),
                                     art("Closed", [0.55, 0.38, 0.22, 1], [0, 0, -0.02], [3, 0.85],
                                         object_id=closed_id, active=not opened),
                                     art("Knob", [0.9, 0.8, 0.3, 1], [0, 0, -0.03], [0.25, 0.2])]})
    fields = {"allDrawers": [ref(i, "LinkedDrawer") for i in drawer_ids]}
    return "LinkedDrawersMinigame", fields, drawers, [4, len(drawers) + 0.6]


def build_dice(p, ids):
    dice = []
    for k, (start, x) in enumerate(zip(p["data"]["start"], row(len(p["data"]["start"]), 1.5))):
        faces = []
        for v in range(1, 7):
            pips = [art(f"Pip{i}", [0.1, 0.1, 0.1, 1], [round((i % 3 - 1) * 0.28, 2), round(0.2 - (i // 3) * 0.4, 2),
                                                        -0.01], [0.16, 0.16]) for i in range(v)]
            faces.append({"name": f"Face{v}", "id": ids.take(), "active": v == start, "children": pips})
        dice.append({"name": f"{p['name']}Die{k}", "id": ids.take(), "position": [x, 0, -0.1],
                     "components": [sprite([0.95, 0.95, 0.9, 1]), collider([1, 1]),
                                    {"type": "TapDie", "fields": {"diceValue": start,
                                                                  "diceSprites": [ref(f["id"]) for f in faces]}}],
                     "scale": [1.1, 1.1], "children": faces})
    fields = {"allDices": [ref(d["id"], "TapDie") for d in dice]}
    return "DiceSumMinigame", fields, dice, [len(dice) * 1.5 + 0.6, 2]


DESIGNS = {"hamsa": build_hamsa, "lasers": build_lasers, "circles": build_circles, "wheel": build_wheel,
           "scale": build_scale, "path": build_path, "drawers": build_drawers, "dice": build_dice}

ID_BASE = 120000


def close_up(p, base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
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


# --- the rooms' scene scripts: room objects, and conditions outside the rooms' flow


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
        place_in_room(room, puzzles, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(puzzles)],
                      [trigger(p, k, len(puzzles)) for k, p in enumerate(puzzles)],
                      [task(p) for p in puzzles], room_collection)
    if placement.get("scene"):
        place_scene(room, SCENES[room], source)
