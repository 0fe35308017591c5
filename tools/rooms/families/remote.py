"""The "remote" puzzle family: a close-up of `Room_I5_RemoteMinigame`.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def digit(name, x, value, ids):
    pictures = [art(f"Digit{v}", tint(v, 10), [0, 0, -0.01], [0.8, 1.2], object_id=ids.take(), active=v == value)
                for v in range(10)]
    digit_id = ids.take()
    return digit_id, {"name": name, "id": digit_id, "position": [x, 1.2, -0.1],
                      "components": [{"type": "Room_I5_RemoteDigit",
                                      "fields": {"displayPieces": [ref(o["id"]) for o in pictures]}}],
                      "children": pictures}


def build(p, ids):
    d = p["data"]
    tens_id, tens = digit("Tens", -0.5, d["start"] // 10, ids)
    units_id, units = digit("Units", 0.5, d["start"] % 10, ids)
    buttons, fields = [], {}
    for field, name, x in (("increaseNum", "Up", -1.4), ("decreaseNum", "Down", 0), ("confirmNum", "Confirm", 1.4)):
        button_id, pressed = ids.take(), ids.take()
        buttons.append({"name": f"{name}Button", "id": button_id, "position": [x, -1, -0.1], "scale": [1, 1],
                        "components": [sprite([0.6, 0.6, 0.65, 1]), collider([1, 1]),
                                       {"type": "Room_I5_RemoteButton", "fields": {"correct": ref(pressed)}}],
                        "children": [art("Pressed", [0.3, 0.3, 0.35, 1], [0, 0, -0.01], [0.9, 0.9],
                                         object_id=pressed, active=False)]})
        fields[field] = ref(button_id)
    fields.update({"wantedNum": d["wanted"], "currentNum": d["start"], "minNum": d["low"], "maxNum": d["high"],
                   "displayPieces": [ref(tens_id, "Room_I5_RemoteDigit"), ref(units_id, "Room_I5_RemoteDigit")]})
    return "Room_I5_RemoteMinigame", fields, [tens, units] + buttons, [4.4, 4]
