"""The "discs" puzzle family: a close-up of `Room_J5_DiscMinigame`.
"""

import math

from rooms.objects import art, ref, tint
from rooms.parts import GREEN, PUZZLE_LAYER, PUZZLE_MASK, circle


DISC_RADIUS = 0.7


def build(p, ids):
    starts = p["data"]["start"]
    n = len(starts)
    discs, points = [], []
    for k, start in enumerate(starts):
        x = round((k - (n - 1) / 2) * 2 * DISC_RADIUS, 3)
        icons = []
        for face in range(6):
            # only the faces meeting a neighbour at home share an icon: face 0 of
            # disc k and face 3 of disc k + 1
            icon = 100 + k if face == 0 else 100 + k - 1 if face == 3 and k > 0 else 1000 + 10 * k + face
            a = math.radians(60 * face)
            icons.append({"name": f"Icon{face}", "layer": PUZZLE_LAYER,
                          "position": [round(DISC_RADIUS * math.cos(a), 3), round(DISC_RADIUS * math.sin(a), 3), -0.01],
                          "components": [circle(0.1), {"type": "Room_J5_DiscTrigger", "fields": {"iconID": icon}}],
                          "children": [art("Look", tint(icon % 7, 7), [0, 0, 0], [0.22, 0.22])]})
        discs.append({"name": f"Disc{k}", "id": ids.take(), "position": [x, 0.4, -0.1], "rotation": [0, 0, -60 * start],
                      "components": [circle(0.45), {"type": "TurningDial", "fields": {
                          "currentID": start, "finalID": 0, "states": 6, "stepDegrees": -60}}],
                      "children": [art("Face", tint(k, n, 0.5), [0, 0, 0.01], [1.3, 1.3])] + icons})
        if k + 1 < n:
            points.append([round(x + DISC_RADIUS, 3), 0.4, 0])
    lamps = [art(f"Lamp{k}", GREEN, [round(-3.3 + 0.6 * k, 2), -1.2, -0.1], [0.35, 0.35], object_id=ids.take(),
                 active=False) for k in range(12)]
    fields = {"easeType": 21, "allPieces": [ref(o["id"], "TurningDial") for o in discs], "triggerPoints": points,
              "feedbacks": [ref(o["id"]) for o in lamps], "puzzleLayerMask": PUZZLE_MASK}
    return "Room_J5_DiscMinigame", fields, discs + lamps, [10.4, 3.6]
