"""The "caesar" puzzle family: builds the close-up of another family with its own data.

The cipher wheel: 60 turning left, then 330 turning right.
"""

from rooms.families.dial import build as build_dial
from rooms.objects import art, ref


def lamp(name, colour, x, object_id):
    return art(name, colour, [x, 1.8, -0.1], [0.4, 0.4], object_id=object_id, active=False)


def build(p, ids):
    controller, fields, children, body = build_dial(p, ids)
    children = [c for c in children if c.get("id") != fields["valveShadow"]["ref"]]  # the wheel has no shadow
    del fields["valveShadow"]
    skip_id, green_id, red_id = ids.take(), ids.take(), ids.take()
    wheel = next(c for c in children if c.get("id") == fields["valve"]["ref"])
    solved = art(f"{p['name']}Solved", [0.3, 0.7, 0.4, 1], [0, 0, -0.1], wheel["scale"], object_id=skip_id,
                 active=False)
    children += [solved, lamp("GreenLight", [0.2, 1, 0.3, 1], 0.6, green_id),
                 lamp("RedLight", [1, 0.2, 0.2, 1], -0.6, red_id)]
    fields.update({"skipObj": ref(skip_id), "greenLight": ref(green_id), "redLight": ref(red_id),
                   "finishReaction": "CaeserCipherMinigameDone"})
    return controller, fields, children, [4, 4.4]
