"""The "fridge" puzzle family: a close-up of `TurningTilesMinigame`.

The fridge shapes: each piece turns 45 degrees per tap and then shows its next
shape.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid, turn_tile


SHAPE_SIZES = [[0.8, 0.8], [0.9, 0.35], [0.35, 0.9], [0.6, 0.6]]


def build(p, ids):
    d = p["data"]
    pieces = []
    for k, (start, final, at) in enumerate(zip(d["start"], d["final"], grid(len(d["start"]), 3, 1.6))):
        shapes = [art(f"Shape{v}", tint(v, d["shapes"]), [0, 0, -0.01], SHAPE_SIZES[v % len(SHAPE_SIZES)],
                      object_id=ids.take(), active=v == start) for v in range(d["shapes"])]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                       "scale": [1.2, 1.2],
                       "components": [sprite([0.9, 0.9, 0.92, 1]), collider([1, 1]),
                                      turn_tile(currentID=start, goodIDs=[final],
                                                pictures=[ref(s["id"]) for s in shapes])],
                       "children": shapes})
    fields = {"allPieces": [ref(t["id"], "TurnTile") for t in pieces], "stepDegrees": -45, "turnSeconds": 0.13,
              "cumulativeTurn": True, "advanceBeforeBlend": True, "turnBlock": ""}
    return "TurningTilesMinigame", fields, pieces, [5.2, 2.4]
