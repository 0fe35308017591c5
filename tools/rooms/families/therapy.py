"""The "therapy" puzzle family: a close-up of `Room_I2_TherapyDeviceMinigame`.

The needle turns -60 to 60; its range is spread over a full turn of the wheel
it drives.
"""

import math

from rooms.objects import art, ref, sprite
from rooms.parts import GREEN, circle, collider


def build(p, ids):
    d = p["data"]
    knob_id, pivot_id, needle_id, left_id, right_id, switch_id, sw_left, sw_right = (ids.take() for _ in range(8))
    ticks = [art(f"TherapyTick{a}", [0.8, 0.8, 0.8, 1],
                 [round(1.15 * math.cos(math.radians(a)), 3), round(-1.6 + 1.15 * math.sin(math.radians(a)), 3), -0.2],
                 [0.1, 0.1]) for a in range(0, 360, 15)]
    knob = {"name": "TherapyKnob", "id": knob_id, "position": [0, -1.6, -0.1], "scale": [1.6, 1.6],
            "components": [circle(0.5), {"type": "Room_I2_TherapyKnob", "fields": {
                "prekidacGore": ref(switch_id, "Room_I2_TherapySwitch"), "PrekidacDolePivot": ref(pivot_id),
                "KazaljkaUSrediniPivot": ref(needle_id), "SimboliLevo": ref(left_id), "SimboliDesno": ref(right_id),
                "minKazaljkaAngle": d["low"], "maxKazaljkaAngle": d["high"]}}],
            "children": [{"name": "KnobPivot", "id": pivot_id, "children": [
                art("KnobFace", [0.35, 0.35, 0.4, 1], [0, 0, 0], [1, 1]),
                art("KnobMark", [0.95, 0.95, 0.9, 1], [0.35, 0, -0.01], [0.3, 0.08])]}]}
    needle = {"name": "TherapyNeedle", "id": needle_id, "position": [0, 0.2, -0.1],
              "children": [art("NeedleBar", [0.9, 0.2, 0.2, 1], [0, 0.6, -0.01], [0.06, 1.2])]}

    def wheel(name, object_id, x, low, high):
        mid = math.radians((low + high) / 2)
        return [{"name": name, "id": object_id, "position": [x, 1.0, -0.1], "children": [
                    art(f"{name}Face", [0.5, 0.5, 0.6, 1], [0, 0, 0], [1.4, 1.4]),
                    art(f"{name}Symbol", [1, 0.85, 0.2, 1], [0.5, 0, -0.01], [0.3, 0.3])]},
                art(f"{name}Window", GREEN, [round(x + 0.9 * math.cos(mid), 3), round(1.0 + 0.9 * math.sin(mid), 3), -0.12],
                    [0.2, 0.2])]
    switch = {"name": "TherapySwitch", "id": switch_id, "position": [0, 2.0, -0.1], "scale": [1, 0.6],
              "components": [sprite([0.3, 0.3, 0.35, 1]), collider([1, 1]),
                             {"type": "Room_I2_TherapySwitch", "fields": {"kazaljkaLevo": ref(sw_left),
                                                                          "kazaljkaDesno": ref(sw_right)}}],
              "children": [art("PointsLeft", [0.9, 0.9, 0.9, 1], [-0.25, 0, -0.01], [0.4, 0.5], object_id=sw_left),
                           art("PointsRight", [0.9, 0.9, 0.9, 1], [0.25, 0, -0.01], [0.4, 0.5], object_id=sw_right,
                               active=False)]}
    children = [knob, needle, switch] + wheel("LeftWheel", left_id, -2.2, 250, 258) + \
        wheel("RightWheel", right_id, 2.2, 320, 335) + ticks
    return "Room_I2_TherapyDeviceMinigame", {"donjiPrekidac": ref(knob_id, "Room_I2_TherapyKnob")}, children, [6.4, 6]
