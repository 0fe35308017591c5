"""Writes the stamps, edge-matching, robot-arm, conveyor and knight puzzles of rooms Q2, Q4 and Q5
from the table PUZZLES below.

Each puzzle becomes a close-up of its room, a trigger that opens it and a
task that its finish completes, as in tools/emit_room_puzzles.py, whose
helpers place them. Room Q4 also gets its coin counter, which counts a coin
for each puzzle of the room solved. Only these puzzles' own objects and tasks
are replaced, so this script and the other room emitters run in any order,
again and again. Object ids of a room's close-ups here start at 150000, 1000
apart (the coin counter's at 159000); the triggers stand on a row of their
own at y -0.6. Art is placeholder sprites. Run from the repository root.
"""

import math
import pathlib
import random
import sys

from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, place_in_room
from rooms.layouts.puzzle_row import PUZZLE_LAYER, PUZZLE_MASK, collider, grid, puzzle, room_collection, task, zone  # noqa: E402
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402


ID_BASE = 150000
COUNTER_BASE = 159000
TRIGGER_ROW = -0.6
PAPER = [0.95, 0.93, 0.85, 1]
DARK = [0.1, 0.1, 0.12, 1]
RED = [0.9, 0.15, 0.15, 1]


def on_top(o, order):
    """`o` (an art object) drawn at sorting order `order`."""
    o["components"][0]["fields"]["order"] = order
    return o


# --- the stamps -------------------------------------------------------------------------------

PRINT_SPOTS = [(-0.25, 0.2), (0.25, 0.2), (-0.25, -0.2), (0.25, -0.2)]


def build_stamps(p, ids):
    d = p["data"]
    count = d["stamps"]
    spot_id = ids.take()
    prints = [{"name": "StampingSpot", "id": spot_id, "position": [0, 0, -0.01]}]
    for k in range(1, count + 1):
        x, y = PRINT_SPOTS[k - 1]
        prints.append(art(f"Print{k}", tint(k - 1, count), [x, y, -0.02], [0.3, 0.3], object_id=ids.take(),
                          active=False))
    red_id, curled_id, sheet_id = ids.take(), ids.take(), ids.take()
    sheet = {"name": f"{p['name']}Sheet", "id": sheet_id, "position": [0, 0.2, -0.1], "scale": [1.6, 1.6],
             "components": [sprite(PAPER)], "children": prints}
    rejected = [art("RedPrint", [0.9, 0.15, 0.15, 0.8], [0, 0.2, -0.2], [1.2, 1.2], object_id=red_id, active=False),
                art("CurledPaper", [0.8, 0.78, 0.7, 1], [0.2, 0.1, -0.2], [1.4, 0.6], object_id=curled_id,
                    active=False)]
    # the places the finished sheets fly to, each showing the set wanted there
    sets, places = [], []
    for s, wanted in enumerate(d["sets"]):
        x = round((s - (len(d["sets"]) - 1) / 2) * 2.2, 2)
        place_id = ids.take()
        marks = [art(f"Wants{k}", tint(k - 1, count), [PRINT_SPOTS[k - 1][0], PRINT_SPOTS[k - 1][1], -0.01],
                     [0.25, 0.25]) for k in wanted]
        places.append({"name": f"SetPlace{s}", "id": place_id, "position": [x, 2.5, -0.05], "scale": [1.6, 1.6],
                       "children": [art("Outline", [0.3, 0.3, 0.35, 1], [0, 0, 0.01], [1.05, 1.05])] + marks})
        sets.append({"finalPatternList": wanted, "finalPos": ref(place_id)})
    stamps = []
    for k in range(1, count + 2):
        red = k == count + 1
        x = round((k - 1 - count / 2) * 1.5, 2)
        stamps.append({"name": f"{p['name']}{'Red' if red else k}", "id": ids.take(), "position": [x, -2.3, -0.3],
                       "scale": [0.9, 0.9],
                       "components": [sprite(RED if red else tint(k - 1, count)), collider([1, 1]),
                                      {"type": "StampPiece", "fields": {"isRedStamp": red, "ID": 0 if red else k}}],
                       "children": [art("Handle", DARK, [0, 0.35, -0.01], [0.3, 0.3])]})
    fields = {"allFinalPatterns": sets, "stampGraphics": [ref(o["id"]) for o in prints], "redStampOjb": ref(red_id),
              "curledPaper": ref(curled_id)}
    return "StampSheet", fields, places + [sheet] + rejected + stamps, [8, 7]


# --- the chocolates (edge-matching tiles) -----------------------------------------------------

COLOURS = ["Yellow", "Blue", "Green", "White", "Red", "Purple", "Cyan", "Pink"]
EDGE_BARS = {"upColor": ([0, 0.38, -0.01], [0.6, 0.16]), "downColor": ([0, -0.38, -0.01], [0.6, 0.16]),
             "leftColor": ([-0.38, 0, -0.01], [0.16, 0.6]), "rightColor": ([0.38, 0, -0.01], [0.16, 0.6])}


def solved_edges(columns, rows, colours, seed):
    """Edge colours of the tiles of a solved board (tile k on cell k, the last cell free)."""
    rng = random.Random(seed)
    count = columns * rows - 1
    edges = [{side: rng.randrange(colours) for side in EDGE_BARS} for _ in range(count)]
    for k in range(count):
        r, c = divmod(k, columns)
        if c + 1 < columns and k + 1 < count:
            edges[k + 1]["leftColor"] = edges[k]["rightColor"]
        if r + 1 < rows and k + columns < count:
            edges[k + columns]["upColor"] = edges[k]["downColor"]
    return edges


def edge_bars(edge, colours):
    """A bar in its colour on each edge of a tile, above every tile's own sprite (80 to 82)."""
    return [on_top(art(side.replace("Color", ""), tint(edge[side], colours), at, size), 84)
            for side, (at, size) in EDGE_BARS.items()]


def build_edge_tiles(p, ids):
    d = p["data"]
    columns, rows = d["columns"], d["rows"]
    cells = grid(columns * rows, columns, 1.5)
    edges = solved_edges(columns, rows, d["colours"], d["seed"])
    if sorted(t for t in d["start"] if t is not None) != list(range(len(edges))):
        sys.exit(f"{p['name']}: the start must lay each tile on one cell")
    # drawn on the cell itself, so that a drag can be aimed at it
    points = [{"name": f"{p['name']}Cell{k}", "id": ids.take(), "position": [x, y, -0.05], "scale": [1.4, 1.4],
               "components": [sprite([0.35, 0.25, 0.2, 1])]} for k, (x, y) in enumerate(cells)]
    tiles = []
    for cell, t in enumerate(d["start"]):
        if t is None:
            continue
        x, y = cells[cell]
        tiles.append({"name": f"{p['name']}Tile{t}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [x, y, -0.1], "scale": [1.3, 1.3],
                      "components": [sprite([0.45, 0.3, 0.2, 1], order=80), collider([1, 1]),
                                     {"type": "EdgeTile", "fields": {
                                         side: COLOURS[edges[t][side]] for side in EDGE_BARS}}],
                      "children": edge_bars(edges[t], d["colours"])})
    tiles.sort(key=lambda o: o["name"])
    solved = []
    for t, (x, y) in enumerate(cells[:len(edges)]):
        solved.append({"name": f"Solved{t}", "position": [x, y, -0.1], "scale": [1.3, 1.3],
                       "components": [sprite([0.45, 0.3, 0.2, 1])],
                       "children": edge_bars(edges[t], d["colours"])})
    normal_id, skip_id = ids.take(), ids.take()
    fields = {"allPoints": [ref(o["id"]) for o in points], "allPieces": [ref(o["id"], "EdgeTile") for o in tiles],
              "puzzleMask": PUZZLE_MASK, "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": points + tiles},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "EdgeTilesBoard", fields, children, [columns * 1.5 + 0.8, rows * 1.5 + 0.8]


def coin_counter(ids, solved_by):
    """The room's coin counter: a coin shown for each of `solved_by` (reaction ids) heard."""
    counter_id = ids.take()
    coins = [art(f"Coin{k}", [0.95, 0.8, 0.2, 1], [round((k - (len(solved_by) - 1) / 2) * 0.7, 2), 0, -0.01],
                 [0.5, 0.5], object_id=ids.take(), active=False) for k in range(len(solved_by))]
    add = {"calls": [{"target": ref(counter_id), "method": "AddCoin"}]}
    return {"name": "CoinCounter", "id": counter_id, "position": [4.5, 3.6, -0.1],
            "components": [{"type": "CoinCounter", "fields": {"allCoins": [ref(c["id"]) for c in coins]}},
                           {"type": "ReactionObject", "fields": {"reactionEvents": [
                               {"reactionId": r, "reactionType": "Event", "multiEvent": add} for r in solved_by]}}],
            "children": [art("Case", [0.3, 0.3, 0.35, 1], [0, 0, 0.01], [len(solved_by) * 0.7 + 0.3, 0.8])] + coins}


# --- the robot arm ----------------------------------------------------------------------------

ARM_BASE = (-2.5, -2.0)


def tip_of(lengths, angles):
    """Where the hand at the end of the segments stands, in the close-up's frame."""
    x, y = ARM_BASE
    heading = 0.0
    for k, length in enumerate(lengths):
        heading += angles[k]
        x += length * math.cos(math.radians(heading))
        y += length * math.sin(math.radians(heading))
    return [round(x, 4), round(y, 4)]


def build_robot_arm(p, ids):
    d = p["data"]
    lengths = d["lengths"]
    angles = list(range(-5, -31, -5)) + list(range(-25, 31, 5)) + list(range(25, -1, -5))
    for a, b in zip(d["start"], d["solution"]):
        if a not in angles or b not in angles:
            sys.exit(f"{p['name']}: angles must be steps of 5 within 30 either way")
    target_id, decoy_ids = ids.take(), [ids.take() for _ in d["decoys"]]
    hand_id, good_id, bad_id = ids.take(), ids.take(), ids.take()
    hand = {"name": f"{p['name']}Hand", "id": hand_id, "position": [lengths[-1], 0, -0.02],
            "components": [{"type": "ArmTarget", "fields": {
                "target": ref(target_id), "fakeTargets": [ref(i) for i in decoy_ids],
                "positiveResponse": ref(good_id), "negativeResponse": ref(bad_id)}}],
            "children": [art("Grip", DARK, [0, 0, -0.01], [0.3, 0.3])]}
    segment = hand
    segments = []
    for k in reversed(range(len(lengths))):
        at = [ARM_BASE[0], ARM_BASE[1], -0.1] if k == 0 else [lengths[k - 1], 0, -0.01]
        segment_id = ids.take()
        segment = {"name": f"{p['name']}Segment{k}", "id": segment_id, "position": at,
                   "rotation": [0, 0, d["start"][k]],
                   "components": [collider([lengths[k], 0.45], offset=[lengths[k] / 2, 0]),
                                  {"type": "ArmSegment", "fields": {"rotationSpeed": 5}}],
                   "children": [art(f"{p['name']}Segment{k}Arm", tint(k, len(lengths), 0.75), [lengths[k] / 2, 0, 0],
                                    [lengths[k], 0.35]),
                                art("Joint", DARK, [0, 0, -0.01], [0.25, 0.25]), segment]}
        segments.insert(0, segment)
    # the marks at the hand's depth: the reach is measured in 3D
    hand_z = round(-0.1 - 0.01 * (len(lengths) - 1) - 0.02, 3)
    target_at = tip_of(lengths, d["solution"])
    marks = [art(f"{p['name']}Target", [0.3, 0.9, 0.3, 1], [*target_at, hand_z], [0.35, 0.35], object_id=target_id)]
    marks += [art(f"{p['name']}Decoy{k}", [0.9, 0.5, 0.2, 1], [*tip_of(lengths, a), hand_z], [0.35, 0.35],
                  object_id=decoy_ids[k]) for k, a in enumerate(d["decoys"])]
    lights = [art("RightLight", [0.3, 1, 0.3, 1], [3.2, 2.6, -0.1], [0.4, 0.4], object_id=good_id, active=False),
              art("WrongLight", [1, 0.3, 0.2, 1], [3.8, 2.6, -0.1], [0.4, 0.4], object_id=bad_id, active=False)]
    base = art("Base", [0.3, 0.3, 0.35, 1], [ARM_BASE[0], ARM_BASE[1] - 0.3, -0.05], [1.2, 0.6])
    arm_ids = []

    def collect(o):
        if any(c["type"] == "ArmSegment" for c in o.get("components", [])):
            arm_ids.append(o["id"])
        for c in o.get("children", []):
            collect(c)
    collect(segments[0])
    fields = {"allPieces": [ref(i, "ArmSegment") for i in arm_ids], "targetPieces": [ref(hand_id, "ArmTarget")]}
    return "RobotArmMinigame", fields, [base] + marks + lights + [segments[0]], [9, 7]


# --- the conveyor picture ---------------------------------------------------------------------

def build_conveyor(p, ids):
    d = p["data"]
    n = d["places"]
    spots = []
    for k in range(n):
        spots.append({"name": f"{p['name']}Place{k}", "id": ids.take(), "position": [round(-3 + 2 * k, 2), 1, -0.05],
                      "scale": [1.8, 1.8],
                      "components": [sprite([0.25, 0.25, 0.3, 1] if k else [0.3, 0.45, 0.3, 1]),
                                     {"type": "ConveyorSpot", "fields": {"posId": k}}]})
    belt = art("Belt", [0.15, 0.15, 0.18, 1], [0, 1, -0.02], [2 * n + 0.4, 2.1])
    # the dropped k-th (from 1) ends on place n - k, the last on the entry: the picture reads 0 .. n-1 from the entry on
    pieces = []
    for k in range(n):
        home_id = ids.take()
        x = round(-3 + 2 * d["homes"].index(k), 2)
        pieces.append(({"name": f"Home{k}", "id": home_id, "position": [x, -2.2, -0.05]},
                       {"name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [x, -2.2, -0.2],
                        "scale": [1.6, 1.6],
                        "components": [sprite(tint(k, n), order=5), collider([1, 1]),
                                       {"type": "ConveyorPiece", "fields": {
                                           "id": k, "finalId": k, "currentId": -1, "startPos": ref(spots[0]["id"]),
                                           "pocetnaPos": ref(home_id)}}],
                        "children": [on_top(art("Mark", DARK, [round(-0.3 + 0.2 * k, 2), 0.3, -0.01], [0.15, 0.15]),
                                            7)]}))
    clue = [art(f"Clue{k}", tint(k, n), [round(-0.9 + 0.6 * k, 2), 2.7, -0.05], [0.5, 0.5]) for k in range(n)]
    restart_id = ids.take()
    restart = {"name": f"{p['name']}Restart", "id": restart_id, "position": [4.6, -2.2, -0.1], "scale": [0.9, 0.9],
               "components": [sprite([0.8, 0.3, 0.3, 1]), collider([1, 1])],
               "children": [art("Arrow", [1, 1, 1, 1], [0, 0, -0.01], [0.5, 0.2])]}
    fields = {"allPieces": [ref(piece["id"], "ConveyorPiece") for _, piece in pieces],
              "startPos": ref(spots[0]["id"], "ConveyorSpot"),
              "positions": [ref(s["id"], "ConveyorSpot") for s in spots], "restartButton": ref(restart_id)}
    children = [belt] + spots + clue + [home for home, _ in pieces] + [piece for _, piece in pieces] + [restart]
    return "ConveyorPicture", fields, children, [2 * n + 3.4, 6.4]


# --- the knight's tour ------------------------------------------------------------------------

def knight_jumps(k, columns, rows):
    r, c = divmod(k, columns)
    return [(r + dr) * columns + c + dc for dr, dc in ((-2, -1), (-2, 1), (-1, -2), (-1, 2), (1, -2), (1, 2),
                                                     (2, -1), (2, 1))
            if 0 <= r + dr < rows and 0 <= c + dc < columns]


def build_knight(p, ids):
    d = p["data"]
    columns, rows = d["columns"], d["rows"]
    count = columns * rows
    seen, todo = {d["start"]}, [d["start"]]
    while todo:
        for n in knight_jumps(todo.pop(), columns, rows):
            if n not in seen:
                seen.add(n)
                todo.append(n)
    if len(seen) != count:
        sys.exit(f"{p['name']}: the knight cannot reach every square")
    knight_id = ids.take()
    knight = {"name": f"{p['name']}Knight", "id": knight_id, "position": [0, 0.6, -0.05], "scale": [0.45, 0.7],
              "components": [sprite([0.15, 0.15, 0.2, 1], order=4), {"type": "KnightFigure"}]}
    squares = []
    for k, (x, y) in enumerate(grid(count, columns, 1.2)):
        marker_id = ids.take()
        dark = (k // columns + k % columns) % 2 == 1
        squares.append({"name": f"{p['name']}Square{k}", "id": ids.take(), "position": [x, y, -0.1],
                        "scale": [1.1, 1.1],
                        "components": [sprite([0.35, 0.3, 0.25, 1] if dark else [0.85, 0.8, 0.7, 1]), collider([1, 1]),
                                       {"type": "KnightSquare", "fields": {
                                           "ID": k, "pairPolja": knight_jumps(k, columns, rows),
                                           "marker": ref(marker_id), "konjFigura": ref(knight_id, "KnightFigure")}}],
                        "children": [art("Marker", [0.3, 0.9, 0.3, 1], [0, 0, -0.02], [0.3, 0.3], object_id=marker_id,
                                         active=False)] + ([knight] if k == d["start"] else [])})
    # the visited squares' sprites go off: the board beneath shows where the knight has been
    under = [art(f"Visited{k}", [0.3, 0.55, 0.35, 1], [s["position"][0], s["position"][1], -0.05], [1.1, 1.1])
             for k, s in enumerate(squares)]
    fields = {"allPieces": [ref(s["id"], "KnightSquare") for s in squares], "konj": ref(knight_id, "KnightFigure")}
    return "KnightTourBoard", fields, under + squares, [columns * 1.2 + 0.8, rows * 1.2 + 0.8]


DESIGNS = {"stamps": build_stamps, "edge_tiles": build_edge_tiles, "robot_arm": build_robot_arm,
           "conveyor": build_conveyor, "knight": build_knight}


def close_up(p, base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    return zone(p["name"], components + [{"type": controller, "fields": fields}], children, body)


def trigger(p, k, count):
    """On a row of its own at y -0.6, clear of the other room emitters' rows."""
    body, mark = puzzle_trigger(p, k, count)
    body["position"][1], body["scale"] = TRIGGER_ROW, [2, 1.2]
    mark["position"][1] = round(TRIGGER_ROW + 0.9, 2)
    return [body, mark]


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    triggers = [trigger(p, k, len(puzzles)) for k, p in enumerate(puzzles)]
    if room == "Q4":  # the coin counter counts the room's two puzzles
        triggers[0].append(coin_counter(Ids(COUNTER_BASE), ["ElectricBoxOpened", "ChocolatesOpened"]))
    place_in_room(room, puzzles, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(puzzles)],
                  triggers, [task(p) for p in puzzles], room_collection)
