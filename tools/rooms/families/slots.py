"""The "slots" puzzle family: a close-up of `SlotPuzzle`.

A loop of four tiles on a 2 x 2 grid; the tiles start on the wrong points.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, grid


def build(p, ids):
    n = p["data"]["pieces"]
    slots, pieces = [], []
    for k, at in enumerate(grid(n, n, 1.8, top=1.2)):
        slots.append({"name": f"{p['name']}Slot{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [at[0], at[1], -0.05],
                      "components": [sprite([0.25, 0.25, 0.3, 1]), collider([1, 1]),
                                     {"type": "DropSlot", "fields": {"id": k}}],
                      "scale": [1.4, 1.4]})
    # the loose pieces lie in a row below, in another order than their slots
    for k in range(n):
        at = round(((n - 1 - k) - (n - 1) / 2) * 1.5, 2)
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [at, -2.4, -0.1],
                       "scale": [1.3, 1.3], "components": [sprite(tint(k, n)), collider([1, 1]),
                                      {"type": "SlotPiece", "fields": {"finalID": k,
                                                                       "correctTriggerPos": ref(slots[k]["id"],
                                                                                                "DropSlot")}}]})
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, n), [s["position"][0], s["position"][1], -0.1], [1.3, 1.3])
              for k, s in enumerate(slots)]
    fields = {"mask": PUZZLE_MASK, "allPieces": [ref(o["id"], "SlotPiece") for o in pieces],
              "NormalObj": ref(normal_id), "SkipObj": ref(skip_id), "dropRadius": 2}
    children = [{"name": "Normal", "id": normal_id, "children": slots + pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "SlotPuzzle", fields, children, [n * 1.8 + 0.6, 5.6]
