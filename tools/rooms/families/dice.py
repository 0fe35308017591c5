"""The "dice" puzzle family: a close-up of `DiceSumMinigame`.

The dice: four six-sided dice to a sum of 16.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider, row_xs


def build(p, ids):
    dice = []
    for k, (start, x) in enumerate(zip(p["data"]["start"], row_xs(len(p["data"]["start"]), 1.5))):
        faces = []
        for v in range(1, 7):
            pips = [art(f"Pip{i}", [0.1, 0.1, 0.1, 1], [round((i % 3 - 1) * 0.28, 2), round(0.2 - (i // 3) * 0.4, 2),
                                                        -0.01], [0.16, 0.16]) for i in range(v)]
            faces.append({"name": f"Face{v}", "id": ids.take(), "active": v == start, "children": pips})
        dice.append({"name": f"{p['name']}Die{k}", "id": ids.take(), "position": [x, 0, -0.1],
                     "components": [sprite([0.95, 0.95, 0.9, 1]), collider([1, 1]),
                                    {"type": "TapDie", "fields": {"diceValue": start,
                                                                  "diceSprites": [ref(f["id"]) for f in faces]}}],
                     "scale": [1.1, 1.1], "children": faces})
    fields = {"allDices": [ref(d["id"], "TapDie") for d in dice]}
    return "DiceSumMinigame", fields, dice, [len(dice) * 1.5 + 0.6, 2]
