"""The "temple" puzzle family: builds the close-up of another family with its own data.

The temple picture: a piece snaps when its own cell is the nearest, within 0.5.
"""

from rooms.objects import art, ref, tint
from rooms.parts import row_places, snap_board


def build(p, ids):
    d = p["data"]
    places = [[round((k % d["columns"] - (d["columns"] - 1) / 2) * 1.2, 2), round(1.4 - (k // d["columns"]) * 1.2, 2)]
              for k in range(d["columns"] * d["rows"])]
    loose = [[x, -2.0] for x, _ in reversed(row_places(len(places), 1.3))]
    normal_id, skip_id = ids.take(), ids.take()
    controller, fields, children = snap_board(p, ids, places, loose, [1.1, 1.1], {
        "nearestMustBeOwn": True, "stacked": True, "stackOrder": 50, "restackDelay": 0.02, "lockedOrder": 15,
        "pressBlock": "press", "normalObj": ref(normal_id), "skipObj": ref(skip_id)})
    solved = [art(f"Solved{k}", tint(k, len(places)), [x, y, -0.2], [1.1, 1.1]) for k, (x, y) in enumerate(places)]
    return controller, fields, [{"name": "Normal", "id": normal_id, "children": children},
                                {"name": "Skip", "id": skip_id, "active": False, "children": solved}], [8, 6]
