"""The "switch_places" puzzle family: a close-up of `PuzzleSwitchPlacesController`.

A picture cut into parts on a grid: params "columns" and "rows" (the grid),
"spacing" (between part centres, 1.5 by default) and "byDrag" (parts swap by
a drag onto another instead of two taps). The parts' places in the package
are the solved picture; the controller shuffles them when the close-up
first opens, so a part's own tint and its number of bars tell where it goes.
"""

from rooms.objects import art, ref, tint
from rooms.parts import DARK, collider, grid


def build(p, ids):
    d = p["data"]
    columns, rows = d["columns"], d["rows"]
    spacing = d.get("spacing", 1.5)
    count = columns * rows
    parts = []
    for k, (x, y) in enumerate(grid(count, columns, spacing)):
        bars = [art(f"Bar{b}", DARK, [round((b - k / 2) * 0.18, 2), -0.3, -0.01], [0.1, 0.3]) for b in range(k + 1)]
        parts.append({"name": f"{p['name']}Part{k}", "id": ids.take(), "position": [x, y, -0.1],
                      "components": [collider([spacing * 0.9, spacing * 0.9])],
                      "children": [art(f"{p['name']}Part{k}Art", tint(k, count), [0, 0, 0],
                                       [spacing * 0.9, spacing * 0.9]), *bars]})
    by_drag = d.get("byDrag", False)
    fields = {"allParts": [ref(o["id"]) for o in parts], "switchPlacesOnClick": not by_drag,
              "switchPlacesOnDrag": by_drag, "distanceFromOtherPosition": round(spacing * 0.6, 2)}
    return "PuzzleSwitchPlacesController", fields, parts, [columns * spacing + 1, rows * spacing + 1]
