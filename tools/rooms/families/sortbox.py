"""The "sortbox" puzzle family: a close-up of `Room_I3_BoxMinigame`.

The pieces' wanted places, by start place.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    finals = p["data"]["finals"]
    n = len(finals)
    places, pieces = [], []
    for k in range(n):
        x = round((k - (n - 1) / 2) * 1.5, 2)
        places.append({"name": f"Place{k}", "id": ids.take(), "position": [x, -0.2, -0.05],
                       "children": [art("Mark", tint(k, n, 0.6), [0, -0.9, 0], [1.1, 0.25])]})
    for k, final in enumerate(finals):
        x = places[k]["position"][0]
        pieces.append({"name": f"BoxPiece{k}", "id": ids.take(), "position": [x, -0.2, -0.1],
                       "components": [sprite(tint(final, n), order=4), collider([1, 1]),
                                      {"type": "Room_I3_BoxPiece", "fields": {"currentID": k, "finalID": final}}],
                       "scale": [1, 1]})
    fields = {"allObjects": [ref(o["id"], "Room_I3_BoxPiece") for o in pieces],
              "pozicije": [ref(o["id"]) for o in places]}
    return "Room_I3_BoxMinigame", fields, places + pieces, [n * 1.5 + 0.6, 3]
