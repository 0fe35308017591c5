"""The "sticks" puzzle family: a close-up of `SwapBoardMinigame`.

The sticks: each stands on a place its finalIDs allow; two share a pair of
places.
"""

from rooms.objects import ref
from rooms.parts import PUZZLE_MASK, row_places, swap_pieces


def build(p, ids):
    d = p["data"]
    pieces = swap_pieces(p, ids, row_places(len(d["start"]), 1.2), d["finals"], [0.6, 2.6], [1, 1])
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in pieces], "dropRadius": 0.5}
    return "SwapBoardMinigame", fields, pieces, [len(pieces) * 1.2 + 0.6, 3.2]
