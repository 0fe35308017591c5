"""The "dials" puzzle family: a close-up of `TurningDialsMinigame`.
"""

import math

from rooms.objects import art, ref, sprite, tint
from rooms.parts import GREEN, circle


def build(p, ids):
    d = p["data"]
    dials = []
    for k, (start, final) in enumerate(zip(d["start"], d["finals"])):
        x = (k - (len(d["start"]) - 1) / 2) * 2.2
        dials.append({"name": f"SafeDial{k}", "id": ids.take(), "position": [x, 0, -0.1],
                      "rotation": [0, 0, -45 * start], "scale": [1.8, 1.8],
                      "components": [sprite(tint(k, 3)), circle(0.5),
                                     {"type": "TurningDial", "fields": {"currentID": start, "finalID": final,
                                                                        "states": 8, "stepDegrees": -45}}],
                      "children": [art("Pointer", [0.1, 0.1, 0.1, 1], [0, 0.35, -0.01], [0.08, 0.3])]})
    # the marks of the solution around each dial
    marks = [art(f"Mark{k}", GREEN, [round(dl["position"][0] + 1.3 * math.cos(math.radians(90 - 45 * f)), 3),
                                      round(1.3 * math.sin(math.radians(90 - 45 * f)), 3), -0.1], [0.2, 0.2])
             for k, (dl, f) in enumerate(zip(dials, d["finals"]))]
    fields = {"easeType": 21, "allPieces": [ref(o["id"], "TurningDial") for o in dials]}
    return "TurningDialsMinigame", fields, dials + marks, [7, 3.6]
