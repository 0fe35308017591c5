"""The "slider_rows" puzzle family: a close-up of `Room_S2_SlidersController`.

Two sliders in grooves and a carriage (a main piece) with a slider on it; x,
target and half-width of the groove per row, the carried slider's x and target
relative to the carriage.
"""

from rooms.objects import art, ref, tint
from rooms.parts import collider


def slider(name, object_id, x, y, target, reach, size, colour, main=False, children=()):
    """A piece that moves along x only: its box pins y at `y` (relative to the controller)."""
    return {"name": name, "id": object_id, "position": [x, y, -0.1],
            "components": [collider(size),
                           {"type": "Room_S2_SlidersMainPiece", "fields": {
                               "mainPiece": main, "clampXMin": reach, "clampXMax": reach,
                               "clampYMin": -y, "clampYMax": y, "targetX": target}}],
            "children": [art("Knob", colour, [0, 0, 0], size)] + list(children)}


def groove(name, y, reach):
    return art(name, [0.2, 0.2, 0.24, 1], [0, y, -0.05], [reach * 2 + 0.6, 0.15])


def target_mark(piece, x, y):
    """The mark of `piece`'s target, named after it."""
    return art(f"{piece}Target", [0.95, 0.9, 0.3, 0.7], [x, y, -0.06], [0.12, 0.6])


def build(p, ids):
    d = p["data"]
    ys = [1.6, 0.6]
    parts, pieces = [], []
    for k, (x, target, reach) in enumerate(d["rows"]):
        parts += [groove(f"SlidersGroove{k}", ys[k], reach), target_mark(f"{p['name']}Slider{k}", target, ys[k])]
        pieces.append(slider(f"{p['name']}Slider{k}", ids.take(), x, ys[k], target, reach, [0.5, 0.7], tint(k, 4)))
    carriage_y, carried_y = -1.3, 0.55
    cx, ctarget, creach = d["carriage"]
    sx, starget, sreach = d["carried"]
    carried = slider(f"{p['name']}Slider{len(d['rows'])}", ids.take(), sx, carried_y, starget, sreach, [0.4, 0.4],
                     tint(2, 4))
    # the carried slider's box is around the controller, where it rides on the carriage
    at = round(carriage_y + carried_y, 3)
    carried["components"][1]["fields"].update({"clampYMin": -at, "clampYMax": at})
    carriage = slider(f"{p['name']}Carriage", ids.take(), cx, carriage_y, ctarget, creach, [1.6, 0.5], tint(3, 4),
                      main=True, children=[art("Rail", [0.2, 0.2, 0.24, 1], [0, carried_y, 0.01], [1.6, 0.1]),
                                           target_mark(carried["name"], starget, carried_y), carried])
    parts += [groove("SlidersCarriageGroove", carriage_y, creach),
              target_mark(f"{p['name']}Carriage", ctarget, carriage_y - 0.45)]
    pieces.append(carriage)
    fields = {"allSliders": [ref(o["id"], "Room_S2_SlidersMainPiece") for o in pieces + [carried]]}
    return "Room_S2_SlidersController", fields, parts + pieces, [6.4, 4.8]
