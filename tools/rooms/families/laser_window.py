"""The "laser_window" puzzle family: its close-up's controller, fields and
objects.

The lasers: the middle one is fixed, already aligned.
"""

from rooms.families.rings import graduations
from rooms.objects import art, ref
from rooms.parts import circle, row_xs


def build(p, ids):
    d = p["data"]
    lasers, target = [], []
    for k, (angle, fixed, x) in enumerate(zip(d["start"], d["fixed"], row_xs(len(d["start"]), 2.4))):
        laser_id, light_id = ids.take(), ids.take()
        lit = abs((angle + 180) % 360 - 180) <= 5
        lasers.append({"name": f"{p['name']}Laser{k}", "id": laser_id, "position": [x, -0.6, -0.1],
                       "rotation": [0, 0, angle], "scale": [1.4, 1.4],
                       "components": [circle(0.5),
                                      {"type": "LaserRing", "fields": {"kazaljka": k, "pivot": ref(laser_id),
                                                                       "snapAngle": 0, "limitAngles": fixed,
                                                                       "lightToTurn": ref(light_id)}}],
                       "children": [art("Base", [0.5, 0.5, 0.55, 1] if fixed else [0.8, 0.3, 0.3, 1],
                                        [0, 0, -0.01], [0.7, 0.7]),
                                    art("Beam", [1, 0.2, 0.2, 0.8], [0, 0.9, -0.02], [0.06, 1.2])]})
        target.append(art(f"{p['name']}Light{k}", [0.3, 1, 0.4, 1], [x, 1.9, -0.1], [0.4, 0.4], object_id=light_id,
                          active=lit))
        target.append(art(f"{p['name']}Target{k}", [0.25, 0.25, 0.3, 1], [x, 1.9, -0.05], [0.5, 0.5]))
    # graduations around each laser that turns, the aligned one green
    marks = [t for o, fixed in zip(lasers, d["fixed"]) if not fixed
             for t in graduations(o["name"], o["position"], 0.55, 10, marked=(90,))]
    fields = {"allLasers": [ref(o["id"], "LaserRing") for o in lasers], "angleThreshold": 5}
    return "LaserRingsMinigame", fields, lasers + target + marks, [len(d["start"]) * 2.4 + 0.4, 5]
