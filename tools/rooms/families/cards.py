"""The "cards" puzzle family: a close-up of `SlotPuzzle`.

The cards: any free slot takes a card; a full table that is wrong is cleared
after 0.4 s.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, grid


def build(p, ids):
    n = p["data"]["cards"]
    slots, cards = [], []
    for k, at in enumerate(grid(n, n, 1.6, top=1.2)):
        slots.append({"name": f"{p['name']}Slot{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [at[0], at[1], -0.05],
                      "components": [sprite(tint(k, n, 0.45)), collider([1, 1]),
                                     {"type": "DropSlot", "fields": {"id": k}}],
                      "scale": [1.1, 1.5]})
    for k in range(n):
        at = round(((n - 1 - k) - (n - 1) / 2) * 1.5, 2)
        cards.append({"name": f"{p['name']}Card{k}", "id": ids.take(), "position": [at, -1.6, -0.1],
                      "scale": [1, 1.4], "components": [sprite(tint(k, n), order=81), collider([1, 1]),
                                     {"type": "SlotPiece", "fields": {"finalID": k,
                                                                      "correctTriggerPos": ref(slots[k]["id"],
                                                                                               "DropSlot")}}]})
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, n), [s["position"][0], s["position"][1], -0.1], [1, 1.4])
              for k, s in enumerate(slots)]
    fields = {"mask": PUZZLE_MASK, "allPieces": [ref(o["id"], "SlotPiece") for o in cards],
              "NormalObj": ref(normal_id), "SkipObj": ref(skip_id), "dropRadius": 2, "heldOrder": 85,
              "restOrder": 81, "anyFreeSlot": True, "refreshSeconds": 0.4}
    children = [{"name": "Normal", "id": normal_id, "children": slots + cards},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "SlotPuzzle", fields, children, [n * 1.6 + 0.6, 4.6]
