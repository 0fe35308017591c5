"""The "diodes" puzzle family: builds the close-up of another family with its own data.

The diodes: buttons Blue 1 to 4 (1 to 4) and Orange 1 to 4 (5 to 8); a wrong
press puts every diode out.
"""

from rooms.families.ordered import build as build_ordered
from rooms.placement import puzzle
from rooms.objects import art, ref


def build(p, ids):
    d = p["data"]
    controller, fields, keys, body = build_ordered(
        puzzle(p["room"], p["name"], p["trigger"], "ordered", first=1, last=8, code=d["code"], reset=True), ids)
    for key in keys:  # the orange buttons in the second row
        key["name"] = key["name"].replace("Key", "Blue" if int(key["name"][-1]) <= 4 else "Orange")
    diodes = [art(f"{p['name']}Diode{k}", [1, 0.3, 0.2, 1], [round((k - (len(d["code"]) - 1) / 2) * 0.7, 2), 1.9, -0.1],
                  [0.35, 0.35], object_id=ids.take(), active=False) for k in range(len(d["code"]))]
    fields.update({"pressReaction": "piecePress", "releaseReaction": "pieceRelease",
                   "progressLights": [ref(o["id"]) for o in diodes], "exitHoldSeconds": 0.45})
    return controller, fields, keys + diodes, [body[0], body[1] + 1.4]
