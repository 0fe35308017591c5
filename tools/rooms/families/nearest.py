"""The "nearest" puzzle family: a close-up of `NearestPointBoard`.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, grid


SIDES = ("left", "right", "up", "down")


def build(p, ids):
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
