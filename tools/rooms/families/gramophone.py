"""The "gramophone" puzzle family: a close-up of `Room_H4_GramophoneMinigame`.
"""

import math

from rooms.objects import art, ref, sprite
from rooms.parts import GREEN, circle


def build(p, ids):
    knob_id = ids.take()
    marks = {"Yellow": (0, [1, 0.9, 0.2, 1]), "Red": (55, [1, 0.25, 0.2, 1]), "Blue": (310, [0.25, 0.4, 1, 1])}
    lamps, ticks = {}, []
    for k, (colour, (angle, rgb)) in enumerate(marks.items()):
        x, y = round(1.9 * math.cos(math.radians(angle)), 3), round(1.9 * math.sin(math.radians(angle)), 3)
        ticks.append(art(f"{colour}Mark", rgb, [x, y, -0.1], [0.35, 0.35]))
        lamps[colour] = ids.take()
        ticks.append(art(f"{colour}Lamp", GREEN, [-2.2 + 2.2 * k, -2.3, -0.1], [0.5, 0.5],
                         object_id=lamps[colour], active=False))
    knob = {"name": "GramophoneKnob", "id": knob_id, "position": [0, 0, -0.1], "rotation": [0, 0, p["data"]["start"]],
            "scale": [2.4, 2.4],
            "components": [sprite([0.55, 0.35, 0.2, 1]), circle(0.5),
                           {"type": "Room_H4_GramophoneKnob", "fields": {
                               "zelena1": ref(lamps["Yellow"]), "zelena2": ref(lamps["Blue"]),
                               "zelena3": ref(lamps["Red"])}}],
            "children": [art("Pointer", [0.95, 0.95, 0.9, 1], [0.35, 0, -0.01], [0.35, 0.1])]}
    fields = {"dugme": ref(knob_id, "Room_H4_GramophoneKnob")}
    return "Room_H4_GramophoneMinigame", fields, [knob] + ticks, [5.4, 5.6]
