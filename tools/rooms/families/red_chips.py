"""The "red_chips" puzzle family: a close-up of `RedChipsMinigame`.

The red chips: a tapped chip slides in and hops to the last free field; field k
wants chip k.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


# a hop's height over its progress: up and back down
HOP_CURVE = {"keys": [{"time": 0, "value": 0, "outTangent": 4}, {"time": 0.5, "value": 1},
                      {"time": 1, "value": 0, "inTangent": -4}]}


def build(p, ids):
    d = p["data"]
    n = len(d["rest"])
    fields_, chips, rests, solved = [], [], [], []
    for k, arc in enumerate(d["arcs"]):
        x = round(-1.6 + 1.2 * k, 2)
        fields_.append({"name": f"{p['name']}Field{k}", "id": ids.take(), "position": [x, 0.6, -0.05],
                        "scale": [1, 1],
                        "components": [sprite(tint(k, n, 0.45)),
                                       {"type": "ChipField", "fields": {"arcMode": arc, "arcHeight": 0.6,
                                                                        "arcCurve": HOP_CURVE}}],
                        "children": [art("Number", tint(k, n), [0, -0.6, -0.01], [0.3, 0.15])]})
        solved.append(art(f"Solved{k}", tint(k, n), [x, 0.6, -0.1], [0.8, 0.8]))
    for k, place in enumerate(d["rest"]):
        rest_id = ids.take()
        x = round(-1.8 + 1.2 * place, 2)
        rests.append({"name": f"Rest{k}", "id": rest_id, "position": [x, -1.4, -0.1]})
        chips.append({"name": f"{p['name']}Chip{k}", "id": ids.take(), "position": [x, -1.4, -0.1],
                      "scale": [0.8, 0.8],
                      "components": [sprite(tint(k, n), order=4), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                     {"type": "RedChip", "fields": {"chipdID": k, "startPosition": ref(rest_id)}}],
                      "children": [art("Dot", [0.95, 0.95, 0.95, 1], [0, 0, -0.01], [0.25, 0.25])]})
    start_id, end_id, look_id = ids.take(), ids.take(), ids.take()
    entry = [{"name": "Entry", "id": start_id, "position": [-3.4, 1.6, -0.1]},
             {"name": "SlideEnd", "id": end_id, "position": [-2.8, 0.6, -0.1]},
             art("Chute", [0.3, 0.3, 0.35, 1], [-3.1, 1.1, -0.02], [0.5, 1.4])]
    reset = {"name": "ButtonReset", "id": ids.take(), "position": [2.6, -1.4, -0.1], "scale": [0.9, 0.6],
             "components": [sprite([0.8, 0.3, 0.3, 1]), collider([1, 1])],
             "children": [art("Pressed", [0.95, 0.95, 0.6, 1], [0, 0, -0.01], [0.9, 0.9], object_id=look_id,
                              active=False)]}
    normal_id, skip_id = ids.take(), ids.take()
    children = [{"name": "Normal", "id": normal_id, "children": fields_ + rests + chips + entry + [reset]},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"allChips": [ref(c["id"], "RedChip") for c in chips],
              "allFields": [ref(f["id"], "ChipField") for f in fields_], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id), "startPos": ref(start_id), "endPos": ref(end_id), "resetBtn": ref(look_id)}
    return "RedChipsMinigame", fields, children, [7.4, 4]
