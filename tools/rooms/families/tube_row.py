"""The "tube_row" puzzle family: a close-up of `TubeRowMinigame`.

Layers bottom first; four of colour 1 in one tube bring out the blue vial (six
pours).
"""

from rooms.objects import art, ref, sprite
from rooms.parts import LAYER_COLOURS, PUZZLE_LAYER, blue_vial, collider


TUBE_STEP = 2.2


LAYER_STEP = 0.62


def build(p, ids):
    d = p["data"]
    tube_list = []
    for k, layers in enumerate(d["layers"]):
        holders = []
        for place in range(4):
            colours = [art(f"Colour{c}", LAYER_COLOURS[c], [0, 0, -0.01], [1, 1], active=False)
                       for c in range(d["colours"])]
            holders.append({"name": f"Layer{place}", "id": ids.take(),
                            "position": [0, round(-0.93 + LAYER_STEP * place, 2), -0.01], "scale": [0.55, 0.58],
                            "children": colours})
        marks = [art(f"Crtica{m}", [0.9, 0.9, 0.95, 1], [0.3, round(-0.62 + LAYER_STEP * m, 2), -0.03], [0.15, 0.03])
                 for m in range(3)]
        drawing = {"name": "Drawing", "position": [0, 0, -0.01], "components": [sprite([0.75, 0.85, 0.9, 0.5])],
                   "scale": [1, 1], "children": holders + marks}
        tube_list.append({"name": f"{p['name']}Tube{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                          "position": [round((k - (len(d["layers"]) - 1) / 2) * TUBE_STEP, 2), -0.3, -0.1],
                          "components": [collider([0.8, 2.8]),
                                         {"type": "PouringTube", "fields": {
                                             "colorIndexList": layers, "colorBases": [ref(h["id"]) for h in holders]}}],
                          "children": [drawing]})
    vial_id = ids.take()
    blue_vial(p, vial_id)
    fields = {"allEpruvete": [ref(t["id"], "PouringTube") for t in tube_list], "plavaEpruvetaCollect": ref(vial_id)}
    return "TubeRowMinigame", fields, tube_list, [TUBE_STEP * len(tube_list) + 0.6, 3.8]
