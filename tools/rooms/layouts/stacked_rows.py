"""Writes the puzzles of rooms H4 to J5 from the table PUZZLES below.

Each puzzle becomes a close-up in its room's ZoomZoneAssets package, a
trigger in InteractableAssets that opens it (on the row above the other
scripts' triggers) and a task of the room's "RoomSolved" collection, as in
tools/emit_room_puzzles.py, whose helpers this uses. Only these puzzles'
own objects and tasks are replaced, so the scripts run in any order, again
and again. Object ids of a room's close-ups start at 80000, 1000 apart. Art
is placeholder sprites. Run from the repository root.
"""

import math
import pathlib
import sys

from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, place_in_room, zone
from rooms.layouts.puzzle_row import PUZZLE_LAYER, PUZZLE_MASK, collider, grid, lamp_switch, puzzle, room_collection, task  # noqa: E402
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402

BASE = 80000
TRIGGER_ROW = 2.2  # above the row of tools/emit_room_puzzles.py
GREEN = [0.3, 0.9, 0.3, 1]
DARK = [0.15, 0.15, 0.18, 1]



def circle(radius, **fields):
    return {"type": "CircleCollider2D", "fields": {"radius": radius, **fields}}


def two_pictures(ids, playable, solved):
    normal_id, skip_id = ids.take(), ids.take()
    return normal_id, skip_id, [{"name": "Normal", "id": normal_id, "children": playable},
                                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]


def build_gramophone(p, ids):
    knob_id = ids.take()
    marks = {"Yellow": (0, [1, 0.9, 0.2, 1]), "Red": (55, [1, 0.25, 0.2, 1]), "Blue": (310, [0.25, 0.4, 1, 1])}
    lamps, ticks = {}, []
    for k, (colour, (angle, rgb)) in enumerate(marks.items()):
        x, y = round(1.9 * math.cos(math.radians(angle)), 3), round(1.9 * math.sin(math.radians(angle)), 3)
        ticks.append(art(f"{colour}Mark", rgb, [x, y, -0.1], [0.35, 0.35]))
        lamps[colour] = ids.take()
        ticks.append(art(f"{colour}Lamp", GREEN, [-2.2 + 2.2 * k, -2.3, -0.1], [0.5, 0.5],
                         object_id=lamps[colour], active=False))
    knob = {"name": "GramophoneKnob", "id": knob_id, "position": [0, 0, -0.1], "rotation": [0, 0, p["data"]["start"]],
            "scale": [2.4, 2.4],
            "components": [sprite([0.55, 0.35, 0.2, 1]), circle(0.5),
                           {"type": "Room_H4_GramophoneKnob", "fields": {
                               "zelena1": ref(lamps["Yellow"]), "zelena2": ref(lamps["Blue"]),
                               "zelena3": ref(lamps["Red"])}}],
            "children": [art("Pointer", [0.95, 0.95, 0.9, 1], [0.35, 0, -0.01], [0.35, 0.1])]}
    fields = {"dugme": ref(knob_id, "Room_H4_GramophoneKnob")}
    return "Room_H4_GramophoneMinigame", fields, [knob] + ticks, [5.4, 5.6]


def pipe_picture(v, turn, object_id, active):
    """Picture `v` of a pipe: a bar (straight) or two bars (elbow) turned by quarter turns."""
    bars = [art("Bar", [0.75, 0.75, 0.8, 1], [0, 0, -0.01], [0.9, 0.25])]
    if turn == "elbow":
        bars = [art("BarA", [0.75, 0.75, 0.8, 1], [0.22, 0, -0.01], [0.45, 0.25]),
                art("BarB", [0.75, 0.75, 0.8, 1], [0, 0.22, -0.01], [0.25, 0.45])]
    return {"name": f"Picture{v}", "id": object_id, "active": active, "position": [0, 0, -0.01],
            "rotation": [0, 0, -90 * v], "children": bars}


def build_pipes(p, ids):
    d = p["data"]
    pipes = []
    places = grid(len(d["start"]), 2, 1.3)
    for k, (start, finals) in enumerate(zip(d["start"], d["finals"])):
        pipe_id = ids.take()
        kind = "straight" if len(finals) == 2 else "elbow"
        pictures = [pipe_picture(v, kind, ids.take(), v == start) for v in range(4)]
        pipes.append({"name": f"Pipe{k}", "id": pipe_id, "position": [places[k][0], places[k][1], -0.1],
                      "components": [sprite(DARK), collider([1.2, 1.2]),
                                     {"type": "CycleTile", "fields": {
                                         "currentID": start, "finalID": finals[0], "finalIDs": finals,
                                         "piecesSprites": [ref(o["id"]) for o in pictures]}}],
                      "scale": [1.2, 1.2], "children": pictures})
    lights = [art(f"GreenLight{k}", GREEN, [-1 + k, 1.9, -0.1], [0.4, 0.4], object_id=ids.take(), active=False)
              for k in range(3)]
    solved = [art(f"Solved{k}", [0.5, 0.5, 0.55, 1], [at[0], at[1], -0.1], [1.2, 1.2]) for k, at in enumerate(places)]
    normal_id, skip_id, children = two_pictures(ids, pipes, solved)
    fields = {"allPieces": [ref(o["id"], "CycleTile") for o in pipes], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id), "singleSolution": True, "greenLights": [ref(o["id"]) for o in lights]}
    return "CycleTilesMinigame", fields, children + lights, [3.4, 4.6]


BUTTON_COLOURS = [[1, 0.9, 0.2, 1], [0.2, 0.35, 1, 1], [0.95, 0.95, 0.95, 1], [1, 0.2, 0.2, 1]]
# the field's pictures: blue, orange, purple, green, then the plain mixtures
FIELD_COLOURS = [[0.4, 0.6, 1, 1], [1, 0.55, 0.1, 1], [0.6, 0.2, 0.8, 1], [0.2, 0.8, 0.3, 1], [1, 0.6, 0.6, 1],
                 [1, 1, 0.6, 1]] + BUTTON_COLOURS
LAMP_COLOURS = {"blue": [0.4, 0.6, 1, 1], "purple": [0.6, 0.2, 0.8, 1], "orange": [1, 0.55, 0.1, 1],
                "green": [0.2, 0.8, 0.3, 1]}


def colour_piece(name, at, colours, shown, ids, scale):
    pictures = [art(f"Colour{k}", c, [0, 0, -0.01], [0.9, 0.9], object_id=ids.take(), active=k == shown)
                for k, c in enumerate(colours)]
    piece_id = ids.take()
    return piece_id, {"name": name, "id": piece_id, "position": [at[0], at[1], -0.1], "scale": scale,
                      "components": [sprite(DARK), collider([1, 1]),
                                     {"type": "Room_H5_ColourPiece", "fields": {
                                         "colors": [ref(o["id"]) for o in pictures], "counter": 0}}],
                      "children": pictures}


def build_mixer(p, ids):
    left_id, left = colour_piece("ButtonLeft", [-2, -1.2], BUTTON_COLOURS, 0, ids, [1.2, 1.2])
    right_id, right = colour_piece("ButtonRight", [2, -1.2], BUTTON_COLOURS, 0, ids, [1.2, 1.2])
    field_id, field = colour_piece("MixingField", [0, -1.2], FIELD_COLOURS, 6, ids, [1.6, 1.6])
    lamps, fields = [], {}
    for k, (name, rgb) in enumerate(LAMP_COLOURS.items()):
        lit, blink = ids.take(), ids.take()
        x = -2.1 + 1.4 * k
        lamps += [art(f"Lamp{name.capitalize()}", DARK, [x, 1.3, -0.1], [0.8, 0.8]),
                  art(f"Lit{name.capitalize()}", rgb, [x, 1.3, -0.12], [0.7, 0.7], object_id=lit, active=False),
                  art(f"Blink{name.capitalize()}", [1, 1, 1, 0.7], [x, 2.0, -0.12], [0.3, 0.3], object_id=blink,
                      active=k == 0)]
        number = {"blue": 1, "orange": 2, "purple": 3, "green": 4}[name]
        fields[f"bulb{number}{name}"] = ref(lit)
        fields[f"blinkingBulb{number}{name}"] = ref(blink)
    normal_id, skip_id, children = two_pictures(
        ids, [left, right, field] + lamps,
        [art(f"Solved{k}", rgb, [-2.1 + 1.4 * k, 1.3, -0.1], [0.7, 0.7]) for k, rgb in enumerate(LAMP_COLOURS.values())])
    fields.update({"ButtonLeft": ref(left_id, "Room_H5_ColourPiece"), "ButtonRight": ref(right_id, "Room_H5_ColourPiece"),
                   "PresekStanje": ref(field_id, "Room_H5_ColourPiece"), "normalObj": ref(normal_id),
                   "skipObj": ref(skip_id)})
    return "Room_H5_ColourMixerMinigame", fields, children, [6, 4.6]


WIRES = {1: ("red", [1, 0.2, 0.2, 1]), 2: ("green", [0.2, 0.8, 0.3, 1]), 3: ("blue", [0.25, 0.4, 1, 1])}


def build_fuses(p, ids):
    d = p["data"]
    terminals, wires, fields = [], [], {}
    rows = {}
    for side, x in (("left", -1.8), ("right", 1.8)):
        for k, colour in enumerate(d[side]):
            y = 1.2 - 1.2 * k
            rows.setdefault(colour, []).append(y)
            terminals.append({"name": f"Terminal{side.capitalize()}{k}", "id": ids.take(), "position": [x, y, -0.1],
                              "scale": [0.8, 0.8],
                              "components": [sprite(WIRES[colour][1]), collider([1, 1]),
                                             {"type": "Room_H5_FuseTerminal", "fields": {"ID": colour}}],
                              "children": [art("Highlight", [1, 1, 1, 0.6], [0, 0, -0.01], [1.3, 1.3],
                                               active=False)]})
    for colour, (name, rgb) in WIRES.items():
        loose, tight = ids.take(), ids.take()
        y_left, y_right = rows[colour]
        angle = math.degrees(math.atan2(y_right - y_left, 3.6))
        length = math.hypot(3.6, y_right - y_left)
        wires += [art(f"{name.capitalize()}WireLoose", rgb, [-1.2, y_left - 0.3, -0.05], [0.8, 0.08],
                      object_id=loose),
                  {"name": f"{name.capitalize()}WireConnected", "id": tight, "active": False,
                   "position": [0, round((y_left + y_right) / 2, 3), -0.05], "rotation": [0, 0, round(angle, 3)],
                   "scale": [round(length, 3), 0.1], "components": [sprite(rgb)]}]
        fields[f"{name}WireUnconect"] = ref(loose)
        fields[f"{name}WireConect"] = ref(tight)
    solved = [art(f"Solved{n.capitalize()}", rgb, [0, 1.2 - 1.2 * (c - 1), -0.05], [3.6, 0.1])
              for c, (n, rgb) in WIRES.items()]
    normal_id, skip_id, children = two_pictures(ids, terminals + wires, solved)
    fields.update({"allPieces": [ref(t["id"], "Room_H5_FuseTerminal") for t in terminals],
                   "normalObj": ref(normal_id), "skipObj": ref(skip_id)})
    return "Room_H5_FuseBoxMinigame", fields, children, [5, 4.2]


def build_jigsaw(p, ids):
    d = p["data"]
    places = grid(len(d["start"]), 3, 1.5)
    pieces = []
    for k, place in enumerate(d["start"]):
        x, y = places[place]
        frame = ids.take()
        pieces.append({"name": f"JigsawPiece{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.1],
                       "scale": [1.4, 1.4],
                       "components": [sprite(tint(k, len(places))), circle(0.5),
                                      {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": [k],
                                                                       "selectedState": ref(frame)}}],
                       "children": [art("Frame", [1, 1, 1, 0.5], [0, 0, 0.01], [1.15, 1.15], object_id=frame,
                                        active=False)]})
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5}
    return "SwapBoardMinigame", fields, pieces, [5, 3.4]


def build_woodbox(p, ids):
    places = grid(len(p["data"]["start"]), 2, 1.6)
    pieces = []
    for k, place in enumerate(p["data"]["start"]):
        x, y = places[place]
        look = ids.take()
        pieces.append({"name": f"BoxPiece{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.1],
                       "scale": [1.4, 1.4],
                       "components": [sprite([0.55, 0.38, 0.22, 1]), collider([1, 1]),
                                      {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": [k],
                                                                       "spriteRenderer": ref(look, "SpriteRenderer"),
                                                                       "ownOrderOffset": 1}}],
                       "children": [{"name": "Carving", "id": look, "position": [0, 0, -0.01], "scale": [0.5, 0.5],
                                     "components": [sprite(tint(k, len(places)))]}]})
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5,
              "holdBlock": "press"}
    return "SwapBoardMinigame", fields, pieces, [4, 4]


def build_therapy(p, ids):
    d = p["data"]
    knob_id, pivot_id, needle_id, left_id, right_id, switch_id, sw_left, sw_right = (ids.take() for _ in range(8))
    ticks = [art(f"TherapyTick{a}", [0.8, 0.8, 0.8, 1],
                 [round(1.15 * math.cos(math.radians(a)), 3), round(-1.6 + 1.15 * math.sin(math.radians(a)), 3), -0.2],
                 [0.1, 0.1]) for a in range(0, 360, 15)]
    knob = {"name": "TherapyKnob", "id": knob_id, "position": [0, -1.6, -0.1], "scale": [1.6, 1.6],
            "components": [circle(0.5), {"type": "Room_I2_TherapyKnob", "fields": {
                "prekidacGore": ref(switch_id, "Room_I2_TherapySwitch"), "PrekidacDolePivot": ref(pivot_id),
                "KazaljkaUSrediniPivot": ref(needle_id), "SimboliLevo": ref(left_id), "SimboliDesno": ref(right_id),
                "minKazaljkaAngle": d["low"], "maxKazaljkaAngle": d["high"]}}],
            "children": [{"name": "KnobPivot", "id": pivot_id, "children": [
                art("KnobFace", [0.35, 0.35, 0.4, 1], [0, 0, 0], [1, 1]),
                art("KnobMark", [0.95, 0.95, 0.9, 1], [0.35, 0, -0.01], [0.3, 0.08])]}]}
    needle = {"name": "TherapyNeedle", "id": needle_id, "position": [0, 0.2, -0.1],
              "children": [art("NeedleBar", [0.9, 0.2, 0.2, 1], [0, 0.6, -0.01], [0.06, 1.2])]}

    def wheel(name, object_id, x, low, high):
        mid = math.radians((low + high) / 2)
        return [{"name": name, "id": object_id, "position": [x, 1.0, -0.1], "children": [
                    art(f"{name}Face", [0.5, 0.5, 0.6, 1], [0, 0, 0], [1.4, 1.4]),
                    art(f"{name}Symbol", [1, 0.85, 0.2, 1], [0.5, 0, -0.01], [0.3, 0.3])]},
                art(f"{name}Window", GREEN, [round(x + 0.9 * math.cos(mid), 3), round(1.0 + 0.9 * math.sin(mid), 3), -0.12],
                    [0.2, 0.2])]
    switch = {"name": "TherapySwitch", "id": switch_id, "position": [0, 2.0, -0.1], "scale": [1, 0.6],
              "components": [sprite([0.3, 0.3, 0.35, 1]), collider([1, 1]),
                             {"type": "Room_I2_TherapySwitch", "fields": {"kazaljkaLevo": ref(sw_left),
                                                                          "kazaljkaDesno": ref(sw_right)}}],
              "children": [art("PointsLeft", [0.9, 0.9, 0.9, 1], [-0.25, 0, -0.01], [0.4, 0.5], object_id=sw_left),
                           art("PointsRight", [0.9, 0.9, 0.9, 1], [0.25, 0, -0.01], [0.4, 0.5], object_id=sw_right,
                               active=False)]}
    children = [knob, needle, switch] + wheel("LeftWheel", left_id, -2.2, 250, 258) + \
        wheel("RightWheel", right_id, 2.2, 320, 335) + ticks
    return "Room_I2_TherapyDeviceMinigame", {"donjiPrekidac": ref(knob_id, "Room_I2_TherapyKnob")}, children, [6.4, 6]


def build_tower(p, ids):
    pegs, ring_count = [], sum(len(r) for r in p["data"]["pegs"])
    for k, ring_ids in enumerate(p["data"]["pegs"]):
        rings = []
        for place, ring in enumerate(ring_ids):
            width = round(1.9 - 0.2 * ring, 2)
            rings.append({"name": f"Ring{ring}", "id": ids.take(), "position": [0, round(0.65 * place, 2), -0.01],
                          "components": [{"type": "Room_I5_TowerRing", "fields": {"id": ring}}],
                          "children": [art("Look", tint(ring, ring_count + 1), [0, 0, 0], [width, 0.5])]})
        pegs.append({"name": f"Peg{k}", "id": ids.take(), "position": [round((k - 1) * 3.2, 2), -2, -0.1],
                     "components": [sprite([0.45, 0.3, 0.2, 1]), collider([1.8, 4.8], offset=[0, 2]),
                                    {"type": "Room_I5_TowerPeg", "fields": {
                                        "index": k, "currentRings": [ref(r["id"], "Room_I5_TowerRing") for r in rings]}}],
                     "scale": [1, 1], "children": rings})
    holder = {"name": "RingHolder", "id": ids.take(), "position": [0, -2, -0.1]}
    solved = [art(f"Solved{r}", tint(r, ring_count + 1), [0, round(-2 + 0.65 * (r - 1), 2), -0.1],
                  [round(1.9 - 0.2 * r, 2), 0.5]) for r in range(1, ring_count + 1)]
    normal_id, skip_id, children = two_pictures(ids, pegs + [holder], solved)
    fields = {"allPieces": [ref(o["id"], "Room_I5_TowerPeg") for o in pegs], "tempRingHolder": ref(holder["id"]),
              "NormalObj": ref(normal_id), "SkipObj": ref(skip_id)}
    return "Room_I5_RingTowerMinigame", fields, children, [9.6, 6]


def digit(name, x, value, ids):
    pictures = [art(f"Digit{v}", tint(v, 10), [0, 0, -0.01], [0.8, 1.2], object_id=ids.take(), active=v == value)
                for v in range(10)]
    digit_id = ids.take()
    return digit_id, {"name": name, "id": digit_id, "position": [x, 1.2, -0.1],
                      "components": [{"type": "Room_I5_RemoteDigit",
                                      "fields": {"displayPieces": [ref(o["id"]) for o in pictures]}}],
                      "children": pictures}


def build_remote(p, ids):
    d = p["data"]
    tens_id, tens = digit("Tens", -0.5, d["start"] // 10, ids)
    units_id, units = digit("Units", 0.5, d["start"] % 10, ids)
    buttons, fields = [], {}
    for field, name, x in (("increaseNum", "Up", -1.4), ("decreaseNum", "Down", 0), ("confirmNum", "Confirm", 1.4)):
        button_id, pressed = ids.take(), ids.take()
        buttons.append({"name": f"{name}Button", "id": button_id, "position": [x, -1, -0.1], "scale": [1, 1],
                        "components": [sprite([0.6, 0.6, 0.65, 1]), collider([1, 1]),
                                       {"type": "Room_I5_RemoteButton", "fields": {"correct": ref(pressed)}}],
                        "children": [art("Pressed", [0.3, 0.3, 0.35, 1], [0, 0, -0.01], [0.9, 0.9],
                                         object_id=pressed, active=False)]})
        fields[field] = ref(button_id)
    fields.update({"wantedNum": d["wanted"], "currentNum": d["start"], "minNum": d["low"], "maxNum": d["high"],
                   "displayPieces": [ref(tens_id, "Room_I5_RemoteDigit"), ref(units_id, "Room_I5_RemoteDigit")]})
    return "Room_I5_RemoteMinigame", fields, [tens, units] + buttons, [4.4, 4]


def build_dials(p, ids):
    d = p["data"]
    dials = []
    for k, (start, final) in enumerate(zip(d["start"], d["finals"])):
        x = (k - (len(d["start"]) - 1) / 2) * 2.2
        dials.append({"name": f"SafeDial{k}", "id": ids.take(), "position": [x, 0, -0.1],
                      "rotation": [0, 0, -45 * start], "scale": [1.8, 1.8],
                      "components": [sprite(tint(k, 3)), circle(0.5),
                                     {"type": "TurningDial", "fields": {"currentID": start, "finalID": final,
                                                                        "states": 8, "stepDegrees": -45}}],
                      "children": [art("Pointer", [0.1, 0.1, 0.1, 1], [0, 0.35, -0.01], [0.08, 0.3])]})
    # the marks of the solution around each dial
    marks = [art(f"Mark{k}", GREEN, [round(dl["position"][0] + 1.3 * math.cos(math.radians(90 - 45 * f)), 3),
                                      round(1.3 * math.sin(math.radians(90 - 45 * f)), 3), -0.1], [0.2, 0.2])
             for k, (dl, f) in enumerate(zip(dials, d["finals"]))]
    fields = {"easeType": 21, "allPieces": [ref(o["id"], "TurningDial") for o in dials]}
    return "TurningDialsMinigame", fields, dials + marks, [7, 3.6]


DISC_RADIUS = 0.7


def build_discs(p, ids):
    starts = p["data"]["start"]
    n = len(starts)
    discs, points = [], []
    for k, start in enumerate(starts):
        x = round((k - (n - 1) / 2) * 2 * DISC_RADIUS, 3)
        icons = []
        for face in range(6):
            # only the faces meeting a neighbour at home share an icon: face 0 of
            # disc k and face 3 of disc k + 1
            icon = 100 + k if face == 0 else 100 + k - 1 if face == 3 and k > 0 else 1000 + 10 * k + face
            a = math.radians(60 * face)
            icons.append({"name": f"Icon{face}", "layer": PUZZLE_LAYER,
                          "position": [round(DISC_RADIUS * math.cos(a), 3), round(DISC_RADIUS * math.sin(a), 3), -0.01],
                          "components": [circle(0.1), {"type": "Room_J5_DiscTrigger", "fields": {"iconID": icon}}],
                          "children": [art("Look", tint(icon % 7, 7), [0, 0, 0], [0.22, 0.22])]})
        discs.append({"name": f"Disc{k}", "id": ids.take(), "position": [x, 0.4, -0.1], "rotation": [0, 0, -60 * start],
                      "components": [circle(0.45), {"type": "TurningDial", "fields": {
                          "currentID": start, "finalID": 0, "states": 6, "stepDegrees": -60}}],
                      "children": [art("Face", tint(k, n, 0.5), [0, 0, 0.01], [1.3, 1.3])] + icons})
        if k + 1 < n:
            points.append([round(x + DISC_RADIUS, 3), 0.4, 0])
    lamps = [art(f"Lamp{k}", GREEN, [round(-3.3 + 0.6 * k, 2), -1.2, -0.1], [0.35, 0.35], object_id=ids.take(),
                 active=False) for k in range(12)]
    fields = {"easeType": 21, "allPieces": [ref(o["id"], "TurningDial") for o in discs], "triggerPoints": points,
              "feedbacks": [ref(o["id"]) for o in lamps], "puzzleLayerMask": PUZZLE_MASK}
    return "Room_J5_DiscMinigame", fields, discs + lamps, [10.4, 3.6]


def build_pyramid(p, ids):
    d = p["data"]
    pieces, rails = [], []
    for k, (start, final) in enumerate(zip(d["start"], d["finals"])):
        x = (k - 1) * 2
        positions = [[x, -1.2 + 1.2 * v, -0.1] for v in range(3)]
        rails += [art(f"Step{k}{v}", [0.3, 0.3, 0.35, 1], [at[0], at[1], -0.05], [1.3, 0.9]) for v, at in
                  enumerate(positions)]
        rails.append(art(f"Goal{k}", GREEN, [x + 0.8, positions[final][1], -0.05], [0.15, 0.6]))
        pieces.append({"name": f"PyramidPiece{k}", "id": ids.take(), "position": positions[start], "scale": [1.1, 0.8],
                       "components": [sprite(tint(k, 3)), collider([1, 1]),
                                      {"type": "SteppingPiece", "fields": {"currentID": start, "finalID": final,
                                                                           "customPositions": positions}}]})
    fields = {"allPieces": [ref(o["id"], "SteppingPiece") for o in pieces]}
    return "SteppingPiecesMinigame", fields, rails + pieces, [6, 4.2]


def build_tubes(p, ids):
    recipe = p["data"]["recipe"]
    puzzle_id = ids.next  # the base id, given to the puzzle object by close_up
    vessel_id = ids.take()
    tubes = [{"name": f"TestTube{k}", "id": ids.take(), "position": [round((k - (len(recipe) - 1) / 2) * 2, 2), 1, -0.1],
              "components": [collider([0.6, 1.6]), {"type": "Room_J2_TestTube", "fields": {"ID": k}}],
              "children": [{"name": "Glass", "scale": [0.5, 1.5], "components": [sprite(tint(k, len(recipe)), order=45)]}]}
             for k in range(len(recipe))]
    vessel = art("Mixer", [0.7, 0.75, 0.8, 1], [0, -1.6, -0.05], [1.8, 1.2], object_id=vessel_id)
    # the recipe on a card: a mark per portion
    card = [art(f"Portion{k}{n}", tint(k, len(recipe)), [round(3.6 + 0.4 * n, 2), round(1.2 - 0.6 * k, 2), -0.1],
                [0.3, 0.3]) for k, portions in enumerate(recipe) for n in range(portions)]
    fields = {"easeType": 21, "sveEpruvete": [ref(t["id"], "Room_J2_TestTube") for t in tubes],
              "emptyPos": ref(vessel_id), "currentMix": [0] * len(recipe), "finalMix": recipe, "epruvetaDragged": True}
    # the scene's answer to a spoiled mix: the counts are cleared
    answers = {"name": "MixAnswers", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": "ClearClick", "reactionType": "Event", "multiEvent": {"calls": [
            {"target": ref(puzzle_id), "component": "Room_J2_TestTubesMinigame", "method": "Restart"}]}}]}}]}
    return "Room_J2_TestTubesMinigame", fields, [vessel] + tubes + card + [answers], [7.2, 4.6]


RADIO_LEFT = -0.5  # the slider runs from 0.68 left of the radio to 5.895 right


def build_radio(p, ids):
    d = p["data"]
    stations = [[round(RADIO_LEFT + 1.2 * k, 2), -1, -0.1] for k in range(d["stations"])]
    needle_stands = [[x, 1.4, 0] for x, _, _ in stations]
    needle_stands += [[RADIO_LEFT, 2, 0]] * (10 - len(needle_stands))  # entry 9 is the needle's rest
    marks = [art(f"Station{k}", [0.8, 0.8, 0.8, 1], [x, -1.7, -0.05], [0.15, 0.4]) for k, (x, _, _) in enumerate(stations)]
    lamps = [art(f"StationLamp{k}", GREEN, [x, 0.3, -0.1], [0.35, 0.35], object_id=ids.take(), active=False)
             for k, (x, _, _) in enumerate(stations)]
    wrong_id, slider_id, needle_id = ids.take(), ids.take(), ids.take()
    wrong = art("ErrorLamp", [1, 0.2, 0.2, 1], [RADIO_LEFT - 0.2, 2, -0.1], [0.4, 0.4], object_id=wrong_id, active=False)
    slider = {"name": "RadioSlider", "id": slider_id, "position": stations[0], "scale": [0.5, 0.8],
              "components": [sprite([0.9, 0.75, 0.3, 1]), collider([1, 1]), {"type": "Room_J3_RadioSwitch"}]}
    needle = art("RadioNeedle", [0.95, 0.3, 0.2, 1], [RADIO_LEFT, 2, -0.1], [0.08, 0.9], object_id=needle_id)
    scale = art("Scale", [0.25, 0.25, 0.3, 1], [2.5, 1.4, -0.02], [7, 0.1])
    fields = {"easeType": 21, "dragObj": ref(slider_id), "missingButtonPivot": ref(needle_id), "allPoints": stations,
              "finalAllPoints": needle_stands, "memortPattern": [{"memoryPatternArray": s} for s in d["patterns"]],
              "correctState": [ref(o["id"]) for o in lamps], "wrongState": ref(wrong_id), "startOnEnable": True}
    return "Room_J3_RadioMinigame", fields, [scale, needle, wrong, slider] + marks + lamps, [7.4, 4.6]


WATER = [0.3, 0.55, 1, 0.9]
# the moves' reactions and where their pour is drawn: over the tap, the 5- or the 7-litre bottle
POURS = {"cetirislavina": "tap", "petslavina": "tap", "cetiripetprazna": "pet", "cetiripetpuna": "pet",
         "cetirisedamtri": "sedam", "cetirisedamprazna": "sedam", "trisedamcetiri": "sedam",
         "trisedamprazna": "sedam", "cetiripetsedamprazna": "sedam", "petsedamprazna": "sedam"}


def bottle(name, kind, at, capacity, ids, extra=()):
    """A Room_I3_Boca of `kind` at `at`; a bottle has one fill picture per litre, from the bottom."""
    height = round(0.5 + 0.3 * capacity, 2)
    fills = [art(f"Fill{k + 1}", WATER, [0, round(-height / 2 + height * (k + 1) / capacity / 2, 3), -0.01],
                 [0.8, round(height * (k + 1) / capacity, 3)], object_id=ids.take(), active=False)
             for k in range(capacity)]
    object_id = ids.take()
    look = [art("Glass", [0.8, 0.85, 0.9, 0.5], [0, 0, 0.01], [1, height])] if capacity else []
    return {"name": name, "id": object_id, "position": [at[0], at[1], -0.1],
            "components": [collider([1, height]),
                           {"type": "Room_I3_Boca", "fields": {"tip": kind, "tecnost": [ref(o["id"]) for o in fills]}}],
            "children": look + fills + list(extra)}


def build_bottles(p, ids):
    four = bottle("FourLitreBottle", "cetiri", [-2.6, -1], 4, ids)
    five = bottle("FiveLitreBottle", "pet", [-0.6, -1], 5, ids)
    seven = bottle("SevenLitreBottle", "sedam", [1.6, -1], 7, ids)
    tap = bottle("Tap", "Slavina", [-3.6, 1.8], 0, ids,
                 [art("Spout", [0.7, 0.7, 0.75, 1], [0, 0, 0], [1, 0.6])])
    pressed = ids.take()
    reset = bottle("ResetButton", "Reset", [3.6, 1.8], 0, ids,
                   [art("Button", [0.8, 0.25, 0.2, 1], [0, 0, 0], [0.9, 0.9]),
                    art("Pressed", [0.45, 0.12, 0.1, 1], [0, 0, -0.01], [0.8, 0.8], object_id=pressed, active=False)])
    targets = {"tap": tap, "pet": five, "sedam": seven}
    pours, answers = [], []
    for reaction, where in POURS.items():
        x, y = targets[where]["position"][:2]
        pour_id = ids.take()
        pours.append(art(f"Pour{reaction}", WATER, [x, round(y + 1.6, 2), -0.2], [0.15, 1.2], object_id=pour_id,
                         active=False))
        answers.append(lamp_switch(reaction, pour_id, True))
    answer = {"name": "PourAnswers", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": answers}}]}
    parts = [four, five, seven, tap, reset]
    fields = {"sveBoce": [ref(o["id"], "Room_I3_Boca") for o in parts], "finalnaBoca": ref(seven["id"], "Room_I3_Boca"),
              "spineAnimations": [ref(o["id"]) for o in pours], "resetPress": ref(pressed)}
    return "Room_I3_BoceMinigame", fields, parts + pours + [answer], [9, 6]


def build_sortbox(p, ids):
    finals = p["data"]["finals"]
    n = len(finals)
    places, pieces = [], []
    for k in range(n):
        x = round((k - (n - 1) / 2) * 1.5, 2)
        places.append({"name": f"Place{k}", "id": ids.take(), "position": [x, -0.2, -0.05],
                       "children": [art("Mark", tint(k, n, 0.6), [0, -0.9, 0], [1.1, 0.25])]})
    for k, final in enumerate(finals):
        x = places[k]["position"][0]
        pieces.append({"name": f"BoxPiece{k}", "id": ids.take(), "position": [x, -0.2, -0.1],
                       "components": [sprite(tint(final, n), order=4), collider([1, 1]),
                                      {"type": "Room_I3_BoxPiece", "fields": {"currentID": k, "finalID": final}}],
                       "scale": [1, 1]})
    fields = {"allObjects": [ref(o["id"], "Room_I3_BoxPiece") for o in pieces],
              "pozicije": [ref(o["id"]) for o in places]}
    return "Room_I3_BoxMinigame", fields, places + pieces, [n * 1.5 + 0.6, 3]


def build_aquarium(p, ids):
    bar_id, fish_id, hook_id = ids.take(), ids.take(), ids.take()
    bar_path, fish_path, hook_path = [[-2.6, -1.8, -0.2], [-2.6, 1.8, -0.2]], [[0, -0.8, -0.2], [2, 1.2, -0.2]], \
        [[1, 2.4, -0.15], [1, 1.5, -0.15]]
    scale = art("BarScale", [0.25, 0.3, 0.35, 1], [-2.6, 0, -0.1], [0.5, 4.2])
    water = art("Water", [0.2, 0.45, 0.75, 0.6], [1, 0, -0.05], [4.2, 4.2])
    bar = art("CatchBar", GREEN, bar_path[0], [0.8, 1], object_id=bar_id)
    fish = art("Fish", [1, 0.55, 0.15, 1], fish_path[0], [0.8, 0.4], object_id=fish_id)
    hook = art("Hook", [0.85, 0.85, 0.9, 1], hook_path[0], [0.1, 0.5], object_id=hook_id)
    button = {"name": "ReelButton", "position": [-2.6, -2.5, -0.1], "scale": [1.2, 0.6],
              "components": [sprite([0.8, 0.25, 0.2, 1]), collider([1, 1]), {"type": "Room_J4_AquariumClickPiece"}]}
    fields = {"mainObj": ref(bar_id), "fishObj": ref(fish_id), "hookObj": ref(hook_id),
              "startPosMain": bar_path[0], "endPosMain": bar_path[1], "fishStartPos": fish_path[0],
              "fishEndPos": fish_path[1], "hookStartPos": hook_path[0], "hookEndPos": hook_path[1],
              "speed": p["data"]["speed"]}
    return "Room_J4_AquariumController", fields, [scale, water, bar, fish, hook, button], [7, 6]


def build_coins(p, ids):
    d = p["data"]
    rests = [[round((k - (d["coins"] - 1) / 2) * 1.4, 2), -1.6, -0.1] for k in range(d["coins"])]
    spots = [[round((k - 1.5) * 1.4, 2), 1, -0.1] for k in range(4)]
    tray = art("Tray", [0.5, 0.35, 0.2, 1], [0, 1, -0.05], [6, 1.4])
    marks = [art(f"Spot{k}", [0.95, 0.85, 0.3, 1] if k in d["wanted"] else [0.3, 0.22, 0.12, 1],
                 [at[0], at[1], -0.07], [0.9, 0.9]) for k, at in enumerate(spots)]
    coins = [{"name": f"Coin{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": at, "scale": [0.8, 0.8],
              "components": [circle(0.5), {"type": "NearestPointTile"}],
              "children": [art("Face", [0.95, 0.8, 0.25, 1], [0, 0, -0.01], [1, 1])]} for k, at in enumerate(rests)]
    fields = {"easeType": 21, "allPieces": [ref(o["id"], "NearestPointTile") for o in coins],
              "puzzleLayerMask": PUZZLE_MASK, "allPoints": rests + spots,
              "finalPositions": [spots[k] for k in d["wanted"]]}
    return "Room_J4_CoinMinigame", fields, [tray] + marks + coins, [7, 5]


LASER_NODES = [(-2, 1.5), (0, 1.5), (2, 1.5), (-2, 0), (2, 0), (-2, -1.5), (0, -1.5), (2, -1.5)]


def laser_solvable(blue, red, lines, nodes):
    """Whether moves along the lines bring blue onto 0, 2, 4 and red onto 3, 5, 7."""
    joined = {n: [b for a, b in lines if a == n] + [a for a, b in lines if b == n] for n in range(nodes)}
    start = tuple(1 if n in blue else 2 if n in red else 0 for n in range(nodes))
    seen, todo = {start}, [start]
    while todo:
        board = todo.pop()
        if all(c == 0 or n in ((0, 2, 4) if c == 1 else (3, 5, 7)) for n, c in enumerate(board)):
            return True
        for a, c in enumerate(board):
            for b in joined[a] if c else []:
                if board[b] == 0:
                    nxt = list(board)
                    nxt[a], nxt[b] = 0, c
                    if tuple(nxt) not in seen:
                        seen.add(tuple(nxt))
                        todo.append(tuple(nxt))
    return False


def build_lasers(p, ids):
    d = p["data"]
    assert laser_solvable(d["blue"], d["red"], d["lines"], len(LASER_NODES)), "the laser pieces cannot be solved"
    nodes = [{"name": f"LaserNode{k}", "position": [x, y, -0.05], "scale": [0.9, 0.9],
              "components": [sprite([0.3, 0.3, 0.35, 1]), circle(0.5)],
              "children": [art("Goal", [0.3, 0.5, 1, 1] if k in (0, 2, 4) else [1, 0.3, 0.3, 1] if k in (3, 5, 7)
                               else [0.5, 0.5, 0.5, 1], [0, 0, -0.01], [0.3, 0.3])]}
             for k, (x, y) in enumerate(LASER_NODES)]
    lines = []
    for a, b in d["lines"]:
        (xa, ya), (xb, yb) = LASER_NODES[a], LASER_NODES[b]
        lines.append({"name": f"Line{a}{b}", "position": [(xa + xb) / 2, (ya + yb) / 2, -0.02],
                      "rotation": [0, 0, round(math.degrees(math.atan2(yb - ya, xb - xa)), 3)],
                      "scale": [round(math.hypot(xb - xa, yb - ya), 3), 0.08],
                      "components": [sprite([0.6, 0.6, 0.65, 1])]})
    pieces = []
    for colour, at in (("Blue", d["blue"]), ("Red", d["red"])):
        for n in at:
            x, y = LASER_NODES[n]
            pieces.append({"name": f"{colour}Piece{n}", "id": ids.take(), "position": [x, y, -0.2], "scale": [0.7, 0.7],
                           "components": [sprite([0.25, 0.4, 1, 1] if colour == "Blue" else [1, 0.25, 0.2, 1], order=3),
                                          circle(0.5), {"type": "Room_J4_LaserPiece",
                                                        "fields": {"blue": colour == "Blue", "currentPosID": n}}]})
    positions = []
    for k, (x, y) in enumerate(LASER_NODES):
        near = [b for a, b in d["lines"] if a == k] + [a for a, b in d["lines"] if b == k]
        positions.append({"laserPos": [x, y, 0], "connectedPositions": [[*LASER_NODES[n], 0] for n in near]})
    fields = {"easeType": 21, "allPositions": positions, "allPieces": [ref(o["id"], "Room_J4_LaserPiece") for o in pieces]}
    return "Room_J4_LaserController", fields, lines + nodes + pieces, [6, 4.6]


BEAMS = {"Red": [1, 0.2, 0.2, 1], "Yellow": [1, 0.9, 0.2, 1], "Green": [0.2, 0.9, 0.3, 1]}
TARGET_COLOURS = [BEAMS["Red"], BEAMS["Green"], BEAMS["Yellow"]]  # by colorID


def build_piano(p, ids):
    d = p["data"]
    pieces = []
    for k, ((x, y), start) in enumerate(d["mirrors"]):
        # a one-sided mirror "/" at quarter turn 0, its face to the upper left
        pieces.append({"name": f"Mirror{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.1],
                       "rotation": [0, 0, -90 * start], "scale": [0.9, 0.9],
                       "components": [sprite([0.3, 0.3, 0.35, 1]), circle(0.45),
                                      {"type": "Room_J4_PianoRotatePiece", "fields": {"rotateID": start}}],
                       "children": [{"name": "Glass", "position": [0, 0, -0.01], "rotation": [0, 0, 45],
                                     "scale": [1.1, 0.12], "components": [sprite([0.85, 0.9, 1, 1])]},
                                    art("Face", [0.85, 0.9, 1, 1], [-0.22, 0.22, -0.01], [0.15, 0.15])]})
    for k, ((x, y), colour) in enumerate(d["targets"]):
        mask = ids.take()
        pieces.append({"name": f"Target{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.1],
                       "scale": [0.8, 0.8],
                       "components": [sprite(TARGET_COLOURS[colour]), circle(0.45),
                                      {"type": "Room_J4_PianoRotatePiece", "fields": {
                                          "colorID": colour, "mainPiece": True, "lightMask": ref(mask)}}],
                       "children": [art("Unlit", [0, 0, 0, 0.6], [0, 0, -0.01], [1, 1], object_id=mask)]})
    beams = {name: {"name": f"{name}Beam", "id": ids.take(), "position": [0, 0, -0.15],
                    "components": [{"type": "LineRenderer", "fields": {"width": 0.08, "color": rgb, "order": 20}}]}
             for name, rgb in BEAMS.items()}
    source = art("LightSource", [1, 1, 1, 1], [0, 0, -0.1], [0.4, 0.4])
    targets = pieces[len(d["mirrors"]):]
    fields = {"easeType": 21, "redLineRenderer": ref(beams["Red"]["id"], "LineRenderer"),
              "yellowLineRenderer": ref(beams["Yellow"]["id"], "LineRenderer"),
              "greenLineRenderer": ref(beams["Green"]["id"], "LineRenderer"), "startLinePos": [0, 0, 0],
              "allMirrors": [ref(o["id"], "Room_J4_PianoRotatePiece") for o in pieces],
              "finalMirrors": [ref(o["id"], "Room_J4_PianoRotatePiece") for o in targets],
              "puzzleLayerMask": PUZZLE_MASK, "showOnStart": True}
    return "Room_J4_PianoController", fields, [source] + pieces + list(beams.values()), [8, 4.6]


DESIGNS = {"aquarium": build_aquarium, "coins": build_coins, "lasers": build_lasers, "piano": build_piano,
           "bottles": build_bottles, "sortbox": build_sortbox, "gramophone": build_gramophone, "pipes": build_pipes, "mixer": build_mixer, "fuses": build_fuses,
           "jigsaw": build_jigsaw, "tower": build_tower, "remote": build_remote, "dials": build_dials,
           "discs": build_discs, "pyramid": build_pyramid, "tubes": build_tubes,
           "radio": build_radio, "woodbox": build_woodbox, "therapy": build_therapy}


def close_up(p, base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
    z = zone(p["name"], [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}},
                         {"type": controller, "fields": fields}], children, body)
    z["children"][0]["children"][1]["id"] = base  # the puzzle object, for calls from its own data
    return z


ROW_LENGTH = 3  # triggers a row; a room with more puts the rest on rows below
ROW_STEP = 2.2


def trigger(p, k, count):
    row, column = divmod(k, ROW_LENGTH)
    objects = puzzle_trigger(p, column, min(ROW_LENGTH, count - row * ROW_LENGTH))
    for o in objects:
        o["position"][1] = round(o["position"][1] + TRIGGER_ROW - ROW_STEP * row, 2)
    return objects


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    place_in_room(room, puzzles, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(puzzles)],
                  [trigger(p, k, len(puzzles)) for k, p in enumerate(puzzles)],
                  [task(p) for p in puzzles], room_collection)
