"""The "green_tiles" puzzle family: a close-up of `TurningTilesMinigame`.

The green tiles: quarter turns clockwise, right at state 0 (or 2 when the tile
is symmetrical).
"""

from rooms.objects import ref
from rooms.parts import grid, marked_tile, turn_tile


TILE_GREEN = [0.3, 0.7, 0.35, 1]


def build(p, ids):
    d = p["data"]
    tiles = []
    for k, (start, symmetrical, at) in enumerate(zip(d["start"], d["symmetrical"], grid(len(d["start"]), 3, 1.3))):
        marks = [(0, 0.38, [0.8, 0.16])] + ([(0, -0.38, [0.8, 0.16])] if symmetrical else [(0.38, 0, [0.16, 0.4])])
        tiles.append(marked_tile(f"{p['name']}Tile{k}", ids.take(), at, TILE_GREEN, -90 * start, marks,
                                 components=[turn_tile(currentID=start, goodIDs=[0], symmetrical=symmetrical)]))
    fields = {"allPieces": [ref(t["id"], "TurnTile") for t in tiles], "stepDegrees": -90, "turnSeconds": 0.15,
              "easeType": d["ease"], "turnBlock": "rotatePiece", "pressReaction": "piecePressDigital",
              "disableCollidersAtFinish": True}
    return "TurningTilesMinigame", fields, tiles, [4.4, 3.2]
