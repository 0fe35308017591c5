"""The "marbles" puzzle family: a close-up of `MarbleRingsMinigame`.

The marble rings: two rings crossing at two marbles; the start is the solved
picture after a tap on ring 0 and then one on ring 1.
"""

import math

from rooms.objects import art, ref, sprite, tint


MARBLE_COLOURS = {"Blue": [0.2, 0.4, 0.95, 1], "Red": [0.9, 0.2, 0.2, 1], "Green": [0.2, 0.8, 0.3, 1],
                  "Black": [0.1, 0.1, 0.1, 1]}


def build(p, ids):
    d = p["data"]
    radius = d["radius"]
    apart = 2 * radius * math.cos(math.radians(36))  # the rings cross at +-36 degrees
    centres = [(-apart / 2, 0.0), (apart / 2, 0.0)]
    # the slots: ring 0 every 72 degrees from -36, ring 1 from 144; two are shared
    def at(c, a):
        return (round(centres[c][0] + radius * math.cos(math.radians(a)), 3),
                round(centres[c][1] + radius * math.sin(math.radians(a)), 3))
    slots = [at(0, a) for a in (-36, 36, 108, 180, 252)] + [at(1, a) for a in (288, 0, 72)]
    solved = ["Black", "Green", "Blue", "Blue", "Blue", "Red", "Red", "Red"]

    def near(q, r):
        return abs(q[0] - r[0]) < 1e-2 and abs(q[1] - r[1]) < 1e-2

    def tap(colours, c):
        out = list(colours)
        for k, slot in enumerate(slots):
            a = math.degrees(math.atan2(slot[1] - centres[c][1], slot[0] - centres[c][0]))
            if abs(math.hypot(slot[0] - centres[c][0], slot[1] - centres[c][1]) - radius) > 1e-2:
                continue
            to = next(j for j, q in enumerate(slots) if near(q, at(c, a - 72)))
            out[to] = colours[k]
        return out
    start = solved
    for c in d["scramble"]:
        start = tap(start, c)
    rings = []
    for c, (x, y) in enumerate(centres):
        marbles = []
        for k, slot in enumerate(slots):
            owner = 0 if abs(math.hypot(slot[0] - centres[0][0], slot[1]) - radius) < 1e-2 else 1
            if owner != c:
                continue
            marbles.append({"name": f"{p['name']}Marble{k}", "id": ids.take(),
                            "position": [round(slot[0] - x, 3), round(slot[1] - y, 3), -0.1], "scale": [0.45, 0.45],
                            "components": [sprite(MARBLE_COLOURS[start[k]]),
                                           {"type": "MarblePiece", "fields": {"marbleType": start[k]}}]})
        rings.append({"name": f"{p['name']}Ring{c}", "id": ids.take(), "position": [round(x, 3), y, -0.1],
                      "components": [{"type": "CircleCollider2D", "fields": {"radius": radius}},
                                     {"type": "MarbleRing", "fields": {"radius": radius}}],
                      "children": [art("Band", tint(c, 4, 0.5), [0, 0, 0.05], [2 * radius, 2 * radius])] + marbles})
    marks = [{"name": f"{p['name']}Mark{k}", "id": ids.take(), "position": [slot[0], slot[1], -0.05],
              "scale": [0.7, 0.7], "components": [sprite(MARBLE_COLOURS[solved[k]]),
                                                   {"type": "MarblePiece", "fields": {"marbleType": solved[k]}}]}
             for k, slot in enumerate(slots)]
    balls = [m for r in rings for m in r["children"][1:]]
    fields = {"allBlocks": [ref(r["id"], "MarbleRing") for r in rings],
              "allBalls": [ref(b["id"], "MarblePiece") for b in balls],
              "finishPoints": [ref(m["id"], "MarblePiece") for m in marks], "tolerance": 0.3}
    return "MarbleRingsMinigame", fields, marks + rings, [apart + 2 * radius + 0.8, 2 * radius + 0.8]
