"""The "lenses" puzzle family: a close-up of `LensRowMinigame`.

Each lens a sixth of a turn per press; start and target states.
"""

import math

from rooms.objects import art, ref, sprite
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    lenses = []
    for k, (start, target) in enumerate(zip(d["start"], d["target"])):
        lenses.append({"name": f"{p['name']}Lens{k}", "id": ids.take(),
                       "position": [round((k - (len(d["start"]) - 1) / 2) * 1.8, 2), 0, -0.1],
                       "rotation": [0, 0, 60 * start], "scale": [1.2, 1.2],
                       "components": [sprite([0.6, 0.8, 0.95, 1]), collider([1, 1]),
                                      {"type": "Lens", "fields": {"currentID": start, "finalID": target}}],
                       "children": [art("Notch", [0.1, 0.1, 0.15, 1], [0.35, 0, -0.01], [0.3, 0.12])]})
    marks = [art(f"Target{k}", [0.3, 0.9, 0.3, 1],
                 [lenses[k]["position"][0] + round(0.9 * math.cos(math.radians(60 * t)), 2),
                  round(0.9 * math.sin(math.radians(60 * t)), 2), -0.05], [0.12, 0.12])
             for k, t in enumerate(d["target"])]
    normal_id, skip_id = ids.take(), ids.take()
    solved = [dict(art(f"Solved{k}", [0.6, 0.8, 0.95, 1], list(o["position"]), [1.2, 1.2]),
                   rotation=[0, 0, 60 * t]) for k, (o, t) in enumerate(zip(lenses, d["target"]))]
    fields = {"allLens": [ref(o["id"], "Lens") for o in lenses], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id), "easeType": 5}
    children = [{"name": "Normal", "id": normal_id, "children": lenses + marks},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "LensRowMinigame", fields, children, [len(lenses) * 1.8 + 0.8, 2.8]
