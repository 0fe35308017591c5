"""Writes the swap, ordered-press and drag-to-slot puzzles of rooms O to R.

Each puzzle becomes a close-up of its room, a trigger that opens it and a
task that its finish completes, as in tools/emit_room_puzzles.py, whose
helpers place them; the triggers stand on that script's row. Only these
puzzles' own objects and tasks are replaced, so this script and the other
room scripts run in any order, again and again. Object ids of a room's
close-ups here start at 100000, 1000 apart. Art is placeholder sprites. Run
from the repository root.
"""

import pathlib
import sys

from rooms.placement import puzzles_of
from rooms.objects import art, ref, sprite, tint
from rooms.layouts.puzzle_row import DESIGNS, PUZZLE_LAYER, PUZZLE_MASK, collider, place_puzzles, puzzle  # noqa: E402



def row(count, spacing, y=0.0):
    return [[round((k - (count - 1) / 2) * spacing, 2), y] for k in range(count)]


def swap_pieces(p, ids, places, finals, scale, colliders):
    pieces = []
    for k, place in enumerate(p["data"]["start"]):
        x, y = places[place]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": [x, y, -0.1], "scale": scale,
                       "components": [sprite(tint(min(finals[k]), len(places))), collider(colliders),
                                      {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": finals[k]}}]})
    return pieces


def build_sticks(p, ids):
    d = p["data"]
    pieces = swap_pieces(p, ids, row(len(d["start"]), 1.2), d["finals"], [0.6, 2.6], [1, 1])
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5}
    return "SwapBoardMinigame", fields, pieces, [len(pieces) * 1.2 + 0.6, 3.2]


def build_wires(p, ids):
    d = p["data"]
    places = [[0, -x] for x, _ in row(len(d["start"]), 1.0)]
    pieces = swap_pieces(p, ids, places, [[k] for k in range(len(d["start"]))], [3, 0.35], [1, 1])
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5,
              "holdBlock": "press", "dragOrder": 110, "restOrder": 90, "tapResolves": True}
    return "SwapBoardMinigame", fields, pieces, [3.6, len(pieces) * 1.0 + 0.4]


def row_piece(name, object_id, at, colour, fields, children=()):
    return {"name": name, "id": object_id, "layer": PUZZLE_LAYER, "position": [at[0], at[1], -0.1],
            "scale": [1, 1], "components": [sprite(colour), collider([1, 1]), {"type": "RowPiece", "fields": fields}],
            "children": list(children)}


def build_chips(p, ids):
    values = p["data"]["values"]
    chips = []
    for k, (value, at) in enumerate(zip(values, row(len(values), 1.3))):
        # the value as as many pips as it counts
        pips = [art(f"Pip{i}", [0.1, 0.1, 0.1, 1], [round((i - (value - 1) / 2) * 0.16, 2), 0, -0.01], [0.1, 0.1])
                for i in range(value)]
        chips.append(row_piece(f"{p['name']}Chip{k}", ids.take(), at, tint(value, 6),
                               {"currentID": k, "finalID": k, "chipsValue": value}, pips))
    fields = {"mask": PUZZLE_MASK, "allPieces": [ref(c["id"], "RowPiece") for c in chips], "valueRule": True,
              "heldOrder": 3, "slideOrder": 3, "restOrder": 2}
    return "RowSwapMinigame", fields, chips, [len(chips) * 1.3 + 0.6, 1.6]


def build_electric(p, ids):
    d = p["data"]
    pieces = []
    for r, (starts, y) in enumerate(zip(d["start"], (0.9, -0.9))):
        places = row(len(starts), 1.3, y)
        for k, place in enumerate(starts):
            pieces.append(row_piece(f"{p['name']}{'Up' if r == 0 else 'Down'}{k}", ids.take(), places[place],
                                    tint(k, len(starts), 0.9 if r == 0 else 0.6),
                                    {"currentID": place, "finalID": k, "up": r == 0}))
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{r}{k}", tint(k, len(starts), 0.9 if r == 0 else 0.6), [at[0], at[1], -0.1], [1, 1])
              for r, (starts, y) in enumerate(zip(d["start"], (0.9, -0.9))) for k, at in enumerate(row(len(starts), 1.3, y))]
    fields = {"allPieces": [ref(o["id"], "RowPiece") for o in pieces], "nearestInRow": True, "rowHalfWidth": 4,
              "heldOrder": 50, "slideOrder": 51, "restOrder": 30, "pressBlock": "", "releaseReaction": "",
              "slideBlock": "swapPieces", "returnBlock": "returnToPlace", "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "RowSwapMinigame", fields, children, [6, 3.2]


def tap_board(p, ids, places, solutions, scale, fields, looks=()):
    """A tap-swap board; `looks` are components each piece carries besides its own."""
    slots = [{"name": f"{p['name']}Slot{k}", "id": ids.take(), "position": [x, y, -0.05]}
             for k, (x, y) in enumerate(places)]
    pieces = []
    for k, place in enumerate(p["data"]["start"]):
        x, y = places[place]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": [x, y, -0.1], "scale": scale,
                       "components": [sprite(tint(min(solutions[k]), len(places))), collider([1, 1]),
                                      {"type": "TapSwapPiece", "fields": {"currentID": place, "solutions": solutions[k]}},
                                      *looks]})
    fields = {"allPieces": [ref(o["id"], "TapSwapPiece") for o in pieces], "slots": [ref(s["id"]) for s in slots],
              **fields}
    return "TapSwapMinigame", fields, slots + pieces


def build_bricks(p, ids):
    n = len(p["data"]["start"])
    places = [[round((k % 3 - 1) * 1.5, 2), round(0.5 - (k // 3) * 0.9, 2)] for k in range(n)]
    # a selected brick is tinted; untinted again once its swap has glided
    controller, fields, children = tap_board(p, ids, places, [[k] for k in range(n)], [1.4, 0.8],
                                             {"selectColor": [1, 0.9, 0.4, 1], "slideOrder": 51, "restOrder": 50})
    # a clover above each column, shown while its two bricks are right
    clovers = []
    for c in range(3):
        clover_id = ids.take()
        watched = [children[n + k]["id"] for k in range(n) if k % 3 == c]
        clovers.append({"name": f"Clover{c}", "id": clover_id, "active": False, "position": [(c - 1) * 1.5, 1.4, -0.1],
                        "scale": [0.5, 0.5], "components": [sprite([0.2, 0.8, 0.3, 1]), {"type": "SwapClover", "fields": {
                            "checkBrickPieces": [ref(w, "TapSwapPiece") for w in watched]}}]})
    fields["clovers"] = [ref(c["id"], "SwapClover") for c in clovers]
    return controller, fields, children + clovers, [5, 3.4]


def build_toys(p, ids):
    d = p["data"]
    places = row(len(d["start"]), 1.6)
    # a selected toy's animator grows it while its "state" is set (the clips key the scale 1.2 given here)
    controller, fields, children = tap_board(p, ids, places, d["solutions"], [1.2, 1.2], {
        "dragToSlot": True, "tolerance": 0.5, "moveSeconds": 0.4, "glideMode": "Accelerating", "checkDelay": 0.5,
        "tapSwapHoldSeconds": 0.45, "waitForMoves": False, "releaseReaction": "pieceRelease",
        "moveReaction": "pieceRelease_1", "skipCloseSeconds": 0.5},
        looks=[{"type": "Animator", "fields": {"controller": "Animations/O4ToySelect"}}])
    return controller, fields, children, [len(places) * 1.6 + 0.6, 2]


def batch_keys(p, ids, count, scale):
    keys = []
    for v, at in enumerate(row(count, 1.3)):
        down_id, up_id = ids.take(), ids.take()
        keys.append({"name": f"{p['name']}Key{v}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                     "components": [collider([1, 1]), {"type": "OrderedPressKey", "fields": {
                         "BtnIndex": v, "pressed": ref(down_id), "released": ref(up_id)}}],
                     "scale": scale,
                     "children": [art("Up", tint(v, count), [0, 0, -0.01], [1, 1], object_id=up_id),
                                  art("Down", [0.55, 0.55, 0.6, 1], [0, 0, -0.01], [0.9, 0.9], object_id=down_id,
                                      active=False)]})
    return keys


def build_plates(p, ids):
    code = p["data"]["code"]
    keys = batch_keys(p, ids, max(code) + 1, [1.1, 1.1])
    fields = {"buttons": [ref(k["id"], "OrderedPressKey") for k in keys], "wanted": code, "judgeSeconds": 1,
              "pushSeconds": 0.15, "pushOffset": [0, -0.25, 0]}
    return "BatchPresses", fields, keys, [len(keys) * 1.3 + 0.6, 2]


def build_mix(p, ids):
    code = p["data"]["code"]
    keys = batch_keys(p, ids, max(code) + 1, [1, 1])
    for k in keys:
        k["position"][1] = 0.8
    mix_id = ids.take()
    bowl = [art("Bowl", [0.8, 0.8, 0.85, 1], [0, -1.1, -0.1], [2.4, 0.9]),
            art("Mixture", [0.6, 0.3, 0.7, 1], [0, -1.0, -0.15], [1.8, 0.5], object_id=mix_id, active=False)]
    fields = {"buttons": [ref(k["id"], "OrderedPressKey") for k in keys], "wanted": code, "batchObj": ref(mix_id)}
    return "BatchPresses", fields, keys + bowl, [len(keys) * 1.3 + 0.6, 3.2]


def snap_board(p, ids, places, loose, scale, fields):
    """Targets at `places` and a loose piece for each at `loose` (piece k wants target k)."""
    targets = [art(f"{p['name']}Target{k}", [0.25, 0.25, 0.3, 1], [x, y, -0.05], scale, object_id=ids.take())
               for k, (x, y) in enumerate(places)]
    pieces = [{"name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [x, y, -0.2], "scale": scale,
               "components": [sprite(tint(k, len(places))), collider([1, 1]),
                              {"type": "SnapPiece", "fields": {"finalID": k}}]}
              for k, (x, y) in enumerate(loose)]
    fields = {"allPieces": [ref(o["id"], "SnapPiece") for o in pieces], "targets": [ref(t["id"]) for t in targets],
              **fields}
    return "SnapSlotPuzzle", fields, targets + pieces


def build_flower(p, ids):
    n = p["data"]["pieces"]
    # petals about the flower's heart, the loose ones in a row below in another order
    places = [[round(1.1 * dx, 2), round(0.9 + 1.1 * dy, 2)] for dx, dy in ((0, 1), (1, 0), (0, -1), (-1, 0))][:n]
    loose = [[x, -2.0] for x, _ in reversed(row(n, 1.5))]
    controller, fields, children = snap_board(p, ids, places, loose, [0.9, 0.9], {
        "snapRadius": 1.0, "boardSize": [7, 6], "clampDrag": False, "glideSeconds": 0.4, "glideMode": "Accelerating",
        "checkDelay": 0.5,
        "exitHoldSeconds": 0.45, "pressReaction": "field_pressed", "releaseReaction": "",
        "lockReaction": "pieceRelease_1", "skipSolves": True})
    heart = art("Heart", [0.95, 0.85, 0.2, 1], [0, 0.9, -0.04], [0.7, 0.7])
    return controller, fields, [heart] + children, [7, 6]


def build_temple(p, ids):
    d = p["data"]
    places = [[round((k % d["columns"] - (d["columns"] - 1) / 2) * 1.2, 2), round(1.4 - (k // d["columns"]) * 1.2, 2)]
              for k in range(d["columns"] * d["rows"])]
    loose = [[x, -2.0] for x, _ in reversed(row(len(places), 1.3))]
    normal_id, skip_id = ids.take(), ids.take()
    controller, fields, children = snap_board(p, ids, places, loose, [1.1, 1.1], {
        "nearestMustBeOwn": True, "stacked": True, "stackOrder": 50, "restackDelay": 0.02, "lockedOrder": 15,
        "pressBlock": "press", "normalObj": ref(normal_id), "skipObj": ref(skip_id)})
    solved = [art(f"Solved{k}", tint(k, len(places)), [x, y, -0.2], [1.1, 1.1]) for k, (x, y) in enumerate(places)]
    return controller, fields, [{"name": "Normal", "id": normal_id, "children": children},
                                {"name": "Skip", "id": skip_id, "active": False, "children": solved}], [8, 6]


def build_xray(p, ids):
    n = p["data"]["pieces"]
    # the bones of an arm, top to bottom, the loose ones to the sides
    places = [[0, round(1.8 - 0.9 * k, 2)] for k in range(n)]
    loose = [[-2.6 if k % 2 else 2.6, round(1.6 - 0.9 * ((k * 3) % n), 2)] for k in range(n)]
    controller, fields, children = snap_board(p, ids, places, loose, [1.4, 0.7], {
        "stacked": True, "stackOrder": 131, "lockedOrder": 129, "pressBlock": "press", "pressReaction": "",
        "releaseReaction": ""})
    return controller, fields, children, [7, 5]


DESIGNS.update({"sticks": build_sticks, "wires": build_wires, "chips": build_chips, "electric": build_electric,
                "plates": build_plates, "mix": build_mix, "flower": build_flower, "temple": build_temple,
                "xray": build_xray, "bricks": build_bricks, "toys": build_toys})


def place(room, placement, source):
    place_puzzles(puzzles_of(room, placement), placement["idBase"])
