"""Writes the gears and radio waves of room S1, the laser ring of room S3 and the triple lock of
room R4 from the table PUZZLES below.

Each puzzle becomes a close-up of its room, a trigger that opens it and a task that its finish
completes, as in tools/emit_room_puzzles.py, whose helpers place them; the task joins the room's
collection that finishes the room. Only these puzzles' own objects and tasks are replaced, so
this script and the other room emitters run in any order, again and again. Object ids of a
room's close-ups here start at 160000, 1000 apart; the triggers stand on a row of their own at
y 4.1, free in these rooms and above where the other close-ups' pieces lie. Art is placeholder
sprites. Run from the repository root.
"""

import math
import pathlib
import sys

from rooms.placement import puzzles_of
from rooms.objects import Ids, art, ref, sprite, tint
from rooms.layouts.puzzle_row import PUZZLE_LAYER, PUZZLE_MASK, collider, place_puzzles, puzzle, zone  # noqa: E402
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402


DARK = [0.1, 0.1, 0.12, 1]


def on_circle(radius, degrees, z=-0.1, centre=(0, 0)):
    r = math.radians(degrees)
    return [round(centre[0] + radius * math.cos(r), 3), round(centre[1] + radius * math.sin(r), 3), z]


def point(name, object_id, at):
    return {"name": name, "id": object_id, "position": at}


def ticks(name, centre, radius, step, count):
    """Marks about a knob, every `step` degrees from straight above it (counterclockwise): where a
    finger turning it from its handle passes."""
    return [art(f"{name}Tick{k}", [0.8, 0.8, 0.8, 0.6], on_circle(radius, 90 + step * k, -0.05, centre), [0.1, 0.1])
            for k in range(count)]


def knob(name, object_id, at, scale, colour, component):
    """A turning part with a handle at its top (the finger's press point)."""
    return {"name": name, "id": object_id, "position": at, "scale": [scale, scale],
            "components": [sprite(colour), collider([1, 1]), component],
            "children": [art(f"{name}Handle", [0.95, 0.95, 0.95, 1], [0, 0.35, -0.01], [0.18, 0.3])]}


def build_gears(p, ids):
    d = p["data"]
    gear_id = ids.take()
    slot = [90 + 45 * s for s in range(8)]  # slot s+1 lies one 45-degree turn on
    starts = [point(f"Start{s}", ids.take(), on_circle(d["outer"], a)) for s, a in enumerate(slot)]
    ends = [point(f"End{s}", ids.take(), on_circle(d["inner"], a)) for s, a in enumerate(slot)]
    gear = {"name": f"{p['name']}Gear", "id": gear_id, "position": [0, 0, -0.05],
            "children": [art("Wheel", [0.55, 0.5, 0.35, 1], [0, 0, 0.02], [3.2, 3.2]),
                         art("Hub", [0.3, 0.28, 0.2, 1], [0, 0, 0.01], [0.6, 0.6]),
                         art("Notch", DARK, [0, 0.55, 0.01], [0.12, 0.5])]
            + [art(f"Slot{s}", [0.35, 0.3, 0.2, 1], on_circle(d["inner"], a, 0.01), [0.8, 0.8])
               for s, a in enumerate(slot)]}
    pieces = []
    for k in range(8):
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": starts[k]["position"][:2] + [-0.15], "scale": [0.7, 0.7],
                       "components": [sprite(tint(k, 8), order=5), collider([1, 1]),
                                      {"type": "GearPiece", "fields": {"endPos": ref(ends[k]["id"])}}],
                       "children": [art("Mark", DARK, [0, 0.3, -0.01], [0.2, 0.2])]})
    fields = {"bigGear": ref(gear_id), "allStartPositions": [ref(o["id"]) for o in starts],
              "allEndPositions": [ref(o["id"]) for o in ends], "allPieces": [ref(o["id"], "GearPiece") for o in pieces],
              "puzzlePieceMask": PUZZLE_MASK}
    size = d["outer"] * 2 + 1.2
    return "GearsMinigame", fields, starts + ends + [gear] + pieces, [size, size]


def wave(name, object_id, colour):
    return {"name": name, "id": object_id, "position": [0, 0.9, -0.1], "scale": [0.5, 0.5],
            "components": [{"type": "LineRenderer", "fields": {"width": 0.12, "color": colour, "useWorldSpace": False,
                                                             "order": 5}}]}


def build_radio(p, ids):
    d = p["data"]
    a_id, b_id = ids.take(), ids.take()
    screen = art("Screen", [0.08, 0.15, 0.1, 1], [0, 0.9, -0.05], [5.6, 2.2])
    parts = [screen, wave("WaveA", a_id, [0.3, 1, 0.4, 1]), wave("WaveB", b_id, [1, 0.8, 0.2, 1])]
    for name, x, frequency, colour in (("FrequencyKnob", -1.6, True, [0.5, 0.6, 0.9, 1]),
                                       ("AmplitudeKnob", 1.6, False, [0.9, 0.5, 0.5, 1])):
        centre = (x, -1.4)
        parts.append(knob(f"Radio{name}", ids.take(), [x, -1.4, -0.1], 1.2, colour,
                          {"type": "RadioKnob", "fields": {"frequencyKnob": frequency}}))
        parts += ticks(f"Radio{name}", centre, 0.42, 15, 24)
    fields = {"lineRendererA": ref(a_id, "LineRenderer"), "lineRendererB": ref(b_id, "LineRenderer"),
              "amplitudeA": d["amplitude"], "frequencyA": d["frequency"]}
    return "RadioWavesMinigame", fields, parts, [6.2, 5]


def build_laser_ring(p, ids):
    d = p["data"]
    angles = [90 - 60 * k for k in range(d["places"])]
    places = [point(f"Place{k}", ids.take(), on_circle(d["radius"], a, -0.15)) for k, a in enumerate(angles)]
    marks = [art(f"PlaceMark{k}", [0.3, 0.3, 0.35, 1], on_circle(d["radius"], a, -0.08), [0.8, 0.8])
             for k, a in enumerate(angles)]
    # the ring to make, drawn faintly between the places it joins
    ring = d["ring"]
    hints = []
    for k, a in enumerate(ring):
        b = ring[(k + 1) % len(ring)]
        pa, pb = places[a]["position"], places[b]["position"]
        hints.append({"name": f"Hint{k}", "position": [0, 0, -0.09], "components": [{"type": "LineRenderer", "fields": {
            "width": 0.05, "color": [1, 0.4, 0.4, 0.35], "useWorldSpace": False, "order": 1,
            "points": [[pa[0], pa[1], 0], [pb[0], pb[1], 0]]}}]})
    balls, beams = [], []
    for k, at in enumerate(d["start"]):
        balls.append({"name": f"{p['name']}Ball{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": places[at]["position"], "scale": [0.6, 0.6],
                      "components": [sprite(tint(k, len(d["start"])), order=244), collider([1, 1]), {"type": "LaserBall"}]})
        beams.append({"name": f"Beam{k}", "id": ids.take(), "position": [0, 0, -0.12], "components": [
            {"type": "LineRenderer", "fields": {"width": 0.08, "color": [1, 0.15, 0.15, 1], "order": 243}}]})
    fields = {"mask": PUZZLE_MASK, "allKuglice": [ref(b["id"], "LaserBall") for b in balls],
              "allLineRenderers": [ref(b["id"], "LineRenderer") for b in beams],
              "allPlaces": [ref(o["id"]) for o in places], "solutionPlaces": [ref(places[k]["id"]) for k in ring],
              "solutionConnections": [{"placeA": ref(places[a]["id"]), "placeB": ref(places[ring[(k + 1) % len(ring)]]["id"])}
                                      for k, a in enumerate(ring)]}
    size = d["radius"] * 2 + 1.6
    return "LaserBallsMinigame", fields, places + marks + hints + beams + balls, [size, size]


def build_triple_lock(p, ids):
    final = p["data"]["final"]
    groups = len(final) // 3
    children, displays, lines = [], [], []
    for k, digit in enumerate(final):
        group, place = divmod(k, 3)
        x = round((group - (groups - 1) / 2) * 2.0 + (place - 1) * 0.55, 2)
        display_id = ids.take()
        faces = [art(f"Digit{v}", tint(v, 10), [0, 0, -0.01], [0.45, 0.45], active=v == 0) for v in range(10)]
        displays.append({"name": f"{p['name']}Display{k}", "id": display_id, "position": [x, 2.0, -0.1], "children": faces})
        children.append(art(f"Clue{k}", tint(digit, 10, 0.6), [x, 2.6, -0.1], [0.25, 0.25]))
    for g in range(groups):
        x = round((g - (groups - 1) / 2) * 2.0, 2)
        line_id = ids.take()
        lines.append(art(f"{p['name']}Group{g}Line", [0.95, 0.85, 0.2, 1], [x, 1.55, -0.1], [1.6, 0.1],
                         object_id=line_id, active=g == 0))
        children.append({"name": f"{p['name']}Group{g}", "id": ids.take(), "position": [x, 0.9, -0.1], "scale": [1.2, 0.5],
                         "components": [sprite([0.6, 0.6, 0.65, 1]), collider([1, 1]),
                                        {"type": "TripleLockButton", "fields": {"ID": g}}]})
    for j in range(3):
        x = round((j - 1) * 1.8, 2)
        children.append(knob(f"{p['name']}Dial{j}", ids.take(), [x, -1.2, -0.1], 1.3, [0.7, 0.65, 0.5, 1],
                             {"type": "TripleLockDial", "fields": {"rotatePieceID": j}}))
        children += ticks(f"{p['name']}Dial{j}", (x, -1.2), 0.46, 36, 10)
    fields = {"currentCombination": [0] * len(final), "finalCombination": final,
              "finalOrderLines": [ref(o["id"]) for o in lines], "displayNumbers": [ref(o["id"]) for o in displays]}
    return "TripleLockMinigame", fields, children + lines + displays, [max(groups * 2.0 + 0.6, 6), 5.4]


DESIGNS = {"gears": build_gears, "radio": build_radio, "laser_ring": build_laser_ring,
           "triple_lock": build_triple_lock}

ID_BASE = 160000
TRIGGER_ROW = 4.1


def close_up(p, base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
    return zone(p["name"], [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}},
                            {"type": controller, "fields": fields}], children, body)


def trigger(p, k, count):
    """On a row of its own at y 4.1, clear of the other room emitters' rows in these rooms."""
    body, mark = puzzle_trigger(p, k, count)
    body["position"][1], body["scale"] = TRIGGER_ROW, [2, 1.2]
    mark["position"][1] = round(TRIGGER_ROW + 0.9, 2)
    return [body, mark]


def place(room, placement, source):
    place_puzzles(puzzles_of(room, placement), placement["idBase"], close_up, trigger)
