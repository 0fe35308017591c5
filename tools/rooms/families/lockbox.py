"""The "lockbox" puzzle family: a close-up of `ElementLockbox`.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid


ELEMENTS = ["Fire", "Water", "Wind", "Snow", "Mountain", "Thunder"]


def build(p, ids):
    d = p["data"]
    display_id = ids.take()
    rows = []
    for r in range(3):
        row_id = ids.take()
        pictures = [art(e, tint(k, len(ELEMENTS)), [0, 0, -0.01], [0.6, 0.6], active=False) for k, e in
                    enumerate(ELEMENTS)]
        for picture in pictures:
            picture["components"].append({"type": "ElementField", "fields": {"fieldType": picture["name"]}})
        rows.append({"name": f"Row{r}", "id": row_id, "position": [(r - 1) * 0.9, 0, 0], "children": pictures})
    display = {"name": f"{p['name']}Display", "id": display_id, "position": [0, 1.9, -0.1],
               "components": [{"type": "ElementDisplay", "fields": {"displayRows": [ref(r["id"]) for r in rows]}}],
               "children": [art("Screen", [0.15, 0.15, 0.2, 1], [0, 0, 0.01], [3, 0.9])] + rows}
    fields_ = []
    for k, (e, at) in enumerate(zip(ELEMENTS, grid(len(ELEMENTS), 3, 1.2, top=-0.6))):
        fields_.append({"name": f"{p['name']}{e}", "position": [at[0], at[1], -0.1], "scale": [1, 1],
                        "components": [sprite(tint(k, len(ELEMENTS))), collider([1, 1]),
                                       {"type": "ElementField", "fields": {"fieldType": e}}],
                        "children": [art("Sign", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    fields = {"solutionBlocks": d["solution"], "displayController": ref(display_id, "ElementDisplay")}
    return "ElementLockbox", fields, [display] + fields_, [4.4, 5]
