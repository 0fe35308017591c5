"""The "colour_keypad" puzzle family: its close-up's controller, fields and
objects.

The colour keypad: each key steps through four colours at the press.
"""

from rooms.art import marked
from rooms.objects import art, ref, tint
from rooms.parts import collider, grid


def build(p, ids):
    d = p["data"]
    keys = []
    for k, (start, final, at) in enumerate(zip(d["start"], d["final"], grid(len(d["start"]), 4, 1.2))):
        colours = [marked(art(f"Colour{v}", tint(v, d["colours"]), [0, 0, -0.01], [0.9, 0.9], object_id=ids.take(),
                              active=v == start), v) for v in range(d["colours"])]
        keys.append({"name": f"{p['name']}Key{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                     "components": [collider([1, 1]),
                                    {"type": "CycleTile", "fields": {"currentID": start, "finalID": final,
                                                                     "piecesSprites": [ref(c["id"]) for c in colours]}}],
                     "children": colours})
    # the colours to enter, shown above the keys
    clue = [marked(art(f"Clue{k}", tint(v, d["colours"]), [round((k - 1.5) * 0.6, 2), 1.2, -0.1], [0.4, 0.4]), v)
            for k, v in enumerate(d["final"])]
    fields = {"allPieces": [ref(k["id"], "CycleTile") for k in keys]}
    return "ColourKeypadMinigame", fields, keys + clue, [5.2, 3.2]
