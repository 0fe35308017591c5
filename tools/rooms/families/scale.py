"""The "scale" puzzle family: a close-up of `ScaleKeypad`.

The scale's digit row: each window rolls with its up and down buttons.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def button(name, digit, up, at, ids):
    return {"name": name, "id": ids.take(), "position": at,
            "components": [sprite([0.75, 0.75, 0.8, 1]), collider([1, 1]),
                           {"type": "ScaleKeypadButton", "fields": {"ID": digit, "up": up}}],
            "scale": [0.7, 0.5],
            "children": [art("Arrow", [0.2, 0.2, 0.25, 1], [0, 0.15 if up else -0.15, -0.01], [0.4, 0.3])]}


def build(p, ids):
    d = p["data"]
    children, windows = [], []
    for k, start in enumerate(d["start"]):
        x = round((k - (len(d["start"]) - 1) / 2) * 1.3, 2)
        pictures = [art(f"Digit{v}", tint(v, 10), [0, 0, -0.01], [0.8, 0.9], object_id=ids.take(),
                        active=v == start) for v in range(10)]
        children.append({"name": f"{p['name']}Window{k}", "position": [x, 0.3, -0.1], "children": pictures})
        windows.append({"numberSprites": [ref(o["id"]) for o in pictures]})
        children.append(button(f"{p['name']}Up{k}", k, True, [x, 1.4, -0.1], ids))
        children.append(button(f"{p['name']}Down{k}", k, False, [x, -0.8, -0.1], ids))
    fields = {"currentCombination": d["start"], "finalCombination": d["final"], "keypadSprites": windows}
    return "ScaleKeypad", fields, children, [len(d["start"]) * 1.3 + 0.6, 3.4]
