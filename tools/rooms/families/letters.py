"""The "letters" puzzle family: a close-up of `LetterDisplaysMinigame`.

The letter entry: keys for letters 0 to 5 and enter; every display must show
letter 4.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import WHITE, collider, grid


DARK = [0.1, 0.1, 0.12, 1]


def build(p, ids):
    d = p["data"]
    letters = d["letters"]
    displays = []
    for k in range(d["displays"]):
        shown = [art(letter, WHITE, [0, 0, -0.01], [0.8, 0.8], object_id=ids.take(), active=False)
                 for letter in letters]
        displays.append({"name": f"{p['name']}Display{k}", "id": ids.take(), "active": k == 0,
                         "position": [round((k - (d["displays"] - 1) / 2) * 1.2, 2), 1.4, -0.1],
                         "components": [sprite(DARK), {"type": "LetterDisplay", "fields": {
                             "allLetters": [ref(o["id"]) for o in shown]}}],
                         "children": shown})
    keys = []
    for k, (letter, (x, y)) in enumerate(zip(list(letters) + ["Enter"], grid(len(letters) + 1, 4, 1.2, top=-0.9))):
        pressed_id = ids.take()
        enter = letter == "Enter"
        keys.append({"name": f"Key{letter}", "id": ids.take(), "position": [x, y, -0.1],
                     "scale": [1.1, 1.0],
                     "components": [sprite([0.45, 0.75, 0.5, 1] if enter else [0.75, 0.75, 0.8, 1]),
                                    collider([1, 1]),
                                    {"type": "LetterKey", "fields": {"ID": -1 if enter else k, "enterButton": enter,
                                                                     "pressedState": ref(pressed_id)}}],
                     "children": [art("Pressed", [0.2, 0.2, 0.25, 0.5], [0, 0, -0.02], [1, 1], object_id=pressed_id,
                                      active=False)]})
    fields = {"allButtons": [ref(o["id"], "LetterKey") for o in keys],
              "displays": [ref(o["id"], "LetterDisplay") for o in displays], "answerID": d["answer"]}
    return "LetterDisplaysMinigame", fields, displays + keys, [6, 5.2]
