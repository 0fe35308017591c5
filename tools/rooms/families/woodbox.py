"""The "woodbox" puzzle family: a close-up of `SwapBoardMinigame`.
"""

from rooms.objects import ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, grid


def build(p, ids):
    places = grid(len(p["data"]["start"]), 2, 1.6)
    pieces = []
    for k, place in enumerate(p["data"]["start"]):
        x, y = places[place]
        look = ids.take()
        pieces.append({"name": f"BoxPiece{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.1],
                       "scale": [1.4, 1.4],
                       "components": [sprite([0.55, 0.38, 0.22, 1]), collider([1, 1]),
                                      {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": [k],
                                                                       "spriteRenderer": ref(look, "SpriteRenderer"),
                                                                       "ownOrderOffset": 1}}],
                       "children": [{"name": "Carving", "id": look, "position": [0, 0, -0.01], "scale": [0.5, 0.5],
                                     "components": [sprite(tint(k, len(places)))]}]})
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5,
              "holdBlock": "press"}
    return "SwapBoardMinigame", fields, pieces, [4, 4]
