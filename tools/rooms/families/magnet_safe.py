"""The "magnet_safe" puzzle family: a close-up of `Room_R5_SafeController`.

The magnet held on each stage's find piece for a second.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import DARK, LIGHT, collider


IGNORE_RAYCAST_LAYER = 2  # presses pass the find pieces; the needles' rays see only this layer


def build(p, ids):
    d = p["data"]
    name = p["name"]
    needles, lights = [], []
    for k, (x, y) in enumerate(d["needles"]):
        needle_id, light_id = ids.take(), ids.take()
        needles.append({"name": f"{name}Needle{k}", "id": needle_id, "position": [x, y, -0.12],
                        "children": [art("Arrow", [0.85, 0.2, 0.2, 1], [0.25, 0, -0.01], [0.5, 0.08]),
                                     art("Pin", DARK, [0, 0, -0.02], [0.15, 0.15])]})
        lights.append(art(f"{name}NeedleLight{k}", [0.3, 1, 0.4, 1], [x, round(y - 0.45, 2), -0.1], [0.2, 0.2],
                          object_id=light_id, active=False))
    stages, lamps = [], []
    for k, (x, y) in enumerate(d["stages"]):
        stage_id, lamp_id = ids.take(), ids.take()
        stages.append({"name": f"{name}Find{k}", "id": stage_id, "layer": IGNORE_RAYCAST_LAYER, "active": k == 0,
                       "position": [x, y, -0.1], "scale": [0.8, 0.8],
                       "components": [sprite(tint(k, len(d["stages"]), 0.7)), collider([1, 1])]})
        lx = round((k - (len(d["stages"]) - 1) / 2) * 0.6, 2)
        lamps += [art(f"{name}Lamp{k}Off", DARK, [lx, 2.5, -0.08], [0.35, 0.35]),
                  art(f"{name}Lamp{k}", LIGHT, [lx, 2.5, -0.1], [0.35, 0.35], object_id=lamp_id, active=False)]
    magnet_id = ids.take()
    magnet = {"name": f"{name}Magnet", "id": magnet_id, "position": [d["magnet"][0], d["magnet"][1], -0.15],
              "scale": [0.7, 0.7],
              "components": [sprite([0.7, 0.15, 0.15, 1], order=8), collider([1, 1]), {"type": "Room_R5_SafePiece"}],
              "children": [art("Poles", [0.85, 0.85, 0.9, 1], [0, 0.3, -0.01], [1, 0.3])]}
    fields = {"magnet": ref(magnet_id, "Room_R5_SafePiece"), "xValue": d["area"][0], "yValue": d["area"][1],
              "rotatePieces": [ref(n["id"]) for n in needles], "rotatePieceLights": [ref(o["id"]) for o in lights],
              "rotateRayMask": 1 << IGNORE_RAYCAST_LAYER,
              "findPieces": [ref(s["id"]) for s in stages],
              "findPiecesLights": [ref(o["id"]) for o in lamps if "id" in o]}
    return "Room_R5_SafeController", fields, stages + lamps + needles + lights + [magnet], [6.4, 6]
