"""The "vases" puzzle family: builds the close-up of another family with its own data.
"""

from rooms.families.swap import build as build_swap
from rooms.objects import art, ref, tint


def build(p, ids):
    controller, fields, pieces, body = build_swap(p, ids)
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(min(finals), len(finals)), pieces[0]["position"], [1.4, 1.4])
              for k, finals in enumerate(p["data"]["finals"])]
    for k, o in enumerate(solved):  # each vase drawn on the place it wants
        place = [i for i, q in enumerate(pieces) if p["data"]["start"][i] == p["data"]["finals"][k][0]][0]
        o["position"] = list(pieces[place]["position"])
    fields.update({"swapReaction": "vazeRelease", "holdBlock": "press", "normalObj": ref(normal_id),
                   "skipObj": ref(skip_id), "analyticsId": p["name"]})
    children = [{"name": "Normal", "id": normal_id, "children": pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return controller, fields, children, body
