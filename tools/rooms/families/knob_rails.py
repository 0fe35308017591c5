"""The "knob_rails" puzzle family: a close-up of `KnobRailsMinigame`.

A main line M0..M4 (a chain through the children of its parent) with three
sidings; the yellow and red knobs change ends while blue parks on the upper
left siding.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import PUZZLE_LAYER, collider


KNOB_COLOURS = {"Yellow": [1, 0.85, 0.2, 1], "Red": [0.9, 0.25, 0.2, 1], "Blue": [0.25, 0.45, 0.95, 1]}


RAIL = [0.55, 0.5, 0.45, 1]


POINT = [0.85, 0.85, 0.8, 1]


def point_order(rails, line):
    """The game's point list: each rail's start and end in rail order, then the chain's rails
    (those not authored already), each point at its first appearance."""
    segments = list(rails)
    for a, b in zip(line, line[1:]):
        if (a, b) not in segments and (b, a) not in segments:
            segments.append((a, b))
    order = []
    for a, b in segments:
        order += [p for p in (a, b) if p not in order]
    return segments, order


def rail_art(name, a, b):
    """A bar from point `a` to point `b` (rails run along x or y)."""
    (ax, ay), (bx, by) = a, b
    length = abs(bx - ax) + abs(by - ay)
    scale = [length, 0.14] if ay == by else [0.14, length]
    return {"name": name, "position": [round((ax + bx) / 2, 3), round((ay + by) / 2, 3), -0.05], "scale": scale,
            "components": [sprite(RAIL, order=1)]}


def build(p, ids):
    d = p["data"]
    name = p["name"]
    at = d["points"]
    segments, order = point_order(d["rails"], d["line"])
    point_ids = {k: ids.take() for k in at}

    def point(k):
        x, y = at[k]
        return {"name": f"{name}Point{k}", "id": point_ids[k], "position": [x, y, -0.1], "scale": [0.3, 0.3],
                "components": [sprite(POINT, order=3)]}

    line_id = ids.take()
    line = {"name": f"{name}Line", "id": line_id, "children": [point(k) for k in d["line"]]}
    sidings = [point(k) for k in at if k not in d["line"]]
    rails = [rail_art(f"{name}Rail{a}{b}", at[a], at[b]) for a, b in segments]
    marks, knobs = [], []
    for k, (colour, start, target) in enumerate(d["knobs"]):
        x, y = at[target]
        marks.append(art(f"{name}Target{colour}", KNOB_COLOURS[colour][:3] + [0.45], [x, y, -0.08], [0.7, 0.7]))
        marks[-1]["components"][0]["fields"]["order"] = 2
        knob_id = ids.take()
        sx, sy = at[start]
        knobs.append({"name": f"{name}Knob{colour}", "id": knob_id, "layer": PUZZLE_LAYER,
                      "position": [sx, sy, -0.1], "scale": [0.6, 0.6],
                      "components": [sprite(KNOB_COLOURS[colour], order=6), collider([1, 1]),
                                     {"type": "RailKnob", "fields": {
                                         "ID": k, "knobColor": colour, "targetPointIndex": order.index(target),
                                         "spriteRenderer": ref(knob_id, "SpriteRenderer")}}],
                      "children": [art("Grip", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    fields = {"allKnobs": [ref(o["id"], "RailKnob") for o in knobs],
              "pathSegments": [{"startPoint": ref(point_ids[a]), "endPoint": ref(point_ids[b])} for a, b in d["rails"]],
              "pathPointsParent": ref(line_id), "autoGenerateLinearSegments": True}
    xs = [x for x, _ in at.values()]
    ys = [y for _, y in at.values()]
    body = [round(max(xs) - min(xs) + 1.6, 2), round(max(ys) - min(ys) + 1.6, 2)]
    return "KnobRailsMinigame", fields, rails + marks + [line] + sidings + knobs, body
