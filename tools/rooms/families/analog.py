"""Each hand turns on its pivot at the clock's centre; its arm carries the
collider and the hand.

The hands start off their windows (small 60..105, big 280..310 degrees).
"""

import math

from rooms.objects import art, ref, sprite
from rooms.parts import PUZZLE_LAYER, collider


def build(p, ids):
    """Each hand turns on its pivot at the clock's centre; its arm carries the collider and the hand."""
    hands, arms = [], []
    for kind, angle in p["data"]["start"].items():
        length = 0.9 if kind == "mala" else 1.5
        pivot_id, arm_id = ids.take(), ids.take()
        arms.append(arm_id)
        hands.append({"name": f"{p['name']}Pivot{kind.capitalize()}", "id": pivot_id, "rotation": [0, 0, angle],
                      "position": [0, 0, -0.1 if kind == "mala" else -0.12],
                      "children": [{"name": f"{p['name']}Hand{kind.capitalize()}", "id": arm_id, "layer": PUZZLE_LAYER,
                                    "position": [length / 2, 0, 0],
                                    "scale": [length, 0.18 if kind == "mala" else 0.1],
                                    "components": [sprite([0.1, 0.1, 0.12, 1]), collider([1, 1]),
                                                   {"type": "ClockHand", "fields": {
                                                       "kazaljka": kind, "pivot": ref(pivot_id), "offset": 0}}]}]})
    marks = [art(f"Hour{k}", [0.85, 0.85, 0.8, 1], [round(1.9 * math.cos(math.radians(90 - 30 * k)), 2),
                                                     round(1.9 * math.sin(math.radians(90 - 30 * k)), 2), -0.05],
                 [0.15, 0.15]) for k in range(12)]
    face = {"name": f"{p['name']}Face", "position": [0, 0, -0.02], "scale": [4.4, 4.4],
            "components": [sprite([0.92, 0.9, 0.82, 1])]}
    fields = {"kazaljke": [ref(arm_id, "ClockHand") for arm_id in arms]}
    return "AnalogClockMinigame", fields, [face] + marks + hands, [5, 5]
