"""The "gears" puzzle family: a close-up of `GearsMinigame`.

Eight pieces around a gear of eight slots; each move turns the gear one slot
on.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, on_circle, point


DARK = [0.1, 0.1, 0.12, 1]


def build(p, ids):
    d = p["data"]
    gear_id = ids.take()
    slot = [90 + 45 * s for s in range(8)]  # slot s+1 lies one 45-degree turn on
    starts = [point(f"Start{s}", ids.take(), on_circle(d["outer"], a)) for s, a in enumerate(slot)]
    ends = [point(f"End{s}", ids.take(), on_circle(d["inner"], a)) for s, a in enumerate(slot)]
    gear = {"name": f"{p['name']}Gear", "id": gear_id, "position": [0, 0, -0.05],
            "children": [art("Wheel", [0.55, 0.5, 0.35, 1], [0, 0, 0.02], [3.2, 3.2]),
                         art("Hub", [0.3, 0.28, 0.2, 1], [0, 0, 0.01], [0.6, 0.6]),
                         art("Notch", DARK, [0, 0.55, 0.01], [0.12, 0.5])]
            + [art(f"Slot{s}", [0.35, 0.3, 0.2, 1], on_circle(d["inner"], a, 0.01), [0.8, 0.8])
               for s, a in enumerate(slot)]}
    pieces = []
    for k in range(8):
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": starts[k]["position"][:2] + [-0.15], "scale": [0.7, 0.7],
                       "components": [sprite(tint(k, 8), order=5), collider([1, 1]),
                                      {"type": "GearPiece", "fields": {"endPos": ref(ends[k]["id"])}}],
                       "children": [art("Mark", DARK, [0, 0.3, -0.01], [0.2, 0.2])]})
    fields = {"bigGear": ref(gear_id), "allStartPositions": [ref(o["id"]) for o in starts],
              "allEndPositions": [ref(o["id"]) for o in ends], "allPieces": [ref(o["id"], "GearPiece") for o in pieces],
              "puzzlePieceMask": PUZZLE_MASK}
    size = d["outer"] * 2 + 1.2
    return "GearsMinigame", fields, starts + ends + [gear] + pieces, [size, size]
