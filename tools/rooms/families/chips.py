"""The "chips" puzzle family: a close-up of `RowSwapMinigame`.

The chips: solved when the first five by place read a > b > c = d > e (5 4 3 3
1 here).
"""

from rooms.objects import art, ref, tint
from rooms.parts import PUZZLE_MASK, row_piece, row_places


def build(p, ids):
    values = p["data"]["values"]
    chips = []
    for k, (value, at) in enumerate(zip(values, row_places(len(values), 1.3))):
        # the value as as many pips as it counts
        pips = [art(f"Pip{i}", [0.1, 0.1, 0.1, 1], [round((i - (value - 1) / 2) * 0.16, 2), 0, -0.01], [0.1, 0.1])
                for i in range(value)]
        chips.append(row_piece(f"{p['name']}Chip{k}", ids.take(), at, tint(value, 6),
                               {"currentID": k, "finalID": k, "chipsValue": value}, pips))
    fields = {"mask": PUZZLE_MASK, "allPieces": [ref(c["id"], "RowPiece") for c in chips], "valueRule": True,
              "heldOrder": 3, "slideOrder": 3, "restOrder": 2}
    return "RowSwapMinigame", fields, chips, [len(chips) * 1.3 + 0.6, 1.6]
