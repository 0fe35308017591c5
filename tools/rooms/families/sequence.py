"""The "sequence" puzzle family: a close-up of `SequenceMemory`.
"""

from rooms.objects import ref, sprite
from rooms.parts import OVERLAY_COLOURS, collider, grid


CLEAR = [0, 0, 0, 0]


def overlay(name, object_id):
    return {"name": name, "id": object_id, "position": [0, 0, -0.01], "scale": [1, 1],
            "components": [sprite(CLEAR)]}


def build(p, ids):
    d = p["data"]
    buttons = []
    for k, at in enumerate(grid(d["buttons"], 3, 1.2)):
        button_id = ids.take()
        lights = {c: ids.take() for c in OVERLAY_COLOURS}
        buttons.append({"name": f"{p['name']}Button{k}", "id": button_id, "position": [at[0], at[1], -0.1],
                        "scale": [1, 1],
                        "components": [sprite([0.35, 0.35, 0.4, 1]), collider([1, 1]),
                                       {"type": "SequenceButton", "fields": {
                                           "ID": k,
                                           **{c.lower(): ref(i, "SpriteRenderer") for c, i in lights.items()}}}],
                        "children": [overlay(c, i) for c, i in lights.items()]})
    fields = {"allButtons": [ref(b["id"], "SequenceButton") for b in buttons],
              "sequences": [{"sequenceList": s} for s in d["sequences"]], "sequencesToComplete": len(d["sequences"])}
    return "SequenceMemory", fields, buttons, [4, 3]
