"""The "path_draggables" puzzle family: a close-up of `PathSlidersMinigame`.

Knobs on straight tracks (`DraggableOnLineObject`), each dragged along its
track until it passes its trigger point; the mini-game finishes once every
knob has. Params: "paths" (one [x0, y0, x1, y1] a knob: where its track
starts, where the knob stands, and where it ends, local to the close-up's
centre), "triggerPoint" (how far along each track counts, 0.9 by default)
and "moveOnClick" (a tap slides a knob to its end instead of a drag). Each
track's end carries a mark "<name>Slider<k>End".
"""

import math

from rooms.objects import art, ref, sprite, tint
from rooms.parts import DARK, collider


def build(p, ids):
    d = p["data"]
    paths = d["paths"]
    children, sliders = [], []
    for k, (x0, y0, x1, y1) in enumerate(paths):
        length = math.hypot(x1 - x0, y1 - y0)
        angle = round(math.degrees(math.atan2(y1 - y0, x1 - x0)), 2)
        children.append({"name": f"{p['name']}Track{k}", "position": [round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3), 0],
                         "rotation": [0, 0, angle], "scale": [round(length + 0.3, 3), 0.2],
                         "components": [sprite(DARK)]})
        children.append(art(f"{p['name']}Slider{k}End", [0.9, 0.9, 0.9, 1], [x1, y1, -0.05], [0.3, 0.3]))
        slider_id = ids.take()
        sliders.append(slider_id)
        children.append({"name": f"{p['name']}Slider{k}", "id": slider_id, "position": [x0, y0, -0.1],
                         "scale": [0.7, 0.7],
                         "components": [{"type": "InteractableCollection",
                                         "fields": {"interactableName": f"{p['name']}Slider{k}"}},
                                        {"type": "DraggableOnLineObject",
                                         "fields": {"startPosition": [x0, y0, -0.1], "endPosition": [x1, y1, -0.1],
                                                    "triggerPoint": d.get("triggerPoint", 0.9),
                                                    "xIsPreferred": abs(x1 - x0) > abs(y1 - y0),
                                                    "moveOnClick": d.get("moveOnClick", False)}},
                                        collider([1, 1]), sprite(tint(k, len(paths)), order=5)]})
    xs = [x for x0, _, x1, _ in paths for x in (x0, x1)]
    ys = [y for _, y0, _, y1 in paths for y in (y0, y1)]
    body = [round(2 * max(abs(x) for x in xs) + 1.5, 2), round(2 * max(abs(y) for y in ys) + 1.5, 2)]
    return "PathSlidersMinigame", {"sliders": [ref(s, "DraggableOnLineObject") for s in sliders]}, children, body
