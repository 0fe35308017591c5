"""The "windows" puzzle family: a close-up of `WindowRingsMinigame`.

The safe's rings: the small one on 140..180 (snap 160), the large one on
240..280 (snap 260).
"""

import math

from rooms.objects import art, ref, sprite, tint


def build(p, ids):
    rings = []
    for k, (angle, snap, window) in enumerate(p["data"]["rings"]):
        ring_id = ids.take()
        size = 1.8 + 0.8 * k
        rings.append({"name": f"{p['name']}Ring{k}", "id": ring_id, "position": [-1.5 + 3.2 * k, 0, -0.1],
                      "rotation": [0, 0, angle], "scale": [size, size],
                      "components": [sprite(tint(k, 3)), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                     {"type": "WindowRing", "fields": {"kazaljka": k, "pivot": ref(ring_id),
                                                                       "snapAngle": snap, "window": window,
                                                                       "edgesInWindow": True}}],
                      "children": [art("Pointer", [0.1, 0.1, 0.1, 1], [0.4, 0, -0.01], [0.2, 0.05])]})
    # graduations every 15 degrees on each ring (they stay as it turns), its window's green
    ticks = []
    for k, (ring, (_, snap, window)) in enumerate(zip(rings, p["data"]["rings"])):
        x, radius = ring["position"][0], round(ring["scale"][0] / 2 * 0.65, 3)  # on the ring: a press there grabs it
        ticks += [art(f"{p['name']}Ring{k}Tick{a}",
                      [0.3, 0.9, 0.3, 1] if abs((a - snap + 180) % 360 - 180) <= window else [0.8, 0.8, 0.8, 1],
                      [round(x + radius * math.cos(math.radians(a)), 3), round(radius * math.sin(math.radians(a)), 3),
                       -0.2], [0.08, 0.08]) for a in range(0, 360, 15)]
    fields = {"krugovi": [ref(r["id"], "WindowRing") for r in rings], "pressReaction": "piecePress",
              "releaseReaction": "pieceRelease"}
    return "WindowRingsMinigame", fields, rings + ticks, [6.6, 3.8]
