"""The "timing" puzzle family: a close-up of `TimingDials`.

Slow dials: each spends some seconds in its window.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    dials = []
    for k, speed in enumerate(p["data"]["speeds"]):
        dials.append({"name": f"{p['name']}Dial{k}", "id": ids.take(), "position": [(k - 1) * 1.8, 0, -0.1],
                      "scale": [1.5, 1.5],
                      "components": [sprite(tint(k, 3)), collider([1, 1]),
                                     {"type": "TimingDial", "fields": {"speed": speed, "kazaljke": k}}],
                      "children": [art(f"{p['name']}Dial{k}Needle", [0.1, 0.1, 0.1, 1], [0, 0.3, -0.01],
                                       [0.08, 0.5])]})
    window = [art(f"Window{k}", [0.3, 0.9, 0.3, 0.6], [(k - 1) * 1.8, 1.3, -0.1], [0.5, 0.12]) for k in range(3)]
    fields = {"circles": [ref(dl["id"], "TimingDial") for dl in dials]}
    return "TimingDials", fields, dials + window, [6, 3.4]
