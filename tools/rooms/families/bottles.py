"""The "bottles" puzzle family: a close-up of `Room_I3_BoceMinigame`.

7 litres from a 4- and a 5-litre bottle and a tap.
"""

from rooms.parts import lamp_switch
from rooms.objects import art, ref
from rooms.parts import collider


WATER = [0.3, 0.55, 1, 0.9]


# the moves' reactions and where their pour is drawn: over the tap, the 5- or the 7-litre bottle
POURS = {"cetirislavina": "tap", "petslavina": "tap", "cetiripetprazna": "pet", "cetiripetpuna": "pet",
         "cetirisedamtri": "sedam", "cetirisedamprazna": "sedam", "trisedamcetiri": "sedam",
         "trisedamprazna": "sedam", "cetiripetsedamprazna": "sedam", "petsedamprazna": "sedam"}


def bottle(name, kind, at, capacity, ids, extra=()):
    """A Room_I3_Boca of `kind` at `at`; a bottle has one fill picture per litre, from the bottom."""
    height = round(0.5 + 0.3 * capacity, 2)
    fills = [art(f"Fill{k + 1}", WATER, [0, round(-height / 2 + height * (k + 1) / capacity / 2, 3), -0.01],
                 [0.8, round(height * (k + 1) / capacity, 3)], object_id=ids.take(), active=False)
             for k in range(capacity)]
    object_id = ids.take()
    look = [art("Glass", [0.8, 0.85, 0.9, 0.5], [0, 0, 0.01], [1, height])] if capacity else []
    return {"name": name, "id": object_id, "position": [at[0], at[1], -0.1],
            "components": [collider([1, height]),
                           {"type": "Room_I3_Boca", "fields": {"tip": kind, "tecnost": [ref(o["id"]) for o in fills]}}],
            "children": look + fills + list(extra)}


def build(p, ids):
    four = bottle("FourLitreBottle", "cetiri", [-2.6, -1], 4, ids)
    five = bottle("FiveLitreBottle", "pet", [-0.6, -1], 5, ids)
    seven = bottle("SevenLitreBottle", "sedam", [1.6, -1], 7, ids)
    tap = bottle("Tap", "Slavina", [-3.6, 1.8], 0, ids,
                 [art("Spout", [0.7, 0.7, 0.75, 1], [0, 0, 0], [1, 0.6])])
    pressed = ids.take()
    reset = bottle("ResetButton", "Reset", [3.6, 1.8], 0, ids,
                   [art("Button", [0.8, 0.25, 0.2, 1], [0, 0, 0], [0.9, 0.9]),
                    art("Pressed", [0.45, 0.12, 0.1, 1], [0, 0, -0.01], [0.8, 0.8], object_id=pressed, active=False)])
    targets = {"tap": tap, "pet": five, "sedam": seven}
    pours, answers = [], []
    for reaction, where in POURS.items():
        x, y = targets[where]["position"][:2]
        pour_id = ids.take()
        pours.append(art(f"Pour{reaction}", WATER, [x, round(y + 1.6, 2), -0.2], [0.15, 1.2], object_id=pour_id,
                         active=False))
        answers.append(lamp_switch(reaction, pour_id, True))
    answer = {"name": "PourAnswers", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": answers}}]}
    parts = [four, five, seven, tap, reset]
    fields = {"sveBoce": [ref(o["id"], "Room_I3_Boca") for o in parts], "finalnaBoca": ref(seven["id"], "Room_I3_Boca"),
              "spineAnimations": [ref(o["id"]) for o in pours], "resetPress": ref(pressed)}
    return "Room_I3_BoceMinigame", fields, parts + pours + [answer], [9, 6]
