"""The "station_radio" puzzle family: its close-up's controller, fields and
objects.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import GREEN, collider


RADIO_LEFT = -0.5  # the slider runs from 0.68 left of the radio to 5.895 right


def build(p, ids):
    d = p["data"]
    stations = [[round(RADIO_LEFT + 1.2 * k, 2), -1, -0.1] for k in range(d["stations"])]
    needle_stands = [[x, 1.4, 0] for x, _, _ in stations]
    needle_stands += [[RADIO_LEFT, 2, 0]] * (10 - len(needle_stands))  # entry 9 is the needle's rest
    marks = [art(f"Station{k}", [0.8, 0.8, 0.8, 1], [x, -1.7, -0.05], [0.15, 0.4]) for k, (x, _, _) in enumerate(stations)]
    lamps = [art(f"StationLamp{k}", GREEN, [x, 0.3, -0.1], [0.35, 0.35], object_id=ids.take(), active=False)
             for k, (x, _, _) in enumerate(stations)]
    wrong_id, slider_id, needle_id = ids.take(), ids.take(), ids.take()
    wrong = art("ErrorLamp", [1, 0.2, 0.2, 1], [RADIO_LEFT - 0.2, 2, -0.1], [0.4, 0.4], object_id=wrong_id, active=False)
    slider = {"name": "RadioSlider", "id": slider_id, "position": stations[0], "scale": [0.5, 0.8],
              "components": [sprite([0.9, 0.75, 0.3, 1]), collider([1, 1]), {"type": "Room_J3_RadioSwitch"}]}
    needle = art("RadioNeedle", [0.95, 0.3, 0.2, 1], [RADIO_LEFT, 2, -0.1], [0.08, 0.9], object_id=needle_id)
    scale = art("Scale", [0.25, 0.25, 0.3, 1], [2.5, 1.4, -0.02], [7, 0.1])
    fields = {"easeType": 21, "dragObj": ref(slider_id), "missingButtonPivot": ref(needle_id), "allPoints": stations,
              "finalAllPoints": needle_stands, "memortPattern": [{"memoryPatternArray": s} for s in d["patterns"]],
              "correctState": [ref(o["id"]) for o in lamps], "wrongState": ref(wrong_id), "startOnEnable": True}
    return "Room_J3_RadioMinigame", fields, [scale, needle, wrong, slider] + marks + lamps, [7.4, 4.6]
