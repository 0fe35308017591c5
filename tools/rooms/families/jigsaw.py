"""The "jigsaw" puzzle family: a close-up of `SwapBoardMinigame`.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, circle, grid


def build(p, ids):
    d = p["data"]
    places = grid(len(d["start"]), 3, 1.5)
    pieces = []
    for k, place in enumerate(d["start"]):
        x, y = places[place]
        frame = ids.take()
        pieces.append({"name": f"JigsawPiece{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.1],
                       "scale": [1.4, 1.4],
                       "components": [sprite(tint(k, len(places))), circle(0.5),
                                      {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": [k],
                                                                       "selectedState": ref(frame)}}],
                       "children": [art("Frame", [1, 1, 1, 0.5], [0, 0, 0.01], [1.15, 1.15], object_id=frame,
                                        active=False)]})
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5}
    return "SwapBoardMinigame", fields, pieces, [5, 3.4]
