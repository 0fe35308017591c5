"""The "fan" puzzle family: a close-up of `SwapBoardMinigame`.

The fan: each blade belongs on the place of its own number; the pieces start
shuffled.
"""

import math

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider


def build(p, ids):
    start = p["data"]["start"]
    n = len(start)
    places = [[round(2.2 * math.cos(math.radians(150 - 30 * k)), 2),
               round(2.2 * math.sin(math.radians(150 - 30 * k)) - 1.2, 2)] for k in range(n)]
    blades, spots = [], []
    for k, place in enumerate(start):
        x, y = places[place]
        mark_id = ids.take()
        blades.append({"name": f"{p['name']}Blade{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": [x, y, -0.1], "scale": [0.9, 1.3],
                       "components": [sprite(tint(k, n), order=5), collider([1, 1]),
                                      {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": [k],
                                                                       "positiveFeedback": ref(mark_id)}}],
                       "children": [art("Right", [0.3, 1, 0.3, 1], [0, 0.35, -0.01], [0.3, 0.15], object_id=mark_id,
                                        active=place == k)]})
    for k, (x, y) in enumerate(places):
        spots.append(art(f"Place{k}", tint(k, n, 0.35), [x, round(y - 0.95, 2), -0.05], [0.3, 0.3]))
    skip_id = ids.take()
    solved = {"name": "Solved", "id": skip_id, "active": False, "position": [0, 0, -0.2],
              "children": [art(f"Solved{k}", tint(k, n), [x, y, 0], [0.9, 1.3]) for k, (x, y) in enumerate(places)]}
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in blades], "dropRadius": 0.5,
              "dragOrder": 7, "restOrder": 5, "holdBlock": "piecePress", "skipObj": ref(skip_id),
              "keepColliders": True}
    return "SwapBoardMinigame", fields, blades + spots + [solved], [5.4, 3.8]
