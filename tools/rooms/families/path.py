"""The "path" puzzle family: a close-up of `PathMemoryGrid`.

The path grid: one field a row, the path shown by the room's clue.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider, row_xs


PATH_COLOURS = {"Green": [0.3, 0.9, 0.35, 1], "Blue": [0.3, 0.5, 1, 1], "Red": [0.95, 0.25, 0.25, 1]}


def build(p, ids):
    d = p["data"]
    fields_ = []
    for r in range(len(d["path"])):
        for c, x in enumerate(row_xs(d["columns"], 1.2)):
            pictures = [art(colour, rgba, [0, 0, -0.01], [0.85, 0.85], active=False)
                        for colour, rgba in PATH_COLOURS.items()]
            fields_.append({"name": f"{p['name']}Field{r}{c}", "id": ids.take(),
                            "position": [x, round(-2.4 + 1.2 * r, 2), -0.1],
                            "components": [sprite([0.3, 0.3, 0.35, 1]), collider([1, 1]),
                                           {"type": "PathGridField", "fields": {"rowID": r, "fieldID": c}}],
                            "children": pictures})
    fields = {"allBlocks": [ref(f["id"], "PathGridField") for f in fields_], "finalList": d["path"]}
    return "PathMemoryGrid", fields, fields_, [d["columns"] * 1.2 + 0.6, len(d["path"]) * 1.2 + 0.6]
