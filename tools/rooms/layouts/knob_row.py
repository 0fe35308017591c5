"""Writes the knobs on rails of room S2 from the table PUZZLES below.

The puzzle becomes a close-up of its room, a trigger that opens it and a task that its finish
completes, as in tools/emit_room_puzzles.py, whose helpers place them; the task joins the room's
collection that finishes the room. Only this puzzle's own objects and tasks are replaced, so this
script and the other room emitters run in any order, again and again. Object ids of a room's
close-ups here start at 190000, 1000 apart; the trigger stands on a row of its own at y -1.3,
free in room S2 (the room's other triggers stand at y 4.6). Art is placeholder sprites. Run from
the repository root.
"""

import pathlib
import sys

from rooms.placement import puzzles_of
from rooms.objects import art, ref, sprite
from rooms.layouts.puzzle_row import PUZZLE_LAYER, collider, design_close_up, place_puzzles, puzzle, row_trigger  # noqa: E402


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


def build_knob_rails(p, ids):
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


DESIGNS = {"knob_rails": build_knob_rails}

ID_BASE = 190000
TRIGGER_ROW = -1.3  # a row of its own, clear of the room's other triggers


def place(room, placement, source):
    place_puzzles(puzzles_of(room, placement), placement["idBase"], design_close_up(DESIGNS), row_trigger(TRIGGER_ROW))
