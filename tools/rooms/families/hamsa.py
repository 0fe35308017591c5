"""The "hamsa" puzzle family: a close-up of `WindowRingsMinigame`.

The hamsa hands: each hand turns the next one with it (the second the opposite
way); all upright within 12 degrees at a release finishes.
"""

from rooms.families.rings import graduations
from rooms.objects import art, ref, tint
from rooms.parts import circle, row_xs


def build(p, ids):
    d = p["data"]
    hand_ids = [ids.take() for _ in d["start"]]
    hands = []
    for k, (angle, x) in enumerate(zip(d["start"], row_xs(len(d["start"]), 2.1))):
        links = [{"otherObj": ref(hand_ids[j], "WindowRing"), "reversed": reversed_}
                 for j, reversed_ in d["links"][k]]
        hands.append({"name": f"{p['name']}Hand{k}", "id": hand_ids[k], "position": [x, 0, -0.1],
                      "rotation": [0, 0, angle], "scale": [1.6, 1.6],
                      "components": [circle(0.5),
                                     {"type": "WindowRing", "fields": {"kazaljka": k, "pivot": ref(hand_ids[k]),
                                                                       "snapAngle": 0, "linkedRings": links}}],
                      "children": [art("Palm", tint(k, len(d["start"])), [0, -0.05, -0.01], [0.6, 0.6]),
                                   art("Fingers", tint(k, len(d["start"]), 0.7), [0, 0.35, -0.02], [0.45, 0.3])]})
    # the upright mark above each hand, and the graduations a turning finger passes (upright green)
    marks = [art(f"{p['name']}Upright{k}", [0.9, 0.9, 0.9, 1], [x, 1.55, -0.1], [0.08, 0.25])
             for k, x in enumerate(row_xs(len(d["start"]), 2.1))]
    marks += [t for h in hands for t in graduations(h["name"], h["position"], 0.65, 10, marked=(90,))]
    fields = {"krugovi": [ref(i, "WindowRing") for i in hand_ids], "uprightTolerance": 12,
              "maxVolume": 0, "collidersOffAtFinish": True}
    return "WindowRingsMinigame", fields, hands + marks, [len(d["start"]) * 2.1 + 0.4, 3.6]
