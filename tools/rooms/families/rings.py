"""The "rings" puzzle family: a close-up of `WindowRingsMinigame`.

Graduations every 15 degrees on each ring, for the test driver's fingers.
"""

import math

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid


def build(p, ids):
    d = p["data"]
    rings = []
    for k, (angle, at) in enumerate(zip(d["start"], grid(len(d["start"]), 2, 2.4))):
        ring_id = ids.take()
        rings.append({"name": f"{p['name']}Ring{k}", "id": ring_id, "position": [at[0], at[1], -0.1],
                      "rotation": [0, 0, angle],
                      "components": [sprite(tint(k, len(d["start"]))), collider([1, 1]),
                                     {"type": "WindowRing", "fields": {"kazaljka": k, "pivot": ref(ring_id),
                                                                       "snapAngle": 0, "window": 10}}],
                      "scale": [2, 2],
                      "children": [art("Pointer", [0.1, 0.1, 0.1, 1], [0.3, 0, -0.01], [0.4, 0.08])]})
    fields = {"krugovi": [ref(r["id"], "WindowRing") for r in rings]}
    ticks = [t for ring in rings for t in graduations(ring["name"], ring["position"])] if d.get("ticks") else []
    return "WindowRingsMinigame", fields, rings + ticks, [5.4, 5.4]


def graduations(name, centre, radius=0.6, step=15, marked=()):
    """Marks "<name>Tick<a>" around a turning part, one each `step` degrees counterclockwise
    from its right (a in degrees), within its collider: where a finger turning it passes.
    The angles in `marked` are drawn green."""
    return [art(f"{name}Tick{a}", [0.3, 0.9, 0.3, 1] if a in marked else [0.8, 0.8, 0.8, 1],
                [round(centre[0] + radius * math.cos(math.radians(a)), 3),
                 round(centre[1] + radius * math.sin(math.radians(a)), 3), -0.3], [0.06, 0.06])
            for a in range(0, 360, step)]
