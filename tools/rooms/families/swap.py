"""The "swap" puzzle family: a close-up of `SwapBoardMinigame`.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, grid


def build(p, ids):
    d = p["data"]
    places = grid(len(d["start"]), 2, 1.6)
    pieces = []
    for k, place in enumerate(d["start"]):
        x, y = places[place]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": [x, y, -0.1],
                       "scale": [1.4, 1.4],
                       "components": [sprite(tint(min(d["finals"][k]), len(places))), collider([1, 1]),
                                      {"type": "SwapPiece", "fields": {"currentID": place,
                                                                       "finalIDs": d["finals"][k]}}],
                       "children": [art("Mark", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5}
    return "SwapBoardMinigame", fields, pieces, [4, 4]
