"""The "polyomino" puzzle family: a close-up of `PolyominoBoard`.

The board of 4 x 3 cells and three pieces of four cells; each piece's cells as
(column, row) where the solution puts them, and where the piece starts, moved
from there.
"""

import collections
import sys

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider


def outline(cells, size):
    """The corners of the outline round `cells` ((column, row), rows downwards), counter-clockwise, in
    units of `size` about the first cell's centre."""
    edges = collections.Counter()
    for c, r in cells:
        x, y = c, -r
        corners = [(x - 0.5, y - 0.5), (x + 0.5, y - 0.5), (x + 0.5, y + 0.5), (x - 0.5, y + 0.5)]
        for a, b in zip(corners, corners[1:] + corners[:1]):
            edges[(a, b)] += 1
    border = {a: b for (a, b) in edges if (b, a) not in edges}
    start = min(border)
    loop, at = [start], border[start]
    while at != start:
        loop.append(at)
        at = border[at]
    # drop the corners on a straight run
    corners = [p for k, p in enumerate(loop)
               if (loop[k - 1][0] - p[0]) * (loop[(k + 1) % len(loop)][1] - p[1])
               != (loop[k - 1][1] - p[1]) * (loop[(k + 1) % len(loop)][0] - p[0])]
    c0, r0 = cells[0]
    return [[round((x - c0) * size, 3), round((y + r0) * size, 3)] for x, y in corners]


def build(p, ids):
    d = p["data"]
    d["pieces"] = [[[tuple(cell) for cell in cells], shift] for cells, shift in d["pieces"]]  # cells as (column, row)
    size, left, top = 1.0, -3.5, 1.0
    at = {(c, r): [round(left + c * size, 2), round(top - r * size, 2)]
          for r in range(d["rows"]) for c in range(d["columns"])}
    covered = sorted(cell for cells, _ in d["pieces"] for cell in cells)
    if covered != sorted(at):
        sys.exit(f"{p['name']}: the pieces do not cover the board exactly once")
    slots = [{"name": f"{p['name']}Slot{c}{r}", "id": ids.take(), "layer": PUZZLE_LAYER,
              "position": [x, y, -0.05], "scale": [0.95, 0.95],
              "components": [sprite([0.28, 0.28, 0.32, 1]), collider([1, 1]), {"type": "PolyominoSlot"}]}
             for (c, r), (x, y) in sorted(at.items(), key=lambda e: (e[0][1], e[0][0]))]
    pieces, solved = [], []
    for k, (cells, (dx, dy)) in enumerate(d["pieces"]):
        home = at[cells[0]]
        c0, r0 = cells[0]
        local = [[round((c - c0) * size, 2), round(-(r - r0) * size, 2)] for c, r in cells]
        point_ids = [ids.take() for _ in cells]
        colour = tint(k, len(d["pieces"]))
        pieces.append({
            "name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [home[0] + dx, home[1] + dy, -0.2],
            "components": [{"type": "PolygonCollider2D", "fields": {"points": outline(cells, size)}},
                           {"type": "PolyominoPiece", "fields": {"points": [ref(i) for i in point_ids]}}],
            "children": [{"name": f"Cell{n}", "id": i, "position": [x, y, -0.01], "scale": [0.9, 0.9],
                          "components": [sprite(colour, order=5)]}
                         for n, (i, (x, y)) in enumerate(zip(point_ids, local))]})
        solved += [art(f"Solved{k}{n}", colour, [at[cell][0], at[cell][1], -0.1], [0.9, 0.9])
                   for n, cell in enumerate(cells)]
    normal_id, skip_id = ids.take(), ids.take()
    fields = {"positions": [ref(s["id"], "PolyominoSlot") for s in slots], "slotMask": PUZZLE_MASK,
              "snapDistance": 0.25, "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": slots + pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "PolyominoBoard", fields, children, [10.5, 6.4]
