"""The "wires" puzzle family: a close-up of `SwapBoardMinigame`.

The wires: one place each; a press holds the back button, a tap is judged like
a drop.
"""

from rooms.objects import ref
from rooms.parts import PUZZLE_MASK, row_places, swap_pieces


def build(p, ids):
    d = p["data"]
    places = [[0, -x] for x, _ in row_places(len(d["start"]), 1.0)]
    pieces = swap_pieces(p, ids, places, [[k] for k in range(len(d["start"]))], [3, 0.35], [1, 1])
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5,
              "holdBlock": "press", "dragOrder": 110, "restOrder": 90, "tapResolves": True}
    return "SwapBoardMinigame", fields, pieces, [3.6, len(pieces) * 1.0 + 0.4]
