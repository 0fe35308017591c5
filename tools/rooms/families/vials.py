"""The vial rack: colour templates k (colour k + 1; upper shapes at 0 to 2, the
narrower bottom shapes at 3 to 5) under a hidden holder, and vials whose places
(top first) start with the colour of each layer.

Colour pairs bottom first (0 red, 1 blue, 2 yellow); three vials of one colour
each solve it (nine drops).
"""

from rooms.objects import ref, sprite
from rooms.parts import LAYER_COLOURS, PUZZLE_LAYER, PUZZLE_MASK, blue_vial, collider


PAIR_NAMES = ["Red", "Blue", "Yellow"]


PAIR_COLOURS = [LAYER_COLOURS[2], LAYER_COLOURS[1], LAYER_COLOURS[3]]


VIAL_PLACES = 4


VIAL_STEP = 2.0


def build(p, ids):
    """The vial rack: colour templates k (colour k + 1; upper shapes at 0 to 2,
    the narrower bottom shapes at 3 to 5) under a hidden holder, and vials
    whose places (top first) start with the colour of each layer."""
    d = p["data"]
    templates = []
    for k in range(6):
        pair, bottom = k % 3, k >= 3
        templates.append({"name": f"{PAIR_NAMES[pair]}{'Bottom' if bottom else 'Layer'}", "id": ids.take(),
                          "scale": [0.5 if bottom else 0.62, 0.5],
                          "components": [sprite(PAIR_COLOURS[pair]),
                                         {"type": "VialLayer", "fields": {"colorIndex": k + 1, "color": PAIR_NAMES[pair]}}]})
    vial_list = []
    for k, pairs in enumerate(d["pairs"]):
        places = [{"name": f"Place{j}", "id": ids.take(), "position": [0, round(0.9 - 0.6 * j, 2), -0.01], "scale": [0.62, 0.55]}
                  for j in range(VIAL_PLACES)]
        start = [0] * VIAL_PLACES  # no template has colour 0: the place starts empty
        for depth, pair in enumerate(pairs):
            place = VIAL_PLACES - 1 - depth
            start[place] = pair + (4 if place == VIAL_PLACES - 1 else 1)
        vial_list.append({"name": f"{p['name']}Vial{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                          "position": [round((k - (len(d["pairs"]) - 1) / 2) * VIAL_STEP, 2), -0.4, -0.1],
                          "components": [sprite([0.75, 0.85, 0.9, 0.45]), collider([0.8, 2.6]),
                                         {"type": "RackVial", "fields": {
                                             "pozicije": [ref(pl["id"]) for pl in places],
                                             "boje": [ref(t["id"]) for t in templates],
                                             "nizBojaZaInstanciranjeNaPocetku": start, "maxDuzinaNiza": VIAL_PLACES}}],
                          "scale": [1, 1], "children": places})
    vial_id = ids.take()
    blue_vial(p, vial_id, active=False)
    children = [{"name": "Templates", "active": False, "children": templates}] + vial_list
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(v["id"], "RackVial") for v in vial_list],
              "blueVial": ref(vial_id)}
    return "VialRackMinigame", fields, children, [VIAL_STEP * len(vial_list) + 0.6, 3.6]
