"""Writes the puzzles of the rooms from the table PUZZLES below.

Each puzzle becomes one close-up in its room's ZoomZoneAssets package (a
zone object "<Puzzle>Zone" whose inactive child "<Puzzle>CloseUp" holds the
puzzle), a trigger in InteractableAssets that opens it (with a mark shown
once it is solved), and a task that the puzzle's finish completes. The task
joins the room's collection whose reaction is "RoomSolved" (the one of its
code locks, when it has any), so the room finishes once its locks and its
puzzles are all done. A clue device gets a close-up and a trigger but no
task: it never finishes. Art is placeholder sprites.

Only the puzzle's own objects and tasks are replaced, as in
tools/emit_room_locks.py, so both scripts may run in either order, again and
again. Object ids of a room's puzzle close-ups start at 50000, 1000 apart.
Run from the repository root; every room here must be in
tools/generate_room_content.py's AUTHORED_PACKAGES.
"""

import math
import pathlib
import sys

from rooms.objects import Ids, art, ref, spaced, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, place_in_room, zone
from rooms.placement import trigger as lock_trigger

PUZZLE_LAYER = 10  # "PuzzleLayer" in content/config/app.json; by number, so packages load without the name
PUZZLE_MASK = 1 << PUZZLE_LAYER
CLEAR = [0, 0, 0, 0]


def puzzle(room, name, trigger, kind, **data):
    return dict(room=room, name=name, trigger=trigger, kind=kind, data=data)




# --- designs: each returns the controller type, its fields, the puzzle's children and its body size


def collider(size, **fields):
    return {"type": "BoxCollider2D", "fields": {"size": size, **fields}}


def build_tiles(p, ids):
    d = p["data"]
    tiles = []
    for k, start in enumerate(d["start"]):
        tile_id = ids.take()
        pictures = [art(f"Picture{v}", tint(v, d["pictures"]), [0, 0, -0.01], [0.9, 0.9],
                        object_id=ids.take(), active=v == start) for v in range(d["pictures"])]
        tiles.append({"name": f"{p['name']}Tile{k}", "id": tile_id,
                      "position": [round((k - (len(d["start"]) - 1) / 2) * 1.3, 2), 0, -0.1],
                      "components": [collider([1.2, 1.2]),
                                     {"type": "CycleTile", "fields": {
                                         "currentID": start, "finalID": d["first"][k], "secondFinalID": d["second"][k],
                                         "piecesSprites": [ref(o["id"]) for o in pictures]}}],
                      "children": pictures})
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(v, d["pictures"]), [round((k - (len(d["first"]) - 1) / 2) * 1.3, 2), 0, -0.1],
                  [0.9, 0.9]) for k, v in enumerate(d["first"])]
    children = [{"name": "Normal", "id": normal_id, "children": tiles},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"allPieces": [ref(t["id"], "CycleTile") for t in tiles], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id)}
    return "CycleTilesMinigame", fields, children, [len(tiles) * 1.3 + 0.6, 2]


def grid(count, columns, spacing, top=0.0):
    """Positions of `count` cells, row by row, centred on x."""
    rows = (count + columns - 1) // columns
    return [[round((k % columns - (columns - 1) / 2) * spacing, 2),
             round(top - (k // columns - (rows - 1) / 2) * spacing, 2)]
            for k in range(count)]


def build_swap(p, ids):
    d = p["data"]
    places = grid(len(d["start"]), 2, 1.6)
    pieces = []
    for k, place in enumerate(d["start"]):
        x, y = places[place]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": [x, y, -0.1],
                       "scale": [1.4, 1.4],
                       "components": [sprite(tint(min(d["finals"][k]), len(places))), collider([1, 1]),
                                      {"type": "SwapPiece", "fields": {"currentID": place,
                                                                       "finalIDs": d["finals"][k]}}],
                       "children": [art("Mark", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5}
    return "SwapBoardMinigame", fields, pieces, [4, 4]


def build_rings(p, ids):
    d = p["data"]
    rings = []
    for k, (angle, at) in enumerate(zip(d["start"], grid(len(d["start"]), 2, 2.4))):
        ring_id = ids.take()
        rings.append({"name": f"{p['name']}Ring{k}", "id": ring_id, "position": [at[0], at[1], -0.1],
                      "rotation": [0, 0, angle],
                      "components": [sprite(tint(k, len(d["start"]))), collider([1, 1]),
                                     {"type": "WindowRing", "fields": {"kazaljka": k, "pivot": ref(ring_id),
                                                                       "snapAngle": 0, "window": 10}}],
                      "scale": [2, 2],
                      "children": [art("Pointer", [0.1, 0.1, 0.1, 1], [0.3, 0, -0.01], [0.4, 0.08])]})
    fields = {"krugovi": [ref(r["id"], "WindowRing") for r in rings]}
    ticks = [t for ring in rings for t in graduations(ring["name"], ring["position"])] if d.get("ticks") else []
    return "WindowRingsMinigame", fields, rings + ticks, [5.4, 5.4]


def graduations(name, centre, radius=0.6, step=15, marked=()):
    """Marks "<name>Tick<a>" around a turning part, one each `step` degrees counterclockwise
    from its right (a in degrees), within its collider: where a finger turning it passes.
    The angles in `marked` are drawn green."""
    return [art(f"{name}Tick{a}", [0.3, 0.9, 0.3, 1] if a in marked else [0.8, 0.8, 0.8, 1],
                [round(centre[0] + radius * math.cos(math.radians(a)), 3),
                 round(centre[1] + radius * math.sin(math.radians(a)), 3), -0.3], [0.06, 0.06])
            for a in range(0, 360, step)]


SIDES = ("left", "right", "up", "down")


def build_nearest(p, ids):
    d = p["data"]
    points = grid(len(d["tiles"]), 2, 1.6)
    tiles = []
    for k, sides in enumerate(d["tiles"]):
        x, y = points[d["start"][k]]
        stubs = [art(f"Stub{s.capitalize()}", [0.9, 0.8, 0.2, 1],
                     {"left": [-0.4, 0, -0.01], "right": [0.4, 0, -0.01], "up": [0, 0.4, -0.01],
                      "down": [0, -0.4, -0.01]}[s], [0.2, 0.2]) for s in sides]
        tiles.append({"name": f"{p['name']}Tile{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [x, y, -0.1],
                      "components": [sprite([0.3, 0.45, 0.35, 1]), collider([1, 1]),
                                     {"type": "NearestPointTile", "fields": {s: s in sides for s in SIDES}}],
                      "scale": [1.6, 1.6], "children": stubs})
    normal_id, skip_id = ids.take(), ids.take()
    fields = {"easeType": 21, "allPieces": [ref(t["id"], "NearestPointTile") for t in tiles],
              "puzzleLayerMask": PUZZLE_MASK, "allPoints": [[x, y, -0.1] for x, y in points],
              "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": tiles},
                {"name": "Skip", "id": skip_id, "active": False,
                 "children": [art("Solved", [0.3, 0.8, 0.3, 1], [0, 0, -0.1], [3.2, 3.2])]}]
    return "NearestPointBoard", fields, children, [4, 4]


def build_slots(p, ids):
    n = p["data"]["pieces"]
    slots, pieces = [], []
    for k, at in enumerate(grid(n, n, 1.8, top=1.2)):
        slots.append({"name": f"{p['name']}Slot{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [at[0], at[1], -0.05],
                      "components": [sprite([0.25, 0.25, 0.3, 1]), collider([1, 1]),
                                     {"type": "DropSlot", "fields": {"id": k}}],
                      "scale": [1.4, 1.4]})
    # the loose pieces lie in a row below, in another order than their slots
    for k in range(n):
        at = round(((n - 1 - k) - (n - 1) / 2) * 1.5, 2)
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [at, -2.4, -0.1],
                       "scale": [1.3, 1.3], "components": [sprite(tint(k, n)), collider([1, 1]),
                                      {"type": "SlotPiece", "fields": {"finalID": k,
                                                                       "correctTriggerPos": ref(slots[k]["id"],
                                                                                                "DropSlot")}}]})
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, n), [s["position"][0], s["position"][1], -0.1], [1.3, 1.3])
              for k, s in enumerate(slots)]
    fields = {"mask": PUZZLE_MASK, "allPieces": [ref(o["id"], "SlotPiece") for o in pieces],
              "NormalObj": ref(normal_id), "SkipObj": ref(skip_id), "dropRadius": 2}
    children = [{"name": "Normal", "id": normal_id, "children": slots + pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "SlotPuzzle", fields, children, [n * 1.8 + 0.6, 5.6]


def build_ordered(p, ids):
    d = p["data"]
    values = list(range(d["first"], d["last"] + 1))
    columns = min(len(values), 5)
    keys = []
    for v, at in zip(values, grid(len(values), columns, 1.1)):
        key_id, down_id, up_id = ids.take(), ids.take(), ids.take()
        keys.append({"name": f"{p['name']}Key{v}", "id": key_id, "position": [at[0], at[1], -0.1],
                     "components": [collider([0.9, 0.9]),
                                    {"type": "OrderedPressKey", "fields": {"BtnIndex": v, "pressed": ref(down_id),
                                                                           "released": ref(up_id)}}],
                     "children": [art("Up", tint(v - d["first"], len(values)), [0, 0, -0.01], [0.9, 0.9],
                                      object_id=up_id),
                                  art("Down", [0.95, 0.95, 0.6, 1], [0, 0, -0.01], [0.8, 0.8], object_id=down_id,
                                      active=False)]})
    fields = {"buttons": [ref(k["id"], "OrderedPressKey") for k in keys], "wanted": d["code"],
              "resetOnWrong": d.get("reset", True), **d.get("reactions", {})}
    rows = (len(values) + columns - 1) // columns
    return "OrderedPresses", fields, keys, [columns * 1.1 + 0.6, rows * 1.1 + 0.6]


def build_dial(p, ids):
    d = p["data"]
    valve_id, shadow_id = ids.take(), ids.take()
    valve = {"name": f"{p['name']}Wheel", "id": valve_id, "position": [0, 0, -0.1], "scale": [3, 3],
             "components": [sprite([0.7, 0.2, 0.2, 1]), collider([1, 1])],
             "children": [art(f"{p['name']}Handle", [0.95, 0.95, 0.95, 1], [0.35, 0, -0.01], [0.3, 0.12])]}
    shadow = art(f"{p['name']}Shadow", [0, 0, 0, 0.4], [0.15, -0.15, -0.05], [3, 3], object_id=shadow_id)
    # a tick every 15 degrees at the handle's radius, the targets' ticks green
    targets = {a for a, _ in d["targets"]}
    ticks = [art(f"{p['name']}Tick{a}", [0.3, 0.9, 0.3, 1] if a in targets else [0.8, 0.8, 0.8, 1],
                 [round(1.05 * math.cos(math.radians(a)), 3), round(1.05 * math.sin(math.radians(a)), 3), -0.2],
                 [0.12, 0.12]) for a in range(0, 360, 15)]
    fields = {"valve": ref(valve_id), "valveShadow": ref(shadow_id),
              "winPositions": [{"staticAngle": a, "counterclockwise": ccw} for a, ccw in d["targets"]],
              "valveRestartSpeed": d["speed"], "tries": d["tries"], "rotateOffset": d["tolerance"]}
    return "TargetAngleDial", fields, [shadow, valve] + ticks, [4, 4]


def overlay(name, object_id):
    return {"name": name, "id": object_id, "position": [0, 0, -0.01], "scale": [1, 1],
            "components": [sprite(CLEAR)]}


OVERLAY_COLOURS = {"Yellow": [1, 0.9, 0.2], "Red": [1, 0.2, 0.2], "Green": [0.2, 1, 0.3]}


def build_sequence(p, ids):
    d = p["data"]
    buttons = []
    for k, at in enumerate(grid(d["buttons"], 3, 1.2)):
        button_id = ids.take()
        lights = {c: ids.take() for c in OVERLAY_COLOURS}
        buttons.append({"name": f"{p['name']}Button{k}", "id": button_id, "position": [at[0], at[1], -0.1],
                        "scale": [1, 1],
                        "components": [sprite([0.35, 0.35, 0.4, 1]), collider([1, 1]),
                                       {"type": "SequenceButton", "fields": {
                                           "ID": k,
                                           **{c.lower(): ref(i, "SpriteRenderer") for c, i in lights.items()}}}],
                        "children": [overlay(c, i) for c, i in lights.items()]})
    fields = {"allButtons": [ref(b["id"], "SequenceButton") for b in buttons],
              "sequences": [{"sequenceList": s} for s in d["sequences"]], "sequencesToComplete": len(d["sequences"])}
    return "SequenceMemory", fields, buttons, [4, 3]


def build_pairs(p, ids):
    d = p["data"]
    cards_id, symbols_id, signs_id = ids.take(), ids.take(), ids.take()
    count = len(d["symbols"]) * 2
    cards = [{"name": f"{p['name']}Card{k}", "position": [at[0], at[1], -0.1], "scale": [1, 1],
              "components": [sprite([0.85, 0.85, 0.9, 1], order=1), collider([1, 1]), {"type": "PairCard"}]}
             for k, at in enumerate(grid(count, 4, 1.2, top=-0.4))]
    symbols = [art(s, tint(k // 2, len(d["symbols"])), [0, 0, 0], [0.7, 0.7]) for k, s in
               enumerate(s for s in d["symbols"] for _ in range(2))]
    # the signs show the pairs to find, in order
    signs = [art(s, tint(k, len(d["symbols"])), [0, 0, 0], [0.5, 0.5]) for k, s in enumerate(d["symbols"])]
    children = [{"name": "Cards", "id": cards_id, "children": cards},
                {"name": "Symbols", "id": symbols_id, "position": [0, 0, 0], "children": symbols},
                {"name": "Signs", "id": signs_id, "position": [0, 1.9, -0.1], "children": signs}]
    fields = {"signsHolder": ref(signs_id), "symbolsHolder": ref(symbols_id), "piecesHolder": ref(cards_id),
              "dealAtStart": True}
    return "PairsMemory", fields, children, [5.4, 4.6]


def build_lines(p, ids):
    d = p["data"]
    wanted = {k: [] for k in range(len(d["stars"]))}
    for a, b in d["pairs"]:
        wanted[a].append(b)
        wanted[b].append(a)
    stars = []
    glow_id = ids.take()
    for k, (x, y) in enumerate(d["stars"]):
        star_id, shine_id = ids.take(), ids.take()
        stars.append({"name": f"{p['name']}Star{k}", "id": star_id, "position": [x, y, -0.1],
                      "components": [sprite([0.95, 0.95, 0.7, 1]), collider([1, 1]),
                                     {"type": "LineStar", "fields": {"index": k, "sjajZvezde": ref(shine_id),
                                                                     "posibleConnections": wanted[k]}}],
                      "scale": [0.6, 0.6],
                      "children": [art("Glow", [1, 1, 0.3, 0.6], [0, 0, 0.01], [1.6, 1.6], object_id=shine_id,
                                       active=False)]})
    line_id, parent_id = ids.take(), ids.take()
    template = {"name": "Line", "id": line_id, "active": False,
                "components": [{"type": "LineRenderer", "fields": {"width": 0.08, "color": [1, 1, 0.8, 1]}},
                               {"type": "DrawnLine"}]}
    children = [template, {"name": "Lines", "id": parent_id, "position": [0, 0, -0.05]},
                art("Chosen", [1, 1, 1, 0.5], [0, 0, -0.08], [0.8, 0.8], object_id=glow_id, active=False)] + stars
    fields = {"tempZvezdaSjaj": ref(glow_id), "positions": [ref(s["id"], "LineStar") for s in stars],
              "lineRendererPrefab": ref(line_id), "lineParent": ref(parent_id)}
    return "LineDrawing", fields, children, [6, 4.4]


def build_timing(p, ids):
    dials = []
    for k, speed in enumerate(p["data"]["speeds"]):
        dials.append({"name": f"{p['name']}Dial{k}", "id": ids.take(), "position": [(k - 1) * 1.8, 0, -0.1],
                      "scale": [1.5, 1.5],
                      "components": [sprite(tint(k, 3)), collider([1, 1]),
                                     {"type": "TimingDial", "fields": {"speed": speed, "kazaljke": k}}],
                      "children": [art(f"{p['name']}Dial{k}Needle", [0.1, 0.1, 0.1, 1], [0, 0.3, -0.01],
                                       [0.08, 0.5])]})
    window = [art(f"Window{k}", [0.3, 0.9, 0.3, 0.6], [(k - 1) * 1.8, 1.3, -0.1], [0.5, 0.12]) for k in range(3)]
    fields = {"circles": [ref(dl["id"], "TimingDial") for dl in dials]}
    return "TimingDials", fields, dials + window, [6, 3.4]


def lamp_switch(reaction, lamp_id, on):
    return {"reactionId": reaction, "reactionType": "Event",
            "multiEvent": {"calls": [{"target": ref(lamp_id), "method": "SetActive", "argument": on}]}}


def build_clue(p, ids):
    lamps = []
    for colour, x, on, off in (("Yellow", -0.8, "YellowOn", "YellowOff"), ("Red", 0.8, "RedOn", "RedOff")):
        lit_id = ids.take()
        lamps.append({"name": f"{p['name']}{colour}", "position": [x, 0, -0.1],
                      "children": [art("Off", [0.3, 0.3, 0.3, 1], [0, 0, 0], [1, 1]),
                                   {"name": "Lit", "id": lit_id, "position": [0, 0, -0.01], "scale": [1, 1],
                                    "active": False, "components": [sprite(OVERLAY_COLOURS[colour] + [1])]}],
                      "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
                          lamp_switch(on, lit_id, True), lamp_switch(off, lit_id, False)]}}]})
    return "MorseLamp", {"morseMessage": p["data"]["message"]}, lamps, [3, 2]


DESIGNS = {"tiles": build_tiles, "swap": build_swap, "rings": build_rings, "nearest": build_nearest,
           "slots": build_slots, "ordered": build_ordered, "dial": build_dial, "sequence": build_sequence,
           "pairs": build_pairs, "lines": build_lines, "timing": build_timing, "clue": build_clue}


def is_minigame(p):
    return p["kind"] != "clue"


def close_up(p, base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    if not is_minigame(p):
        components = []
    return zone(p["name"], components + [{"type": controller, "fields": fields}], children, body)


def minigame_close_up(designs):
    """The close-up maker of an emitter whose puzzles are all mini-games of the kinds in `designs`."""
    def make(p, base):
        controller, fields, children, body = designs[p["kind"]](p, Ids(base))
        return zone(p["name"], [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}},
                                {"type": controller, "fields": fields}], children, body)
    return make


def trigger(p, k, count):
    """The room object that opens the close-up, on a row above the locks' triggers."""
    objects = lock_trigger(p, k, count)
    for o in objects:
        o["position"][1] = round(o["position"][1] + 3.4, 2)
    if not is_minigame(p):
        objects = objects[:1]  # a clue is never solved: no mark
    return objects


def task(p):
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


def design_close_up(designs):
    """A close-up maker for an emitter's own `designs`: the mini-game hub's marker and the design's
    controller on the puzzle's object."""
    def close_up_of(p, base):
        controller, fields, children, body = designs[p["kind"]](p, Ids(base))
        return zone(p["name"], [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}},
                                {"type": controller, "fields": fields}], children, body)
    return close_up_of


def row_trigger(row):
    """A trigger maker that stands each trigger on the row at y `row`, its solved mark just above."""
    def trigger_of(p, k, count):
        body, mark = trigger(p, k, count)
        body["position"][1], body["scale"] = row, [2, 1.2]
        mark["position"][1] = round(row + 0.9, 2)
        return [body, mark]
    return trigger_of


def place_puzzles(puzzles, id_base, close_up_of=None, trigger_of=None, is_solved=None):
    """Places `puzzles` (their kinds in DESIGNS) room by room, close-up ids from `id_base`, 1000 apart;
    another emitter passes its own close-up and trigger makers and the test of which puzzles get a task."""
    close_up_of, trigger_of, is_solved = close_up_of or close_up, trigger_of or trigger, is_solved or is_minigame
    rooms = {}
    for p in puzzles:
        rooms.setdefault(p["room"], []).append(p)
    for room, in_room in rooms.items():
        place_in_room(room, in_room, [close_up_of(p, id_base + 1000 * k) for k, p in enumerate(in_room)],
                      [trigger_of(p, k, len(in_room)) for k, p in enumerate(in_room)],
                      [task(p) for p in in_room if is_solved(p)], room_collection)


def place(room, placement, source):
    place_puzzles(puzzles_of(room, placement), placement["idBase"])
