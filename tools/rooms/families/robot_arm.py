"""The "robot_arm" puzzle family: a close-up of `RobotArmMinigame`.

The robot arm: three segments from their start angles to the angles that put
the hand on the target.
"""

import math
import sys

from rooms.objects import art, ref, tint
from rooms.parts import DARK, collider


ARM_BASE = (-2.5, -2.0)


def tip_of(lengths, angles):
    """Where the hand at the end of the segments stands, in the close-up's frame."""
    x, y = ARM_BASE
    heading = 0.0
    for k, length in enumerate(lengths):
        heading += angles[k]
        x += length * math.cos(math.radians(heading))
        y += length * math.sin(math.radians(heading))
    return [round(x, 4), round(y, 4)]


def build(p, ids):
    d = p["data"]
    lengths = d["lengths"]
    angles = list(range(-5, -31, -5)) + list(range(-25, 31, 5)) + list(range(25, -1, -5))
    for a, b in zip(d["start"], d["solution"]):
        if a not in angles or b not in angles:
            sys.exit(f"{p['name']}: angles must be steps of 5 within 30 either way")
    target_id, decoy_ids = ids.take(), [ids.take() for _ in d["decoys"]]
    hand_id, good_id, bad_id = ids.take(), ids.take(), ids.take()
    hand = {"name": f"{p['name']}Hand", "id": hand_id, "position": [lengths[-1], 0, -0.02],
            "components": [{"type": "ArmTarget", "fields": {
                "target": ref(target_id), "fakeTargets": [ref(i) for i in decoy_ids],
                "positiveResponse": ref(good_id), "negativeResponse": ref(bad_id)}}],
            "children": [art("Grip", DARK, [0, 0, -0.01], [0.3, 0.3])]}
    segment = hand
    segments = []
    for k in reversed(range(len(lengths))):
        at = [ARM_BASE[0], ARM_BASE[1], -0.1] if k == 0 else [lengths[k - 1], 0, -0.01]
        segment_id = ids.take()
        segment = {"name": f"{p['name']}Segment{k}", "id": segment_id, "position": at,
                   "rotation": [0, 0, d["start"][k]],
                   "components": [collider([lengths[k], 0.45], offset=[lengths[k] / 2, 0]),
                                  {"type": "ArmSegment", "fields": {"rotationSpeed": 5}}],
                   "children": [art(f"{p['name']}Segment{k}Arm", tint(k, len(lengths), 0.75), [lengths[k] / 2, 0, 0],
                                    [lengths[k], 0.35]),
                                art("Joint", DARK, [0, 0, -0.01], [0.25, 0.25]), segment]}
        segments.insert(0, segment)
    # the marks at the hand's depth: the reach is measured in 3D
    hand_z = round(-0.1 - 0.01 * (len(lengths) - 1) - 0.02, 3)
    target_at = tip_of(lengths, d["solution"])
    marks = [art(f"{p['name']}Target", [0.3, 0.9, 0.3, 1], [*target_at, hand_z], [0.35, 0.35], object_id=target_id)]
    marks += [art(f"{p['name']}Decoy{k}", [0.9, 0.5, 0.2, 1], [*tip_of(lengths, a), hand_z], [0.35, 0.35],
                  object_id=decoy_ids[k]) for k, a in enumerate(d["decoys"])]
    lights = [art("RightLight", [0.3, 1, 0.3, 1], [3.2, 2.6, -0.1], [0.4, 0.4], object_id=good_id, active=False),
              art("WrongLight", [1, 0.3, 0.2, 1], [3.8, 2.6, -0.1], [0.4, 0.4], object_id=bad_id, active=False)]
    base = art("Base", [0.3, 0.3, 0.35, 1], [ARM_BASE[0], ARM_BASE[1] - 0.3, -0.05], [1.2, 0.6])
    arm_ids = []

    def collect(o):
        if any(c["type"] == "ArmSegment" for c in o.get("components", [])):
            arm_ids.append(o["id"])
        for c in o.get("children", []):
            collect(c)
    collect(segments[0])
    fields = {"allPieces": [ref(i, "ArmSegment") for i in arm_ids], "targetPieces": [ref(hand_id, "ArmTarget")]}
    return "RobotArmMinigame", fields, [base] + marks + lights + [segments[0]], [9, 7]
