"""The "pigpen" puzzle family: a close-up of `Room_R2_PigPenController`.

The dial writes six letters; the word is fixed in the controller (0, 2, 4, 6,
1, 3).
"""

import math

from rooms.objects import art, ref, sprite, tint
from rooms.parts import DARK, collider


def on_circle(radius, degrees, z=-0.1, centre=(0, 0)):
    r = math.radians(degrees)
    return [round(centre[0] + radius * math.cos(r), 3), round(centre[1] + radius * math.sin(r), 3), z]


SYMBOL_COLOURS = [tint(k, 8) for k in range(8)]


def symbol(k, at, scale, active=True):
    """Placeholder pigpen symbol: a square of the letter's tint with a notch on one of eight sides."""
    return {"name": f"Symbol{k}", "active": active, "position": at, "scale": [scale, scale],
            "components": [sprite(SYMBOL_COLOURS[k])],
            "children": [art("Notch", DARK, on_circle(0.35, 90 - 45 * k, -0.01), [0.25, 0.25])]}


def build(p, ids):
    name = p["name"]
    word = p["data"]["word"]
    centre = (0, -1.0)
    dial_id = ids.take()
    rim = [dict(symbol(k, on_circle(0.36, 90 - 45 * k, -0.01), 0.22), name=f"Rim{k}") for k in range(8)]
    dial = {"name": f"{name}Wheel", "id": dial_id, "position": [centre[0], centre[1], -0.1], "scale": [2.6, 2.6],
            "components": [sprite([0.55, 0.5, 0.42, 1]), collider([1, 1]), {"type": "Room_R2_PigPenRotatePiece"}],
            "children": rim + [art(f"{name}Handle", [0.95, 0.95, 0.95, 1], [0, 0.2, -0.02], [0.08, 0.14])]}
    # marks where a finger turning the dial by its handle passes, one each 45 degrees
    ticks = [art(f"{name}Tick{k}", [0.8, 0.8, 0.8, 0.6], on_circle(0.52, 90 + 45 * k, -0.05, centre), [0.1, 0.1])
             for k in range(8)]
    pointer = art("Pointer", [0.95, 0.3, 0.3, 1], [centre[0], round(centre[1] + 1.45, 2), -0.1], [0.15, 0.3])
    reset = {"name": f"{name}Reset", "id": ids.take(), "position": [2.6, centre[1], -0.1], "scale": [0.9, 0.9],
             "components": [sprite([0.8, 0.3, 0.3, 1]), collider([1, 1]),
                            {"type": "Room_R2_PigPenRotatePiece", "fields": {"limitAngles": True}}]}
    slots = []
    for s in range(len(word)):
        x = round((s - (len(word) - 1) / 2) * 0.9, 2)
        cursor = art("Cursor", [0.95, 0.95, 0.95, 1], [0, -0.35, -0.01], [0.5, 0.06], active=s == 0)
        slots.append({"name": f"{name}Slot{s}", "id": ids.take(), "position": [x, 1.5, -0.1],
                      "children": [cursor] + [symbol(k, [0, 0, -0.01], 0.6, active=False) for k in range(8)]})
    # the word to write, read off the box's lid
    clue = [dict(symbol(k, [round((s - (len(word) - 1) / 2) * 0.5, 2), 2.5, -0.1], 0.35), name=f"{name}Clue{s}Letter{k}")
            for s, k in enumerate(word)]
    children = slots + clue + [pointer, dial] + ticks + [reset]
    fields = {"PigPenSlots": [ref(s["id"]) for s in slots]}
    return "Room_R2_PigPenController", fields, children, [6.4, 6]
