"""The "ordered" puzzle family: a close-up of `OrderedPresses`.

The bulbs and the hand fire nothing at a press and release after the check;
each guitar string fires "wireRelease" and its number at the press, nothing at
a release.
"""

from rooms.objects import art, ref, tint
from rooms.parts import collider, grid


def build(p, ids):
    d = p["data"]
    values = list(range(d["first"], d["last"] + 1))
    columns = min(len(values), 5)
    keys = []
    for v, at in zip(values, grid(len(values), columns, 1.1)):
        key_id, down_id, up_id = ids.take(), ids.take(), ids.take()
        keys.append({"name": f"{p['name']}Key{v}", "id": key_id, "position": [at[0], at[1], -0.1],
                     "components": [collider([0.9, 0.9]),
                                    {"type": "OrderedPressKey", "fields": {"BtnIndex": v, "pressed": ref(down_id),
                                                                           "released": ref(up_id)}}],
                     "children": [art("Up", tint(v - d["first"], len(values)), [0, 0, -0.01], [0.9, 0.9],
                                      object_id=up_id),
                                  art("Down", [0.95, 0.95, 0.6, 1], [0, 0, -0.01], [0.8, 0.8], object_id=down_id,
                                      active=False)]})
    fields = {"buttons": [ref(k["id"], "OrderedPressKey") for k in keys], "wanted": d["code"],
              "resetOnWrong": d.get("reset", True), **d.get("reactions", {})}
    rows = (len(values) + columns - 1) // columns
    return "OrderedPresses", fields, keys, [columns * 1.1 + 0.6, rows * 1.1 + 0.6]
