#!/usr/bin/env python3
"""Writes the puzzles of rooms E4 to H3 from the table PUZZLES below.

Each puzzle becomes a close-up in its room's ZoomZoneAssets package, a
trigger in InteractableAssets (with the mark shown once it is solved) and a
task that its finish completes, as tools/emit_room_puzzles.py does; the
designs shared with other rooms are built by that script's builders, the
others here. Object ids of this script's close-ups start at 70000, 1000
apart. Only this script's own objects and tasks are replaced, so it may run
before or after the other emitters, again and again. Run from the
repository root.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import emit_room_puzzles as base  # noqa: E402
from emit_room_locks import Ids, art, place_in_room, ref, sprite, tint, zone  # noqa: E402
from emit_room_puzzles import PUZZLE_LAYER, PUZZLE_MASK, collider, grid, puzzle  # noqa: E402

ID_BASE = 70000

PUZZLES = [
    # a single solution: the second target is the first
    puzzle("H2", "Switches", "SwitchPanel", "tiles", pictures=2,
           start=[0, 1, 1, 0, 0], first=[1, 1, 0, 1, 0], second=[1, 1, 0, 1, 0]),
    puzzle("H2", "WoodenBox", "BoxLid", "tiles", pictures=4,
           start=[0, 2, 3, 1], first=[3, 0, 1, 1], second=[3, 0, 1, 1]),
    # lamp k lights for pieces 2k and 2k+1
    puzzle("E4", "PoliceBoard", "PoliceDesk", "police", start=[1, 0, 3, 2], finals=[[0], [1], [2], [3]]),
    puzzle("F4", "Vases", "VaseShelf", "vases", start=[2, 3, 0, 1], finals=[[0], [1], [2], [3]]),
    # the solved grid scrambled by these arrow taps (row or column, direction)
    puzzle("H3", "ArrowGrid", "GridPicture", "grid", scramble=[("row", 0, "Desno"), ("column", 2, "Dole"),
                                                              ("row", 1, "Levo")]),
]

# --- designs of these rooms


GRID = 3
STEP = 1.2
ARROW_SIDES = {"Levo": ("row", -1, 0), "Desno": ("row", 1, 0), "Gore": ("column", 0, 1), "Dole": ("column", 0, -1)}


def shift(cells, line, index, smer):
    """The grid's cyclic shift on (row, column) cells, as the puzzle does it."""
    axis = 0 if line == "row" else 1  # the line's index; the other coordinate moves
    tiles = sorted((i for i, c in enumerate(cells) if c[axis] == index), key=lambda i: cells[i][1 - axis])
    places = [cells[i][1 - axis] for i in tiles]
    forward = smer in ("Desno", "Dole")
    for k, i in enumerate(tiles):
        moved = list(cells[i])
        moved[1 - axis] = places[(k + 1) % len(tiles)] if forward else places[(k - 1) % len(tiles)]
        cells[i] = tuple(moved)


def cell_position(row, column):
    return [round((column - (GRID - 1) / 2) * STEP, 2), round(((GRID - 1) / 2 - row) * STEP, 2), -0.1]


def build_grid(p, ids):
    finish = [(r, c) for r in range(GRID) for c in range(GRID)]
    cells = list(finish)
    for line, index, smer in p["data"]["scramble"]:
        shift(cells, line, index, smer)
    tiles = []
    for k, ((row, column), (fr, fc)) in enumerate(zip(cells, finish)):
        tiles.append({"name": f"{p['name']}Tile{k}", "id": ids.take(), "position": cell_position(row, column),
                      "scale": [1.1, 1.1],
                      "components": [sprite(tint(k, len(finish))), collider([1, 1]),
                                     {"type": "GridTile", "fields": {"red": row, "kolona": column, "finishRed": fr,
                                                                     "finishKolona": fc}}]})
    arrows = []
    for smer, (line, dx, dy) in ARROW_SIDES.items():
        for index in range(GRID):
            if line == "row":
                at = [round(dx * (GRID + 1) / 2 * STEP, 2), cell_position(index, 0)[1], -0.1]
            else:
                at = [cell_position(0, index)[0], round(dy * (GRID + 1) / 2 * STEP, 2), -0.1]
            arrows.append({"name": f"{p['name']}Arrow{smer}{index}", "position": at, "scale": [0.7, 0.7],
                           "components": [sprite([0.95, 0.85, 0.3, 1]), collider([1, 1]),
                                          {"type": "GridArrow", "fields": {
                                              "red": index if line == "row" else 0,
                                              "kolona": index if line == "column" else 0, "smer": smer}}]})
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, len(finish)), cell_position(r, c), [1.1, 1.1])
              for k, (r, c) in enumerate(finish)]
    children = [{"name": "Normal", "id": normal_id, "children": tiles + arrows},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"puzlePieces": [ref(t["id"], "GridTile") for t in tiles], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id)}
    return "ArrowGridMinigame", fields, children, [(GRID + 2) * STEP + 0.4, (GRID + 2) * STEP + 0.4]


def build_police(p, ids):
    controller, fields, pieces, body = base.build_swap(p, ids)
    lamps = [art(f"{p['name']}Lamp{k}", [1, 0.25, 0.2, 1], [-2.6, round(0.8 - 1.6 * k, 2), -0.1], [0.4, 0.4],
                 object_id=ids.take(), active=False) for k in range(len(pieces) // 2)]
    fields.update({"lightObjects": [ref(lamp["id"]) for lamp in lamps], "dropRadius": 0.2, "dragOrder": 3,
                   "restOrder": 2, "holdBlock": True, "analyticsId": p["name"]})
    return controller, fields, pieces + lamps, [body[0] + 1.4, body[1]]


def build_vases(p, ids):
    controller, fields, pieces, body = base.build_swap(p, ids)
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", base.tint(min(finals), len(finals)), pieces[0]["position"], [1.4, 1.4])
              for k, finals in enumerate(p["data"]["finals"])]
    for k, o in enumerate(solved):  # each vase drawn on the place it wants
        place = [i for i, q in enumerate(pieces) if p["data"]["start"][i] == p["data"]["finals"][k][0]][0]
        o["position"] = list(pieces[place]["position"])
    fields.update({"swapReaction": "vazeRelease", "holdBlock": True, "normalObj": ref(normal_id),
                   "skipObj": ref(skip_id), "analyticsId": p["name"]})
    children = [{"name": "Normal", "id": normal_id, "children": pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return controller, fields, children, body


DESIGNS = {**base.DESIGNS, "grid": build_grid, "police": build_police, "vases": build_vases}


def close_up(p, object_base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(object_base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    return zone(p["name"], components + [{"type": controller, "fields": fields}], children, body)


def trigger(p, k, count, before):
    """On the row of the rooms' puzzle triggers, right of the `before` ones
    that tools/emit_room_puzzles.py places there."""
    objects = base.trigger(p, k, count)
    if before:
        x = round((before + k - (before - 1) / 2) * 3.5, 2)
        for o in objects:
            o["position"][0] = x
    return objects


def main():
    rooms = {}
    for p in PUZZLES:
        rooms.setdefault(p["room"], []).append(p)
    for room, puzzles in rooms.items():
        before = sum(1 for p in base.PUZZLES if p["room"] == room)
        place_in_room(room, puzzles, [close_up(p, ID_BASE + 1000 * k) for k, p in enumerate(puzzles)],
                      [trigger(p, k, len(puzzles), before) for k, p in enumerate(puzzles)],
                      [base.task(p) for p in puzzles], base.room_collection)


if __name__ == "__main__":
    main()
