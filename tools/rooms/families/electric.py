"""The "electric" puzzle family: a close-up of `RowSwapMinigame`.

The electric box: two rows of four; a piece swaps with the nearest of its own
row.
"""

from rooms.objects import art, ref, tint
from rooms.parts import row_piece, row_places


def build(p, ids):
    d = p["data"]
    pieces = []
    for r, (starts, y) in enumerate(zip(d["start"], (0.9, -0.9))):
        places = row_places(len(starts), 1.3, y)
        for k, place in enumerate(starts):
            pieces.append(row_piece(f"{p['name']}{'Up' if r == 0 else 'Down'}{k}", ids.take(), places[place],
                                    tint(k, len(starts), 0.9 if r == 0 else 0.6),
                                    {"currentID": place, "finalID": k, "up": r == 0}))
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{r}{k}", tint(k, len(starts), 0.9 if r == 0 else 0.6), [at[0], at[1], -0.1], [1, 1])
              for r, (starts, y) in enumerate(zip(d["start"], (0.9, -0.9))) for k, at in enumerate(row_places(len(starts), 1.3, y))]
    fields = {"allPieces": [ref(o["id"], "RowPiece") for o in pieces], "nearestInRow": True, "rowHalfWidth": 4,
              "heldOrder": 50, "slideOrder": 51, "restOrder": 30, "pressBlock": "", "releaseReaction": "",
              "slideBlock": "swapPieces", "returnBlock": "returnToPlace", "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "RowSwapMinigame", fields, children, [6, 3.2]
