"""The "lines" puzzle family: a close-up of `LineDrawing`.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    wanted = {k: [] for k in range(len(d["stars"]))}
    for a, b in d["pairs"]:
        wanted[a].append(b)
        wanted[b].append(a)
    stars = []
    glow_id = ids.take()
    for k, (x, y) in enumerate(d["stars"]):
        star_id, shine_id = ids.take(), ids.take()
        stars.append({"name": f"{p['name']}Star{k}", "id": star_id, "position": [x, y, -0.1],
                      "components": [sprite([0.95, 0.95, 0.7, 1]), collider([1, 1]),
                                     {"type": "LineStar", "fields": {"index": k, "sjajZvezde": ref(shine_id),
                                                                     "posibleConnections": wanted[k]}}],
                      "scale": [0.6, 0.6],
                      "children": [art("Glow", [1, 1, 0.3, 0.6], [0, 0, 0.01], [1.6, 1.6], object_id=shine_id,
                                       active=False)]})
    line_id, parent_id = ids.take(), ids.take()
    template = {"name": "Line", "id": line_id, "active": False,
                "components": [{"type": "LineRenderer", "fields": {"width": 0.08, "color": [1, 1, 0.8, 1]}},
                               {"type": "DrawnLine"}]}
    children = [template, {"name": "Lines", "id": parent_id, "position": [0, 0, -0.05]},
                art("Chosen", [1, 1, 1, 0.5], [0, 0, -0.08], [0.8, 0.8], object_id=glow_id, active=False)] + stars
    fields = {"tempZvezdaSjaj": ref(glow_id), "positions": [ref(s["id"], "LineStar") for s in stars],
              "lineRendererPrefab": ref(line_id), "lineParent": ref(parent_id)}
    return "LineDrawing", fields, children, [6, 4.4]
