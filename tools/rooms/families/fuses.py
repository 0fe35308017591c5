"""The "fuses" puzzle family: a close-up of `Room_H5_FuseBoxMinigame`.
"""

import math

from rooms.objects import art, ref, sprite
from rooms.parts import collider, two_pictures


WIRES = {1: ("red", [1, 0.2, 0.2, 1]), 2: ("green", [0.2, 0.8, 0.3, 1]), 3: ("blue", [0.25, 0.4, 1, 1])}


def build(p, ids):
    d = p["data"]
    terminals, wires, fields = [], [], {}
    rows = {}
    for side, x in (("left", -1.8), ("right", 1.8)):
        for k, colour in enumerate(d[side]):
            y = 1.2 - 1.2 * k
            rows.setdefault(colour, []).append(y)
            terminals.append({"name": f"Terminal{side.capitalize()}{k}", "id": ids.take(), "position": [x, y, -0.1],
                              "scale": [0.8, 0.8],
                              "components": [sprite(WIRES[colour][1]), collider([1, 1]),
                                             {"type": "Room_H5_FuseTerminal", "fields": {"ID": colour}}],
                              "children": [art("Highlight", [1, 1, 1, 0.6], [0, 0, -0.01], [1.3, 1.3],
                                               active=False)]})
    for colour, (name, rgb) in WIRES.items():
        loose, tight = ids.take(), ids.take()
        y_left, y_right = rows[colour]
        angle = math.degrees(math.atan2(y_right - y_left, 3.6))
        length = math.hypot(3.6, y_right - y_left)
        wires += [art(f"{name.capitalize()}WireLoose", rgb, [-1.2, y_left - 0.3, -0.05], [0.8, 0.08],
                      object_id=loose),
                  {"name": f"{name.capitalize()}WireConnected", "id": tight, "active": False,
                   "position": [0, round((y_left + y_right) / 2, 3), -0.05], "rotation": [0, 0, round(angle, 3)],
                   "scale": [round(length, 3), 0.1], "components": [sprite(rgb)]}]
        fields[f"{name}WireUnconect"] = ref(loose)
        fields[f"{name}WireConect"] = ref(tight)
    solved = [art(f"Solved{n.capitalize()}", rgb, [0, 1.2 - 1.2 * (c - 1), -0.05], [3.6, 0.1])
              for c, (n, rgb) in WIRES.items()]
    normal_id, skip_id, children = two_pictures(ids, terminals + wires, solved)
    fields.update({"allPieces": [ref(t["id"], "Room_H5_FuseTerminal") for t in terminals],
                   "normalObj": ref(normal_id), "skipObj": ref(skip_id)})
    return "Room_H5_FuseBoxMinigame", fields, children, [5, 4.2]
