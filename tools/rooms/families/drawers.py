"""The "drawers" puzzle family: a close-up of `LinkedDrawersMinigame`.

The drawers: each of the first four flips the next one with it.
"""

from rooms.objects import art, ref
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    drawer_ids = [ids.take() for _ in d["opened"]]
    drawers = []
    for k, (opened, link) in enumerate(zip(d["opened"], d["links"])):
        open_id, closed_id = ids.take(), ids.take()
        drawers.append({"name": f"{p['name']}Drawer{k}", "id": drawer_ids[k],
                        "position": [0, round(2 - 1 * k, 2), -0.1],
                        "components": [collider([3, 0.8]), {"type": "LinkedDrawer", "fields": {
                            "openDrawer": ref(open_id), "closedDrawer": ref(closed_id), "opened": opened,
                            **({"otherDrawer": ref(drawer_ids[link], "LinkedDrawer")} if link is not None else {})}}],
                        "children": [art("Open", [0.75, 0.55, 0.35, 1], [0.4, 0, -0.02], [3.2, 0.85],
                                         object_id=open_id, active=opened),
                                     art("Closed", [0.55, 0.38, 0.22, 1], [0, 0, -0.02], [3, 0.85],
                                         object_id=closed_id, active=not opened),
                                     art("Knob", [0.9, 0.8, 0.3, 1], [0, 0, -0.03], [0.25, 0.2])]})
    fields = {"allDrawers": [ref(i, "LinkedDrawer") for i in drawer_ids]}
    return "LinkedDrawersMinigame", fields, drawers, [4, len(drawers) + 0.6]
