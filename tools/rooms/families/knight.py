"""The "knight" puzzle family: a close-up of `KnightTourBoard`.

The knight: every square of a 3 x 4 board visited by knight's jumps, crossing
its path as it likes.
"""

import sys

from rooms.objects import art, ref, sprite
from rooms.parts import collider, grid


def knight_jumps(k, columns, rows):
    r, c = divmod(k, columns)
    return [(r + dr) * columns + c + dc for dr, dc in ((-2, -1), (-2, 1), (-1, -2), (-1, 2), (1, -2), (1, 2),
                                                     (2, -1), (2, 1))
            if 0 <= r + dr < rows and 0 <= c + dc < columns]


def build(p, ids):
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
