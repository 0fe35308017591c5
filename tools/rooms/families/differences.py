"""The "differences" puzzle family: a close-up of `DifferencesMinigame`.

Five differences, at the same places in both pictures.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    spots, marks = [], []
    for k, (x, y) in enumerate(p["data"]["spots"]):
        for side, dx in (("Left", -2.6), ("Right", 2.6)):
            spots.append({"name": f"{p['name']}Spot{k}{side}", "id": ids.take(), "position": [x + dx, y, -0.1],
                          "scale": [0.7, 0.7],
                          "components": [sprite(tint(k, len(p["data"]["spots"])) if side == "Right" else
                                                [0.6, 0.6, 0.65, 1]), collider([1, 1]),
                                         {"type": "DifferenceSpot", "fields": {"pairingId": k}}]})
    for k in range(2 * len(p["data"]["spots"])):
        marks.append(art(f"Mark{k}", [1, 0.2, 0.2, 0.7], [0, 0, -0.2], [0.8, 0.8], object_id=ids.take(),
                         active=False))
    counts = [art(f"Found{k}", tint(k, 6), [0, 2.2, -0.1], [0.5, 0.5], object_id=ids.take(), active=k == 0)
              for k in range(len(p["data"]["spots"]) + 1)]
    pictures = [art(f"{side}Picture", [0.55, 0.5, 0.45, 1], [dx, 0, -0.05], [4.6, 3.8])
                for side, dx in (("Left", -2.6), ("Right", 2.6))]
    fields = {"pozicije": [ref(o["id"], "DifferenceSpot") for o in spots],
              "wrongPosImages": [ref(o["id"]) for o in marks], "numbers": [ref(o["id"]) for o in counts],
              "toFind": len(p["data"]["spots"])}
    return "DifferencesMinigame", fields, pictures + spots + marks + counts, [10.6, 5.4]
