"""The "police" puzzle family: builds the close-up of another family with its own data.

Lamp k lights for pieces 2k and 2k+1.
"""

from rooms.families.swap import build as build_swap
from rooms.objects import art, ref


def build(p, ids):
    controller, fields, pieces, body = build_swap(p, ids)
    lamps = [art(f"{p['name']}Lamp{k}", [1, 0.25, 0.2, 1], [-2.6, round(0.8 - 1.6 * k, 2), -0.1], [0.4, 0.4],
                 object_id=ids.take(), active=False) for k in range(len(pieces) // 2)]
    fields.update({"lightObjects": [ref(lamp["id"]) for lamp in lamps], "dropRadius": 0.2, "dragOrder": 3,
                   "restOrder": 2, "holdBlock": "press", "analyticsId": p["name"]})
    return controller, fields, pieces + lamps, [body[0] + 1.4, body[1]]
