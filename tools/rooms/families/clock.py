"""The "clock" puzzle family: a close-up of `SwapBoardMinigame`.

The clock: its parts exchanged by dragging one onto another, judged 0.1 s after
each exchange.
"""

import math

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider


def build(p, ids):
    start = p["data"]["start"]
    n = len(start)
    places = [[round(1.5 * math.cos(math.radians(90 - 360 * k / n)), 2),
               round(1.5 * math.sin(math.radians(90 - 360 * k / n)), 2)] for k in range(n)]
    parts = []
    for k, place in enumerate(start):
        x, y = places[place]
        parts.append({"name": f"{p['name']}Part{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [x, y, -0.1], "scale": [0.9, 0.9],
                      "components": [sprite(tint(k, n), order=5), collider([1, 1]),
                                     {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": [k]}}],
                      "children": [art("Hour", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    face = art(f"{p['name']}Face", [0.9, 0.9, 0.85, 1], [0, 0, 0.02], [4.2, 4.2])
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in parts], "dropRadius": 0.5,
              "checkDelay": 0.1}
    return "SwapBoardMinigame", fields, [face] + parts, [4.6, 4.6]
