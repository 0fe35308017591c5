"""The "star" puzzle family: a close-up of `NearestPointBoard`.

The star: point k wants the piece of id k; the pieces start on other points.
"""

import math

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider


def build(p, ids):
    start = p["data"]["start"]
    n = len(start)
    points = [[round(2 * math.cos(math.radians(90 + 360 * k / n)), 2),
               round(2 * math.sin(math.radians(90 + 360 * k / n)) - 0.2, 2), -0.1] for k in range(n)]
    pieces = []
    for k, point in enumerate(start):
        x, y, z = points[point]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, z],
                       "scale": [0.9, 0.9], "components": [sprite(tint(k, n), order=122), collider([1, 1]),
                                                           {"type": "NearestPointTile", "fields": {"ID": k}}],
                       "children": [art("Sign", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    # each point shows the colour of the piece it wants
    spots = [art(f"{p['name']}Point{k}", tint(k, n, 0.4), [x, y, 0.02], [1.1, 1.1]) for k, (x, y, _) in enumerate(points)]
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, n), [x, y, z], [0.9, 0.9]) for k, (x, y, z) in enumerate(points)]
    fields = {"easeType": 0, "allPieces": [ref(o["id"], "NearestPointTile") for o in pieces],
              "puzzleLayerMask": PUZZLE_MASK, "allPoints": points, "finalIDs": list(range(n)),
              "pressReaction": "piecePressCoin", "releaseReaction": "pieceReleaseCoin",
              "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": spots + pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "NearestPointBoard", fields, children, [5, 5]
