"""The "tower" puzzle family: a close-up of `Room_I5_RingTowerMinigame`.

Ids rise from the bottom of a peg; a larger id may go onto a smaller one.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, two_pictures


def build(p, ids):
    pegs, ring_count = [], sum(len(r) for r in p["data"]["pegs"])
    for k, ring_ids in enumerate(p["data"]["pegs"]):
        rings = []
        for place, ring in enumerate(ring_ids):
            width = round(1.9 - 0.2 * ring, 2)
            rings.append({"name": f"Ring{ring}", "id": ids.take(), "position": [0, round(0.65 * place, 2), -0.01],
                          "components": [{"type": "Room_I5_TowerRing", "fields": {"id": ring}}],
                          "children": [art("Look", tint(ring, ring_count + 1), [0, 0, 0], [width, 0.5])]})
        pegs.append({"name": f"Peg{k}", "id": ids.take(), "position": [round((k - 1) * 3.2, 2), -2, -0.1],
                     "components": [sprite([0.45, 0.3, 0.2, 1]), collider([1.8, 4.8], offset=[0, 2]),
                                    {"type": "Room_I5_TowerPeg", "fields": {
                                        "index": k, "currentRings": [ref(r["id"], "Room_I5_TowerRing") for r in rings]}}],
                     "scale": [1, 1], "children": rings})
    holder = {"name": "RingHolder", "id": ids.take(), "position": [0, -2, -0.1]}
    solved = [art(f"Solved{r}", tint(r, ring_count + 1), [0, round(-2 + 0.65 * (r - 1), 2), -0.1],
                  [round(1.9 - 0.2 * r, 2), 0.5]) for r in range(1, ring_count + 1)]
    normal_id, skip_id, children = two_pictures(ids, pegs + [holder], solved)
    fields = {"allPieces": [ref(o["id"], "Room_I5_TowerPeg") for o in pegs], "tempRingHolder": ref(holder["id"]),
              "NormalObj": ref(normal_id), "SkipObj": ref(skip_id)}
    return "Room_I5_RingTowerMinigame", fields, children, [9.6, 6]
