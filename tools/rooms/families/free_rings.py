"""The "free_rings" puzzle family: a close-up of `ClockRingsMinigame`.

Two rings that turn freely: a clue to look at, done once seen (a skip finishes
it too).
"""

from rooms.objects import art, ref, sprite


def build(p, ids):
    rings = []
    for k, (name, colour, angle) in enumerate(p["data"]["rings"]):
        ring_id = ids.take()
        rings.append({"name": f"{p['name']}{name}", "id": ring_id, "position": [round((k - 0.5) * 3, 2), 0, -0.1],
                      "rotation": [0, 0, angle], "scale": [2.4, 2.4],
                      "components": [sprite(colour), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                     {"type": "WindowRing", "fields": {"kazaljka": -1, "pivot": ref(ring_id)}}],
                      "children": [art("Mark", [0.1, 0.1, 0.1, 1], [0, 0.36, -0.01], [0.08, 0.28])]})
    fields = {"krugovi": [ref(r["id"], "WindowRing") for r in rings]}
    return "ClockRingsMinigame", fields, rings, [6.6, 3.6]
