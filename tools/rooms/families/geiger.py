"""The "geiger" puzzle family: a close-up of `GeigerCounter`.

The clue devices: each shows a clue and never finishes the counter over the
map: points 0 to 3 show the display's numbers 5, 3, 0 and 2.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import DARK, PUZZLE_LAYER, PUZZLE_MASK, collider


def build(p, ids):
    points = []
    for k, (x, y) in enumerate(p["data"]["points"]):
        points.append({"name": f"{p['name']}Point{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.05],
                       "scale": [0.9, 0.9], "components": [sprite([0.75, 0.65, 0.4, 1]), collider([1, 1])]})
    digits = [art(f"Number{v}", tint(v, 6), [0, 0.1, -0.02], [0.4, 0.3], object_id=ids.take(), active=False)
              for v in range(6)]
    counter_id = ids.take()
    counter = {"name": f"{p['name']}Counter", "id": counter_id, "position": [0, -2.2, -0.2], "scale": [1, 1],
               "components": [sprite([0.85, 0.8, 0.2, 1], order=5)],
               "children": [art("Screen", DARK, [0, 0.1, -0.01], [0.6, 0.4])] + digits}
    fields = {"gajger": ref(counter_id), "mapPositions": [ref(o["id"]) for o in points],
              "displayNumbers": [ref(o["id"]) for o in digits], "mapLayer": PUZZLE_MASK}
    return "GeigerCounter", fields, points + [counter], [6, 5]
