"""The "pins" puzzle family: a close-up of `PinLockMinigame`.

Pins 1 to 6 from left to right; the code raises 4, 5, 3, 6, 2, 1.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    pins = []
    for k in range(1, d["pins"] + 1):
        pins.append({"name": f"{p['name']}Pin{k}", "id": ids.take(), "position": [k - 8, 1.16, -0.1],
                     "components": [sprite(tint(k, d["pins"])), {"type": "LockPin", "fields": {"index": k}}],
                     "scale": [0.4, 1.2]})
    clip_id, tip_id = ids.take(), ids.take()
    clip = {"name": f"{p['name']}Clip", "id": clip_id, "position": [0, -0.6, -0.1],
            "components": [collider([1.6, 0.8]), {"type": "LockClip"}],
            "children": [art("Wire", [0.75, 0.75, 0.8, 1], [0.4, 0, 0], [1.6, 0.2]),
                         {"name": "Tip", "id": tip_id, "position": [0, 0.3, 0]}]}
    track = art(f"{p['name']}Track", [0.2, 0.2, 0.22, 1], [-4, -0.6, 0], [9.2, 0.4])
    fields = {"VrhSpajalice": ref(tip_id), "klipObjects": [ref(o["id"], "LockPin") for o in pins], "wanted": d["code"]}
    return "PinLockMinigame", fields, [track] + pins + [clip], [10, 4]
