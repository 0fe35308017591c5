"""The "wheel" puzzle family: a close-up of `HoldTargetDial`.

The safe wheel: each target reached from its own side and held there a second.
"""

from rooms.families.dial import build as build_dial
from rooms.objects import art, ref


def sound_reactions(name, starts, stops, item):
    """Plays the looped `item` at volume 0 on `starts` and stops it on each of `stops`."""
    events = [{"reactionId": starts, "reactionType": "PlaySound", "soundItem": item, "loopSound": True,
               "soundVolume": 0}]
    events += [{"reactionId": r, "reactionType": "StopSound", "soundItem": item} for r in stops]
    return {"name": name, "components": [{"type": "ReactionObject", "fields": {"reactionEvents": events}}]}


def build(p, ids):
    d = p["data"]
    _, dial, children, body = build_dial({**p, "data": {**d, "tries": 1}}, ids)
    indicator_id = ids.take()
    fields = {"wheel": dial["valve"], "winPositions": dial["winPositions"], "wheelRestartSpeed": d["speed"],
              "rotateOffset": d["tolerance"], "holdTimeToConfirm": d["hold"],
              "correctPositionIndicator": ref(indicator_id)}
    indicator = art(f"{p['name']}Indicator", [0.3, 1, 0.4, 1], [0, 1.75, -0.1], [0.35, 0.35], object_id=indicator_id,
                    active=False)
    rolling = sound_reactions(f"{p['name']}Rolling", "pressPiece", ["releasePiece", "resetGame"], "Wheel_Rock_Loop")
    # the wheel and its graduations (a dial's shadow has no place here)
    return "HoldTargetDial", fields, children[1:] + [indicator, rolling], body
