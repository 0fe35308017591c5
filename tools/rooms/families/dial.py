"""The "dial" puzzle family: a close-up of `TargetAngleDial`.
"""

import math

from rooms.objects import art, ref, sprite
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    valve_id, shadow_id = ids.take(), ids.take()
    valve = {"name": f"{p['name']}Wheel", "id": valve_id, "position": [0, 0, -0.1], "scale": [3, 3],
             "components": [sprite([0.7, 0.2, 0.2, 1]), collider([1, 1])],
             "children": [art(f"{p['name']}Handle", [0.95, 0.95, 0.95, 1], [0.35, 0, -0.01], [0.3, 0.12])]}
    shadow = art(f"{p['name']}Shadow", [0, 0, 0, 0.4], [0.15, -0.15, -0.05], [3, 3], object_id=shadow_id)
    # a tick every 15 degrees at the handle's radius, the targets' ticks green
    targets = {a for a, _ in d["targets"]}
    ticks = [art(f"{p['name']}Tick{a}", [0.3, 0.9, 0.3, 1] if a in targets else [0.8, 0.8, 0.8, 1],
                 [round(1.05 * math.cos(math.radians(a)), 3), round(1.05 * math.sin(math.radians(a)), 3), -0.2],
                 [0.12, 0.12]) for a in range(0, 360, 15)]
    fields = {"valve": ref(valve_id), "valveShadow": ref(shadow_id),
              "winPositions": [{"staticAngle": a, "counterclockwise": ccw} for a, ccw in d["targets"]],
              "valveRestartSpeed": d["speed"], "tries": d["tries"], "rotateOffset": d["tolerance"]}
    return "TargetAngleDial", fields, [shadow, valve] + ticks, [4, 4]
