"""The "starmap" puzzle family: a close-up of `StarMapMinigame`.

A chain of stars; no star lies within 0.5 of a wanted line it is not on.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    stars = []
    for k, (x, y) in enumerate(d["stars"]):
        star_id = ids.take()
        stars.append({"name": f"{p['name']}Star{k}", "id": star_id, "position": [x, y, -0.1], "scale": [0.6, 0.6],
                      "components": [sprite([1, 1, 1, 1]), collider([1, 1]),
                                     {"type": "MapStar", "fields": {"ID": k, "starSprite": ref(star_id,
                                                                                              "SpriteRenderer")}}]})
    line_id, parent_id = ids.take(), ids.take()
    template = {"name": "Line", "id": line_id, "active": False,
                "components": [{"type": "LineRenderer", "fields": {"width": 0.1, "color": [1, 0.85, 0.5, 1]}},
                               {"type": "DrawnLine"}]}
    sky = art(f"{p['name']}Sky", [0.08, 0.1, 0.2, 1], [0, 0, 0.02], [7.4, 3.4])
    fields = {"lineRenderer": ref(line_id), "lineRenderers": ref(parent_id),
              "allStars": [ref(o["id"], "MapStar") for o in stars], "finalConnections": [list(q) for q in d["pairs"]],
              "orangeColorForStars": [1, 0.6, 0.1, 1]}
    return "StarMapMinigame", fields, [sky, template, {"name": "Lines", "id": parent_id,
                                                        "position": [0, 0, -0.05]}] + stars, [7.8, 3.8]
