"""The "clue" puzzle family: a close-up of `MorseLamp`.
"""

from rooms.parts import lamp_switch
from rooms.objects import art, ref, sprite
from rooms.parts import OVERLAY_COLOURS


def build(p, ids):
    lamps = []
    for colour, x, on, off in (("Yellow", -0.8, "YellowOn", "YellowOff"), ("Red", 0.8, "RedOn", "RedOff")):
        lit_id = ids.take()
        lamps.append({"name": f"{p['name']}{colour}", "position": [x, 0, -0.1],
                      "children": [art("Off", [0.3, 0.3, 0.3, 1], [0, 0, 0], [1, 1]),
                                   {"name": "Lit", "id": lit_id, "position": [0, 0, -0.01], "scale": [1, 1],
                                    "active": False, "components": [sprite(OVERLAY_COLOURS[colour] + [1])]}],
                      "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
                          lamp_switch(on, lit_id, True), lamp_switch(off, lit_id, False)]}}]})
    return "MorseLamp", {"morseMessage": p["data"]["message"]}, lamps, [3, 2]
