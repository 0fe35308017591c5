"""The "sliders" puzzle family: a close-up of `CupboardSliders`.

Each slider starts at local y 0 and must be let go with its marker on its mark.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    sliders, marks = [], []
    for k, mark_y in enumerate(p["data"]["marks"]):
        x = round((k - (len(p["data"]["marks"]) - 1) / 2) * 1.4, 2)
        slider_id, marker_id, mark_id = ids.take(), ids.take(), ids.take()
        marks.append(art(f"{p['name']}Mark{k}", [0.3, 0.9, 0.3, 1], [x, mark_y, -0.05], [0.9, 0.08],
                         object_id=mark_id))
        marks.append(art(f"{p['name']}Track{k}", [0.2, 0.2, 0.22, 1], [x, -0.55, 0], [0.25, 3.3]))
        sliders.append({"name": f"{p['name']}Slider{k}", "id": slider_id, "position": [x, 0, -0.1],
                        "components": [sprite(tint(k, len(p["data"]["marks"]))), collider([1, 1]),
                                       {"type": "CupboardSlider", "fields": {
                                           "ID": k, "slider_FinalPos": ref(mark_id), "FinishPos": ref(marker_id)}}],
                        "scale": [0.9, 0.6],
                        "children": [art("Marker", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [1, 0.15],
                                         object_id=marker_id)]})
    fields = {"sliders": [ref(o["id"], "CupboardSlider") for o in sliders]}
    return "CupboardSliders", fields, marks + sliders, [len(sliders) * 1.4 + 0.6, 4]
