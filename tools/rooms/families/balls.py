"""The "balls" puzzle family: a close-up of `BallBoxMinigame`.

The ball box: groups 0 to 2 of two positions each and a spare group of two,
balls mixed.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider


def build(p, ids):
    d = p["data"]
    kinds = len(d["groups"]) - 1
    groups = []
    for g, balls in enumerate(d["groups"]):
        group_id = ids.take()
        positions = []
        for k in range(d["size"]):
            position = {"name": f"Position{k}", "id": ids.take(), "position": [0, round(0.6 - 1.2 * k, 2), 0]}
            if k < len(balls):
                position["children"] = [{
                    "name": f"{p['name']}Ball{g}{k}", "position": [0, 0, -1], "scale": [0.8, 0.8],
                    "components": [sprite(tint(balls[k], kinds), order=1), collider([1, 1]),
                                   {"type": "BallPiece", "fields": {"index": balls[k]}}]}]
            positions.append(position)
        spare = g == kinds
        groups.append({"name": f"{p['name']}{'Spare' if spare else 'Group' + str(g)}", "id": group_id,
                       "layer": PUZZLE_LAYER, "position": [round((g - kinds / 2) * 1.6, 2), -0.2, -0.1],
                       "components": [collider([1.2, 2.6]),
                                      {"type": "BallGroup", "fields": {
                                          "indexGrupe": -1 if spare else g,
                                          "pozicije": [ref(o["id"]) for o in positions]}}],
                       "children": [art("Tube", [0.25, 0.25, 0.3, 1] if spare else tint(g, kinds, 0.4),
                                        [0, 0, 0.02], [1.1, 2.5])] + positions})
    fields = {"mask": PUZZLE_MASK, "grupe": [ref(o["id"], "BallGroup") for o in groups]}
    return "BallBoxMinigame", fields, groups, [len(groups) * 1.6 + 0.4, 3.4]
