"""The "edge_tiles" puzzle family: a close-up of `EdgeTilesBoard`.

The chocolates: 3 x 3 cells, eight tiles; the tiles fit as laid out by `seed`,
then shuffled.
"""

import random
import sys

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, grid, on_top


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


def build(p, ids):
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
