"""The "colourlines" puzzle family: a close-up of `ColourLinesMinigame`.

A 4 x 4 board, cells by row; each colour's two dots.
"""

from rooms.objects import ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, grid


def build(p, ids):
    n = p["data"]["size"]
    p["data"]["dots"] = {int(colour): cells for colour, cells in p["data"]["dots"].items()}  # keys are text in JSON
    colour_of = {cell: colour for colour, cells in p["data"]["dots"].items() for cell in cells}
    cells = []
    for k, at in enumerate(grid(n * n, n, 1.2)):
        colour = colour_of.get(k, 0)
        cells.append({"name": f"{p['name']}Cell{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [at[0], at[1], -0.1], "scale": [1.1, 1.1],
                      "components": [sprite(tint(colour, len(p["data"]["dots"]) + 1) if colour else
                                            [0.3, 0.3, 0.33, 1]), collider([1, 1]),
                                     {"type": "ColourCell", "fields": {"colorIndex": colour,
                                                                       "colorDot": colour > 0}}]})
    lines = [{"name": f"{p['name']}Line{colour}", "id": ids.take(), "position": [0, 0, -0.2],
              "components": [{"type": "LineRenderer", "fields": {
                  "width": 0.25, "color": tint(colour, len(p["data"]["dots"]) + 1)}}]}
             for colour in sorted(p["data"]["dots"])]
    fields = {"allLineRenderers": [ref(o["id"], "LineRenderer") for o in lines],
              "positions": [ref(o["id"], "ColourCell") for o in cells], "lineMask": PUZZLE_MASK}
    return "ColourLinesMinigame", fields, cells + lines, [n * 1.2 + 0.6, n * 1.2 + 0.6]
