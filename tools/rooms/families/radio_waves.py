"""The "radio_waves" puzzle family: a close-up of `RadioWavesMinigame`.

The player's wave starts at amplitude 0.5 and frequency 2 and must meet the
target's.
"""

from rooms.objects import art, ref
from rooms.parts import knob, ticks


def wave(name, object_id, colour):
    return {"name": name, "id": object_id, "position": [0, 0.9, -0.1], "scale": [0.5, 0.5],
            "components": [{"type": "LineRenderer", "fields": {"width": 0.12, "color": colour, "useWorldSpace": False,
                                                             "order": 5}}]}


def build(p, ids):
    d = p["data"]
    a_id, b_id = ids.take(), ids.take()
    screen = art("Screen", [0.08, 0.15, 0.1, 1], [0, 0.9, -0.05], [5.6, 2.2])
    parts = [screen, wave("WaveA", a_id, [0.3, 1, 0.4, 1]), wave("WaveB", b_id, [1, 0.8, 0.2, 1])]
    for name, x, frequency, colour in (("FrequencyKnob", -1.6, True, [0.5, 0.6, 0.9, 1]),
                                       ("AmplitudeKnob", 1.6, False, [0.9, 0.5, 0.5, 1])):
        centre = (x, -1.4)
        parts.append(knob(f"Radio{name}", ids.take(), [x, -1.4, -0.1], 1.2, colour,
                          {"type": "RadioKnob", "fields": {"frequencyKnob": frequency}}))
        parts += ticks(f"Radio{name}", centre, 0.42, 15, 24)
    fields = {"lineRendererA": ref(a_id, "LineRenderer"), "lineRendererB": ref(b_id, "LineRenderer"),
              "amplitudeA": d["amplitude"], "frequencyA": d["frequency"]}
    return "RadioWavesMinigame", fields, parts, [6.2, 5]
