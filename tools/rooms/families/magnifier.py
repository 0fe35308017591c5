"""The "magnifier" puzzle family: a close-up of `DragLensClue`.
"""

from rooms.objects import art, ref, tint
from rooms.parts import lens


def build(p, ids):
    d = p["data"]
    picture_id = ids.take()
    picture = {"name": f"{p['name']}Zoomed", "id": picture_id, "position": [0, 0, 0.02],
               "children": [art(f"Detail{k}", tint(k, 4), [x, y, 0], [0.6, 0.6])
                            for k, (x, y) in enumerate([(-1.2, 0.6), (1, 0.8), (-0.6, -0.9), (1.4, -0.5)])]}
    glass = lens(f"{p['name']}Lens", ids.take(), [0, 0, -0.2], [0.9, 0.9, 1, 0.45], [1.4, 1.4])
    fields = {"maxX": d["half"][0], "maxY": d["half"][1], "zoomedInObject": ref(picture_id),
              "zoomedInObjectMoveFactor": d["factor"]}
    return "DragLensClue", fields, [picture, glass], [d["half"][0] * 2 + 1.4, d["half"][1] * 2 + 1.4]
