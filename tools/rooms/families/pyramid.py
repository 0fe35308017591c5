"""The "pyramid" puzzle family: a close-up of `SteppingPiecesMinigame`.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import GREEN, collider


def build(p, ids):
    d = p["data"]
    pieces, rails = [], []
    for k, (start, final) in enumerate(zip(d["start"], d["finals"])):
        x = (k - 1) * 2
        positions = [[x, -1.2 + 1.2 * v, -0.1] for v in range(3)]
        rails += [art(f"Step{k}{v}", [0.3, 0.3, 0.35, 1], [at[0], at[1], -0.05], [1.3, 0.9]) for v, at in
                  enumerate(positions)]
        rails.append(art(f"Goal{k}", GREEN, [x + 0.8, positions[final][1], -0.05], [0.15, 0.6]))
        pieces.append({"name": f"PyramidPiece{k}", "id": ids.take(), "position": positions[start], "scale": [1.1, 0.8],
                       "components": [sprite(tint(k, 3)), collider([1, 1]),
                                      {"type": "SteppingPiece", "fields": {"currentID": start, "finalID": final,
                                                                           "customPositions": positions}}]})
    fields = {"allPieces": [ref(o["id"], "SteppingPiece") for o in pieces]}
    return "SteppingPiecesMinigame", fields, rails + pieces, [6, 4.2]
