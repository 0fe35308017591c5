"""The "triple_lock" puzzle family: a close-up of `TripleLockMinigame`.

Three dials write the groups of nine digits; the buttons choose the group.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, knob, ticks


def build(p, ids):
    final = p["data"]["final"]
    groups = len(final) // 3
    children, displays, lines = [], [], []
    for k, digit in enumerate(final):
        group, place = divmod(k, 3)
        x = round((group - (groups - 1) / 2) * 2.0 + (place - 1) * 0.55, 2)
        display_id = ids.take()
        faces = [art(f"Digit{v}", tint(v, 10), [0, 0, -0.01], [0.45, 0.45], active=v == 0) for v in range(10)]
        displays.append({"name": f"{p['name']}Display{k}", "id": display_id, "position": [x, 2.0, -0.1], "children": faces})
        children.append(art(f"Clue{k}", tint(digit, 10, 0.6), [x, 2.6, -0.1], [0.25, 0.25]))
    for g in range(groups):
        x = round((g - (groups - 1) / 2) * 2.0, 2)
        line_id = ids.take()
        lines.append(art(f"{p['name']}Group{g}Line", [0.95, 0.85, 0.2, 1], [x, 1.55, -0.1], [1.6, 0.1],
                         object_id=line_id, active=g == 0))
        children.append({"name": f"{p['name']}Group{g}", "id": ids.take(), "position": [x, 0.9, -0.1], "scale": [1.2, 0.5],
                         "components": [sprite([0.6, 0.6, 0.65, 1]), collider([1, 1]),
                                        {"type": "TripleLockButton", "fields": {"ID": g}}]})
    for j in range(3):
        x = round((j - 1) * 1.8, 2)
        children.append(knob(f"{p['name']}Dial{j}", ids.take(), [x, -1.2, -0.1], 1.3, [0.7, 0.65, 0.5, 1],
                             {"type": "TripleLockDial", "fields": {"rotatePieceID": j}}))
        children += ticks(f"{p['name']}Dial{j}", (x, -1.2), 0.46, 36, 10)
    fields = {"currentCombination": [0] * len(final), "finalCombination": final,
              "finalOrderLines": [ref(o["id"]) for o in lines], "displayNumbers": [ref(o["id"]) for o in displays]}
    return "TripleLockMinigame", fields, children + lines + displays, [max(groups * 2.0 + 0.6, 6), 5.4]
