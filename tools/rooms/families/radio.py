"""The "radio" puzzle family: a close-up of `StationRadio`.

The guitar's strings 4 1 0 4 3 5, spelled on station 4 once the radio is
switched on.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider


def build(p, ids):
    clue = p["data"]["clue"]
    dial = [art(f"Station{k}", [0.95, 0.85, 0.3, 1], [round(-1.6 + k * 0.8, 2), 1.2, -0.1], [0.12, 0.6],
                object_id=ids.take(), active=k == 0) for k in range(5)]
    letters = [{"name": f"Letter{k}", "id": ids.take(), "active": False, "position": [0, 0, -0.1], "scale": [1, 1],
                "children": [art(c, [1, 1, 1, 1], [0, 0, -0.01], [0.9, 0.9])]} for k, c in enumerate(clue)]
    button = {"name": "TuningButton", "position": [-1.6, -1.2, -0.1], "scale": [0.9, 0.9],
              "components": [sprite([0.6, 0.5, 0.4, 1]), collider([1, 1]), {"type": "StationRadioButton"}]}
    power = {"name": "RadioPower", "position": [1.6, -1.2, -0.1], "scale": [0.7, 0.7],
             "components": [{"type": "InteractableCollection", "fields": {"interactableName": "RadioPower"}},
                            {"type": "ClickEventObject"}, sprite([0.3, 0.7, 0.3, 1]), collider([1, 1])]}
    display = art("Display", [0.15, 0.2, 0.15, 1], [0, 0, -0.05], [1.2, 1.2])
    fields = {"skale": [ref(d["id"]) for d in dial], "letters": [ref(lt["id"]) for lt in letters],
              "stationReaction": "RadioStation"}
    return "StationRadio", fields, dial + [display] + letters + [button, power], [4.4, 3.8], []
