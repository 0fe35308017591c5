"""Writes the puzzles of rooms J5 to N3 from the table PUZZLES below.

Each puzzle becomes a close-up of its room, a trigger that opens it and a
task that its finish completes, as in tools/emit_room_puzzles.py, whose
helpers place them. Only these puzzles' own objects and tasks are replaced,
so this script, tools/emit_room_puzzles.py and tools/emit_room_locks.py run
in any order, again and again. Object ids of a room's close-ups here start
at 90000, 1000 apart. Art is placeholder sprites. Run from the repository
root.
"""

import json
import math
import pathlib
import sys

from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, place_in_room
from rooms.layouts.puzzle_row import (PUZZLE_LAYER, PUZZLE_MASK, build_ordered, build_rings, build_sequence,  # noqa: E402
                               build_tiles, collider, grid, puzzle, room_collection, task, zone)
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402
import rooms.layouts.frames as frames  # noqa: E402

ELEMENTS = ["Fire", "Water", "Wind", "Snow", "Mountain", "Thunder"]



def button(name, digit, up, at, ids):
    return {"name": name, "id": ids.take(), "position": at,
            "components": [sprite([0.75, 0.75, 0.8, 1]), collider([1, 1]),
                           {"type": "ScaleKeypadButton", "fields": {"ID": digit, "up": up}}],
            "scale": [0.7, 0.5],
            "children": [art("Arrow", [0.2, 0.2, 0.25, 1], [0, 0.15 if up else -0.15, -0.01], [0.4, 0.3])]}


def build_scale(p, ids):
    d = p["data"]
    children, windows = [], []
    for k, start in enumerate(d["start"]):
        x = round((k - (len(d["start"]) - 1) / 2) * 1.3, 2)
        pictures = [art(f"Digit{v}", tint(v, 10), [0, 0, -0.01], [0.8, 0.9], object_id=ids.take(),
                        active=v == start) for v in range(10)]
        children.append({"name": f"{p['name']}Window{k}", "position": [x, 0.3, -0.1], "children": pictures})
        windows.append({"numberSprites": [ref(o["id"]) for o in pictures]})
        children.append(button(f"{p['name']}Up{k}", k, True, [x, 1.4, -0.1], ids))
        children.append(button(f"{p['name']}Down{k}", k, False, [x, -0.8, -0.1], ids))
    fields = {"currentCombination": d["start"], "finalCombination": d["final"], "keypadSprites": windows}
    return "ScaleKeypad", fields, children, [len(d["start"]) * 1.3 + 0.6, 3.4]


def build_lockbox(p, ids):
    d = p["data"]
    display_id = ids.take()
    rows = []
    for r in range(3):
        row_id = ids.take()
        pictures = [art(e, tint(k, len(ELEMENTS)), [0, 0, -0.01], [0.6, 0.6], active=False) for k, e in
                    enumerate(ELEMENTS)]
        for picture in pictures:
            picture["components"].append({"type": "ElementField", "fields": {"fieldType": picture["name"]}})
        rows.append({"name": f"Row{r}", "id": row_id, "position": [(r - 1) * 0.9, 0, 0], "children": pictures})
    display = {"name": f"{p['name']}Display", "id": display_id, "position": [0, 1.9, -0.1],
               "components": [{"type": "ElementDisplay", "fields": {"displayRows": [ref(r["id"]) for r in rows]}}],
               "children": [art("Screen", [0.15, 0.15, 0.2, 1], [0, 0, 0.01], [3, 0.9])] + rows}
    fields_ = []
    for k, (e, at) in enumerate(zip(ELEMENTS, grid(len(ELEMENTS), 3, 1.2, top=-0.6))):
        fields_.append({"name": f"{p['name']}{e}", "position": [at[0], at[1], -0.1], "scale": [1, 1],
                        "components": [sprite(tint(k, len(ELEMENTS))), collider([1, 1]),
                                       {"type": "ElementField", "fields": {"fieldType": e}}],
                        "children": [art("Sign", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    fields = {"solutionBlocks": d["solution"], "displayController": ref(display_id, "ElementDisplay")}
    return "ElementLockbox", fields, [display] + fields_, [4.4, 5]


def build_cards(p, ids):
    n = p["data"]["cards"]
    slots, cards = [], []
    for k, at in enumerate(grid(n, n, 1.6, top=1.2)):
        slots.append({"name": f"{p['name']}Slot{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [at[0], at[1], -0.05],
                      "components": [sprite(tint(k, n, 0.45)), collider([1, 1]),
                                     {"type": "DropSlot", "fields": {"id": k}}],
                      "scale": [1.1, 1.5]})
    for k in range(n):
        at = round(((n - 1 - k) - (n - 1) / 2) * 1.5, 2)
        cards.append({"name": f"{p['name']}Card{k}", "id": ids.take(), "position": [at, -1.6, -0.1],
                      "scale": [1, 1.4], "components": [sprite(tint(k, n), order=81), collider([1, 1]),
                                     {"type": "SlotPiece", "fields": {"finalID": k,
                                                                      "correctTriggerPos": ref(slots[k]["id"],
                                                                                               "DropSlot")}}]})
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, n), [s["position"][0], s["position"][1], -0.1], [1, 1.4])
              for k, s in enumerate(slots)]
    fields = {"mask": PUZZLE_MASK, "allPieces": [ref(o["id"], "SlotPiece") for o in cards],
              "NormalObj": ref(normal_id), "SkipObj": ref(skip_id), "dropRadius": 2, "heldOrder": 85,
              "restOrder": 81, "anyFreeSlot": True, "refreshSeconds": 0.4}
    children = [{"name": "Normal", "id": normal_id, "children": slots + cards},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "SlotPuzzle", fields, children, [n * 1.6 + 0.6, 4.6]


def build_windows(p, ids):
    rings = []
    for k, (angle, snap, window) in enumerate(p["data"]["rings"]):
        ring_id = ids.take()
        size = 1.8 + 0.8 * k
        rings.append({"name": f"{p['name']}Ring{k}", "id": ring_id, "position": [-1.5 + 3.2 * k, 0, -0.1],
                      "rotation": [0, 0, angle], "scale": [size, size],
                      "components": [sprite(tint(k, 3)), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                     {"type": "WindowRing", "fields": {"kazaljka": k, "pivot": ref(ring_id),
                                                                       "snapAngle": snap, "window": window,
                                                                       "edgesInWindow": True}}],
                      "children": [art("Pointer", [0.1, 0.1, 0.1, 1], [0.4, 0, -0.01], [0.2, 0.05])]})
    # graduations every 15 degrees on each ring (they stay as it turns), its window's green
    ticks = []
    for k, (ring, (_, snap, window)) in enumerate(zip(rings, p["data"]["rings"])):
        x, radius = ring["position"][0], round(ring["scale"][0] / 2 * 0.65, 3)  # on the ring: a press there grabs it
        ticks += [art(f"{p['name']}Ring{k}Tick{a}",
                      [0.3, 0.9, 0.3, 1] if abs((a - snap + 180) % 360 - 180) <= window else [0.8, 0.8, 0.8, 1],
                      [round(x + radius * math.cos(math.radians(a)), 3), round(radius * math.sin(math.radians(a)), 3),
                       -0.2], [0.08, 0.08]) for a in range(0, 360, 15)]
    fields = {"krugovi": [ref(r["id"], "WindowRing") for r in rings], "pressReaction": "piecePress",
              "releaseReaction": "pieceRelease"}
    return "WindowRingsMinigame", fields, rings + ticks, [6.6, 3.8]


def build_balls(p, ids):
    d = p["data"]
    kinds = len(d["groups"]) - 1
    groups = []
    for g, balls in enumerate(d["groups"]):
        group_id = ids.take()
        positions = []
        for k in range(d["size"]):
            position = {"name": f"Position{k}", "id": ids.take(), "position": [0, round(0.6 - 1.2 * k, 2), 0]}
            if k < len(balls):
                position["children"] = [{
                    "name": f"{p['name']}Ball{g}{k}", "position": [0, 0, -1], "scale": [0.8, 0.8],
                    "components": [sprite(tint(balls[k], kinds), order=1), collider([1, 1]),
                                   {"type": "BallPiece", "fields": {"index": balls[k]}}]}]
            positions.append(position)
        spare = g == kinds
        groups.append({"name": f"{p['name']}{'Spare' if spare else 'Group' + str(g)}", "id": group_id,
                       "layer": PUZZLE_LAYER, "position": [round((g - kinds / 2) * 1.6, 2), -0.2, -0.1],
                       "components": [collider([1.2, 2.6]),
                                      {"type": "BallGroup", "fields": {
                                          "indexGrupe": -1 if spare else g,
                                          "pozicije": [ref(o["id"]) for o in positions]}}],
                       "children": [art("Tube", [0.25, 0.25, 0.3, 1] if spare else tint(g, kinds, 0.4),
                                        [0, 0, 0.02], [1.1, 2.5])] + positions})
    fields = {"mask": PUZZLE_MASK, "grupe": [ref(o["id"], "BallGroup") for o in groups]}
    return "BallBoxMinigame", fields, groups, [len(groups) * 1.6 + 0.4, 3.4]


def build_fan(p, ids):
    start = p["data"]["start"]
    n = len(start)
    places = [[round(2.2 * math.cos(math.radians(150 - 30 * k)), 2),
               round(2.2 * math.sin(math.radians(150 - 30 * k)) - 1.2, 2)] for k in range(n)]
    blades, spots = [], []
    for k, place in enumerate(start):
        x, y = places[place]
        mark_id = ids.take()
        blades.append({"name": f"{p['name']}Blade{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": [x, y, -0.1], "scale": [0.9, 1.3],
                       "components": [sprite(tint(k, n), order=5), collider([1, 1]),
                                      {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": [k],
                                                                       "positiveFeedback": ref(mark_id)}}],
                       "children": [art("Right", [0.3, 1, 0.3, 1], [0, 0.35, -0.01], [0.3, 0.15], object_id=mark_id,
                                        active=place == k)]})
    for k, (x, y) in enumerate(places):
        spots.append(art(f"Place{k}", tint(k, n, 0.35), [x, round(y - 0.95, 2), -0.05], [0.3, 0.3]))
    skip_id = ids.take()
    solved = {"name": "Solved", "id": skip_id, "active": False, "position": [0, 0, -0.2],
              "children": [art(f"Solved{k}", tint(k, n), [x, y, 0], [0.9, 1.3]) for k, (x, y) in enumerate(places)]}
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in blades], "dropRadius": 0.5,
              "dragOrder": 7, "restOrder": 5, "holdBlock": "piecePress", "skipObj": ref(skip_id),
              "keepColliders": True}
    return "SwapBoardMinigame", fields, blades + spots + [solved], [5.4, 3.8]


def build_diodes(p, ids):
    d = p["data"]
    controller, fields, keys, body = build_ordered(
        puzzle(p["room"], p["name"], p["trigger"], "ordered", first=1, last=8, code=d["code"], reset=True), ids)
    for key in keys:  # the orange buttons in the second row
        key["name"] = key["name"].replace("Key", "Blue" if int(key["name"][-1]) <= 4 else "Orange")
    diodes = [art(f"{p['name']}Diode{k}", [1, 0.3, 0.2, 1], [round((k - (len(d["code"]) - 1) / 2) * 0.7, 2), 1.9, -0.1],
                  [0.35, 0.35], object_id=ids.take(), active=False) for k in range(len(d["code"]))]
    fields.update({"pressReaction": "piecePress", "releaseReaction": "pieceRelease",
                   "progressLights": [ref(o["id"]) for o in diodes], "exitHoldSeconds": 0.45})
    return controller, fields, keys + diodes, [body[0], body[1] + 1.4]


def build_dots(p, ids):
    marks = p["data"]["marks"]
    tracks, checks = [], []
    for k, mark in enumerate(marks):
        x = round((k - (len(marks) - 1) / 2) * 1.4, 2)
        track_id, a_id, b_id, start_id, mark_id, dot_id = (ids.take() for _ in range(6))
        tracks.append({"name": f"{p['name']}Track{k}", "id": track_id, "position": [x, 0.4, -0.1],
                       "components": [{"type": "MovingDot", "fields": {
                           "pointA": ref(a_id), "pointB": ref(b_id), "startPos": ref(start_id),
                           "finishPos": ref(mark_id), "circle": ref(dot_id)}}],
                       "children": [art("Rail", [0.25, 0.25, 0.3, 1], [0, 0, 0.02], [0.12, 4.4]),
                                    {"name": "Top", "id": a_id, "position": [0, 2, 0]},
                                    {"name": "Bottom", "id": b_id, "position": [0, -2, 0]},
                                    {"name": "Start", "id": start_id, "position": [0, 0, 0]},
                                    art(f"{p['name']}Mark{k}", [0.3, 0.9, 0.3, 1], [0, mark, 0.01], [0.5, 0.12],
                                        object_id=mark_id),
                                    art(f"{p['name']}Dot{k}", tint(k, len(marks)), [0, 0, -0.01], [0.4, 0.4],
                                        object_id=dot_id)]})
        checks.append(art(f"Check{k}", [0.2, 1, 0.3, 1], [x, 2.8, -0.1], [0.3, 0.3], object_id=ids.take(),
                          active=False))

    def button(name, x, colour):
        button_id = ids.take()
        return button_id, {"name": f"{p['name']}{name}", "id": button_id, "position": [x, -2.5, -0.1],
                           "scale": [1.4, 0.7], "components": [sprite(colour), collider([1, 1])],
                           "children": [art("Pressed", [0.95, 0.95, 0.6, 1], [0, 0, -0.01], [1, 1], active=False)]}
    stop_id, stop = button("Stop", -1, [0.8, 0.3, 0.3, 1])
    restart_id, restart = button("Restart", 1, [0.3, 0.5, 0.8, 1])
    fields = {"stopButton": ref(stop_id), "restartButton": ref(restart_id),
              "circles": [ref(t["id"], "MovingDot") for t in tracks], "checkmarks": [ref(c["id"]) for c in checks]}
    return "MovingDotsMinigame", fields, tracks + checks + [stop, restart], [len(marks) * 1.4 + 1.4, 6.6]


def build_star(p, ids):
    start = p["data"]["start"]
    n = len(start)
    points = [[round(2 * math.cos(math.radians(90 + 360 * k / n)), 2),
               round(2 * math.sin(math.radians(90 + 360 * k / n)) - 0.2, 2), -0.1] for k in range(n)]
    pieces = []
    for k, point in enumerate(start):
        x, y, z = points[point]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, z],
                       "scale": [0.9, 0.9], "components": [sprite(tint(k, n), order=122), collider([1, 1]),
                                                           {"type": "NearestPointTile", "fields": {"ID": k}}],
                       "children": [art("Sign", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    # each point shows the colour of the piece it wants
    spots = [art(f"{p['name']}Point{k}", tint(k, n, 0.4), [x, y, 0.02], [1.1, 1.1]) for k, (x, y, _) in enumerate(points)]
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, n), [x, y, z], [0.9, 0.9]) for k, (x, y, z) in enumerate(points)]
    fields = {"easeType": 0, "allPieces": [ref(o["id"], "NearestPointTile") for o in pieces],
              "puzzleLayerMask": PUZZLE_MASK, "allPoints": points, "finalIDs": list(range(n)),
              "pressReaction": "piecePressCoin", "releaseReaction": "pieceReleaseCoin",
              "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": spots + pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "NearestPointBoard", fields, children, [5, 5]


MARBLE_COLOURS = {"Blue": [0.2, 0.4, 0.95, 1], "Red": [0.9, 0.2, 0.2, 1], "Green": [0.2, 0.8, 0.3, 1],
                  "Black": [0.1, 0.1, 0.1, 1]}


def build_marbles(p, ids):
    d = p["data"]
    radius = d["radius"]
    apart = 2 * radius * math.cos(math.radians(36))  # the rings cross at +-36 degrees
    centres = [(-apart / 2, 0.0), (apart / 2, 0.0)]
    # the slots: ring 0 every 72 degrees from -36, ring 1 from 144; two are shared
    def at(c, a):
        return (round(centres[c][0] + radius * math.cos(math.radians(a)), 3),
                round(centres[c][1] + radius * math.sin(math.radians(a)), 3))
    slots = [at(0, a) for a in (-36, 36, 108, 180, 252)] + [at(1, a) for a in (288, 0, 72)]
    solved = ["Black", "Green", "Blue", "Blue", "Blue", "Red", "Red", "Red"]

    def near(q, r):
        return abs(q[0] - r[0]) < 1e-2 and abs(q[1] - r[1]) < 1e-2

    def tap(colours, c):
        out = list(colours)
        for k, slot in enumerate(slots):
            a = math.degrees(math.atan2(slot[1] - centres[c][1], slot[0] - centres[c][0]))
            if abs(math.hypot(slot[0] - centres[c][0], slot[1] - centres[c][1]) - radius) > 1e-2:
                continue
            to = next(j for j, q in enumerate(slots) if near(q, at(c, a - 72)))
            out[to] = colours[k]
        return out
    start = solved
    for c in d["scramble"]:
        start = tap(start, c)
    rings = []
    for c, (x, y) in enumerate(centres):
        marbles = []
        for k, slot in enumerate(slots):
            owner = 0 if abs(math.hypot(slot[0] - centres[0][0], slot[1]) - radius) < 1e-2 else 1
            if owner != c:
                continue
            marbles.append({"name": f"{p['name']}Marble{k}", "id": ids.take(),
                            "position": [round(slot[0] - x, 3), round(slot[1] - y, 3), -0.1], "scale": [0.45, 0.45],
                            "components": [sprite(MARBLE_COLOURS[start[k]]),
                                           {"type": "MarblePiece", "fields": {"marbleType": start[k]}}]})
        rings.append({"name": f"{p['name']}Ring{c}", "id": ids.take(), "position": [round(x, 3), y, -0.1],
                      "components": [{"type": "CircleCollider2D", "fields": {"radius": radius}},
                                     {"type": "MarbleRing", "fields": {"radius": radius}}],
                      "children": [art("Band", tint(c, 4, 0.5), [0, 0, 0.05], [2 * radius, 2 * radius])] + marbles})
    marks = [{"name": f"{p['name']}Mark{k}", "id": ids.take(), "position": [slot[0], slot[1], -0.05],
              "scale": [0.7, 0.7], "components": [sprite(MARBLE_COLOURS[solved[k]]),
                                                   {"type": "MarblePiece", "fields": {"marbleType": solved[k]}}]}
             for k, slot in enumerate(slots)]
    balls = [m for r in rings for m in r["children"][1:]]
    fields = {"allBlocks": [ref(r["id"], "MarbleRing") for r in rings],
              "allBalls": [ref(b["id"], "MarblePiece") for b in balls],
              "finishPoints": [ref(m["id"], "MarblePiece") for m in marks], "tolerance": 0.3}
    return "MarbleRingsMinigame", fields, marks + rings, [apart + 2 * radius + 0.8, 2 * radius + 0.8]


def build_flowers(p, ids):
    d = p["data"]
    controller, fields, children, body = build_tiles(
        puzzle(p["room"], p["name"], p["trigger"], "tiles", pictures=d["pictures"], start=d["start"],
               first=d["final"], second=d["final"]), ids)
    fields.update({"stepAtPress": True, "releaseReaction": "pieceRelease"})
    return controller, fields, children, body


def build_phone(p, ids):
    controller, fields, keys, _ = build_sequence(p, ids)
    fields.update({"forgetOnClose": True, "playOnEveryOpen": True, "releaseReaction": "phoneRelease"})
    return controller, fields, keys, [4.2, 5.4]


def build_clock(p, ids):
    start = p["data"]["start"]
    n = len(start)
    places = [[round(1.5 * math.cos(math.radians(90 - 360 * k / n)), 2),
               round(1.5 * math.sin(math.radians(90 - 360 * k / n)), 2)] for k in range(n)]
    parts = []
    for k, place in enumerate(start):
        x, y = places[place]
        parts.append({"name": f"{p['name']}Part{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [x, y, -0.1], "scale": [0.9, 0.9],
                      "components": [sprite(tint(k, n), order=5), collider([1, 1]),
                                     {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": [k]}}],
                      "children": [art("Hour", [0.1, 0.1, 0.1, 1], [0, 0, -0.01], [0.3, 0.3])]})
    face = art(f"{p['name']}Face", [0.9, 0.9, 0.85, 1], [0, 0, 0.02], [4.2, 4.2])
    fields = {"mask": PUZZLE_MASK, "allObjects": [ref(o["id"], "SwapPiece") for o in parts], "dropRadius": 0.5,
              "checkDelay": 0.1}
    return "SwapBoardMinigame", fields, [face] + parts, [4.6, 4.6]


def build_cogs(p, ids):
    d = p["data"]
    cogs = []
    for k, (start, solution) in enumerate(zip(d["start"], d["solution"])):
        angle = 90 * start
        animals = [{"name": f"Animal{a}", "position": [round(0.32 * math.cos(math.radians(90 * a - angle)), 3),
                                                       round(0.32 * math.sin(math.radians(90 * a - angle)), 3), -0.01],
                    "rotation": [0, 0, -angle], "scale": [0.22, 0.3],
                    "components": [sprite(tint(a, 4, 0.6), order=2), {"type": "UprightAnimal"}]} for a in range(2)]
        # the notch shows the quarter the cog stands on
        notch = art("Notch", [0.1, 0.1, 0.1, 1], [0, 0.42, -0.01], [0.12, 0.16])
        cogs.append({"name": f"{p['name']}Cog{k}", "id": ids.take(), "position": [round((k - 1) * 2.2, 2), 0.2, -0.1],
                     "rotation": [0, 0, angle], "scale": [1.9, 1.9],
                     "components": [sprite(tint(k, len(d["start"]))), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                    {"type": "AnimalCog", "fields": {"currentIndex": start, "solutionIndex": solution}}],
                     "children": [notch] + animals})
    # under each cog a mark where its notch must point
    marks = [art(f"{p['name']}Goal{k}", [0.3, 0.9, 0.3, 1],
                 [round(c["position"][0] + 1.15 * math.cos(math.radians(90 + 90 * sol)), 2),
                  round(0.2 + 1.15 * math.sin(math.radians(90 + 90 * sol)), 2), -0.05], [0.18, 0.18])
             for k, (c, sol) in enumerate(zip(cogs, d["solution"]))]
    fields = {"allBlocks": [ref(c["id"], "AnimalCog") for c in cogs]}
    return "CogsMinigame", fields, cogs + marks, [len(cogs) * 2.2 + 0.6, 3.4]


def build_books(p, ids):
    start = p["data"]["start"]
    n = len(start)

    def place(k):
        return round((k - (n - 1) / 2) * 1.0, 2)
    books = []
    for k, at in enumerate(start):
        look_id = ids.take()
        books.append({"name": f"{p['name']}Book{k}", "id": ids.take(), "position": [place(at), 0, -0.1],
                      "scale": [0.8, 2.2],
                      "components": [sprite(tint(k, n), order=3), collider([1, 1]),
                                     {"type": "ShelfBook", "fields": {"currentPosition": at, "flagID": k,
                                                                      "selectedLook": ref(look_id)}}],
                      "children": [art("Selected", [1, 1, 0.6, 0.6], [0, 0, -0.01], [1.1, 1.05], object_id=look_id,
                                       active=False)]})
    # each place's flag in the colour of the book it wants
    flags = [art(f"{p['name']}Flag{k}", tint(k, n), [place(k), -1.45, -0.05], [0.4, 0.3]) for k in range(n)]
    board = art("Shelf", [0.45, 0.3, 0.2, 1], [0, -1.2, 0.02], [n * 1.0 + 0.4, 0.15])
    fields = {"allBlocks": [ref(b["id"], "ShelfBook") for b in books]}
    return "BookshelfMinigame", fields, [board] + flags + books, [n * 1.0 + 0.8, 3.6]


def build_display(p, ids):
    d = p["data"]
    fields_ = []
    for k, (on, at) in enumerate(zip(d["start"], grid(len(d["start"]), d["columns"], 1.0))):
        # the lit square shows while the field is not selected; the dark one stays behind it
        fields_ += [art(f"Back{k}", [0.15, 0.15, 0.2, 1], [at[0], at[1], -0.05], [0.85, 0.85]),
                    {"name": f"{p['name']}Field{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                     "scale": [0.85, 0.85],
                     "components": [dict(sprite([0.4, 0.9, 0.9, 1], order=2), enabled=not on), collider([1, 1]),
                                    {"type": "DisplayField", "fields": {"fieldSeleceted": bool(on),
                                                                        "solutionState": bool(d["solution"][k])}}]}]
    # the solution beside the screen, small
    hint = [art(f"Wanted{k}", [0.4, 0.9, 0.9, 1] if not want else [0.15, 0.15, 0.2, 1],
                [round(2.3 + at[0] * 0.3, 2), round(at[1] * 0.3, 2), -0.1], [0.25, 0.25])
            for k, (want, at) in enumerate(zip(d["solution"], grid(len(d["start"]), d["columns"], 1.0)))]
    fields = {"allBlocks": [ref(f["id"], "DisplayField") for f in fields_ if "id" in f]}
    return "DisplayMinigame", fields, fields_ + hint, [4.4, 3.4]


# a hop's height over its progress: up and back down
HOP_CURVE = {"keys": [{"time": 0, "value": 0, "outTangent": 4}, {"time": 0.5, "value": 1},
                      {"time": 1, "value": 0, "inTangent": -4}]}


def build_chips(p, ids):
    d = p["data"]
    n = len(d["rest"])
    fields_, chips, rests, solved = [], [], [], []
    for k, arc in enumerate(d["arcs"]):
        x = round(-1.6 + 1.2 * k, 2)
        fields_.append({"name": f"{p['name']}Field{k}", "id": ids.take(), "position": [x, 0.6, -0.05],
                        "scale": [1, 1],
                        "components": [sprite(tint(k, n, 0.45)),
                                       {"type": "ChipField", "fields": {"arcMode": arc, "arcHeight": 0.6,
                                                                        "arcCurve": HOP_CURVE}}],
                        "children": [art("Number", tint(k, n), [0, -0.6, -0.01], [0.3, 0.15])]})
        solved.append(art(f"Solved{k}", tint(k, n), [x, 0.6, -0.1], [0.8, 0.8]))
    for k, place in enumerate(d["rest"]):
        rest_id = ids.take()
        x = round(-1.8 + 1.2 * place, 2)
        rests.append({"name": f"Rest{k}", "id": rest_id, "position": [x, -1.4, -0.1]})
        chips.append({"name": f"{p['name']}Chip{k}", "id": ids.take(), "position": [x, -1.4, -0.1],
                      "scale": [0.8, 0.8],
                      "components": [sprite(tint(k, n), order=4), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                     {"type": "RedChip", "fields": {"chipdID": k, "startPosition": ref(rest_id)}}],
                      "children": [art("Dot", [0.95, 0.95, 0.95, 1], [0, 0, -0.01], [0.25, 0.25])]})
    start_id, end_id, look_id = ids.take(), ids.take(), ids.take()
    entry = [{"name": "Entry", "id": start_id, "position": [-3.4, 1.6, -0.1]},
             {"name": "SlideEnd", "id": end_id, "position": [-2.8, 0.6, -0.1]},
             art("Chute", [0.3, 0.3, 0.35, 1], [-3.1, 1.1, -0.02], [0.5, 1.4])]
    reset = {"name": "ButtonReset", "id": ids.take(), "position": [2.6, -1.4, -0.1], "scale": [0.9, 0.6],
             "components": [sprite([0.8, 0.3, 0.3, 1]), collider([1, 1])],
             "children": [art("Pressed", [0.95, 0.95, 0.6, 1], [0, 0, -0.01], [0.9, 0.9], object_id=look_id,
                              active=False)]}
    normal_id, skip_id = ids.take(), ids.take()
    children = [{"name": "Normal", "id": normal_id, "children": fields_ + rests + chips + entry + [reset]},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"allChips": [ref(c["id"], "RedChip") for c in chips],
              "allFields": [ref(f["id"], "ChipField") for f in fields_], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id), "startPos": ref(start_id), "endPos": ref(end_id), "resetBtn": ref(look_id)}
    return "RedChipsMinigame", fields, children, [7.4, 4]


RUNNER_FOX_X = -3
RUNNER_GROUND = -0.67  # the fox's feet: the controller's ground height


def build_runner(p, ids):
    d = p["data"]
    name = p["name"]
    fox_id, mask_id, layer_id, clouds_id = ids.take(), ids.take(), ids.take(), ids.take()
    hedgehogs = [art(f"{name}Hedgehog{k}", [0.45, 0.3, 0.2, 1], [x, -1.4, -0.02], [0.6, 0.4], object_id=ids.take())
                 for k, x in enumerate(d["hedgehogs"])]
    coins = [art(f"{name}Coin{k}", [1, 0.85, 0.2, 1], [x, RUNNER_GROUND, -0.02], [0.3, 0.3], object_id=ids.take())
             for k, x in enumerate(d["coins"])]
    for o in hedgehogs + coins:  # above the sky
        o["components"][0]["fields"]["order"] = 2
    layer = {"name": f"{name}Layer0", "id": layer_id, "position": [0, 0, -0.08], "children": hedgehogs + coins}
    clouds = {"name": f"{name}Clouds", "id": clouds_id, "position": [0, 0, -0.04],
              "children": [art(f"Cloud{k}", [0.95, 0.95, 1, 1], [x, 1.3, 0], [1.2, 0.4]) for k, x in enumerate([-2, 2, 6, 10])]}
    fox = {"name": f"{name}Fox", "id": fox_id, "position": [RUNNER_FOX_X, RUNNER_GROUND, -0.1], "scale": [0.6, 0.7],
           "components": [sprite([0.95, 0.5, 0.15, 1], order=3)],
           "children": [art("Tail", [1, 1, 1, 1], [-0.55, -0.2, -0.01], [0.4, 0.25])]}
    # the sky squashed by the restart's wipe (the wipe scales its holder); the ground strip
    sky = {"name": f"{name}Mask", "id": mask_id, "position": [0, 0.4, 0.03],
           "children": [art(f"{name}Sky", [0.55, 0.75, 0.95, 1], [0, 0, 0], [8, 3.6])]}
    ground = art("Ground", [0.35, 0.55, 0.25, 1], [0, -1.6, 0.02], [8, 0.5])
    # what scrolls beyond the screen's edges stays behind these
    frames_ = [art(f"{name}Edge{k}", [0.2, 0.2, 0.22, 1], [side * 10.2, 0, -0.3], [12, 4.4]) for k, side in enumerate((-1, 1))]
    for o in frames_:
        o["components"][0]["fields"]["order"] = 5
    counts = [{"name": f"{name}Count{n}", "id": ids.take(), "active": n == 0, "position": [1.6, 1.9, -0.2],
               "children": [art(f"Pip{k}", [1, 0.85, 0.2, 1], [0.22 * k, 0, 0], [0.16, 0.16]) for k in range(n)] or
               [art("None", [0.3, 0.3, 0.3, 1], [0, 0, 0], [0.16, 0.16])]} for n in range(11)]
    tap = {"name": f"{name}TapArea", "id": ids.take(), "position": [0, 0, -0.25],
           "components": [collider([8, 4]), {"type": "FoxRunTapArea"}]}
    fields = {"fox": ref(fox_id), "jumpSpeed": 0.35, "restartSpeed": 0.4, "dinoMask": ref(mask_id),
              "parallaxGroups": [{"distance": d["distance"], "parallaxSpeed": d["speed"], "parallaxGroup": ref(layer_id)},
                                 {"distance": 8, "parallaxSpeed": -2, "parallaxGroup": ref(clouds_id)}],
              "jezevi": [ref(h["id"]) for h in hedgehogs], "coins": [ref(c["id"]) for c in coins],
              "points": [ref(c["id"]) for c in counts], "easeType": 21}
    return "FoxRunMinigame", fields, [sky, ground, clouds, layer, fox] + frames_ + counts + [tap], [8, 4.4]


def build_cards_n3(p, ids):
    pairs = p["data"]["pairs"]
    kinds = max(pairs) + 1
    cards_id = ids.take()
    cards = [{"name": f"{p['name']}Card{k}", "position": [at[0], at[1], -0.1], "scale": [1, 1.3],
              "components": [sprite([0.85, 0.85, 0.9, 1], order=1), collider([1, 1]),
                             {"type": "PairCard", "fields": {"pairingId": pair}}],
              "children": [art(f"Symbol{pair}", tint(pair, kinds), [0, 0, 0.01], [0.7, 0.7])]}
             for k, (pair, at) in enumerate(zip(pairs, grid(len(pairs), 4, 1.5)))]
    fields = {"piecesHolder": ref(cards_id), "dealAtStart": False, "missCoversAll": True,
              "tapReaction": "pieceRelease"}
    return "PairsMemory", fields, [{"name": "Cards", "id": cards_id, "children": cards}], [6.4, 4]


def build_rock_rings(p, ids):
    controller, fields, rings, body = build_rings(p, ids)
    for ring in rings:
        ring["components"][2]["fields"]["window"] = 6.5
    fields["uprightTolerance"] = 6.5
    # graduations every 15 degrees on each ring, for the fingers of the test driver
    ticks = [art(f"{ring['name']}Tick{a}", [0.8, 0.8, 0.8, 1],
                 [round(ring["position"][0] + 0.6 * math.cos(math.radians(a)), 3),
                  round(ring["position"][1] + 0.6 * math.sin(math.radians(a)), 3), -0.3], [0.06, 0.06])
             for ring in rings for a in range(0, 360, 15)]
    return controller, fields, rings + ticks, body


DESIGNS = {"scale": build_scale, "lockbox": build_lockbox, "cards": build_cards, "windows": build_windows,
           "balls": build_balls, "fan": build_fan, "diodes": build_diodes, "dots": build_dots,
           "star": build_star, "marbles": build_marbles, "flowers": build_flowers, "cards_n3": build_cards_n3,
           "phone": build_phone, "clock": build_clock, "cogs": build_cogs, "books": build_books,
           "display": build_display, "chips": build_chips, "runner": build_runner,
           "rock_rings": build_rock_rings}

ID_BASE = 90000

# The sounds that the new puzzles' reactions play, by puzzle: reaction id -> sound item. Each
# room loads them as its level sound effects (catalogue entries "Audio/<room>/<item>").
SOUNDS = {
    "MetalDiscs": {"MetalDiscsSet": "Slide_1"},
    "TilePuzzle": {"pieceRelease": "Slide_2"},
    "FoxRun": {"foxCoinCollected": "Coin_Click", "foxStop": "Negative_Gameplay"},
    "Cogs": {"pieceRelease": "Wheel_Arrow_Click"},
    "Bookshelf": {"pieceRelease": "Click_Page_Turn"},
    "Display": {"pieceRelease": "Click_Enter"},
    "RedChips": {"pieceRelease": "Slide_3"},
}


def sound_answers(p):
    """The puzzle's ReactionObject playing its SOUNDS, or none."""
    sounds = SOUNDS.get(p["name"])
    if not sounds:
        return []
    return [{"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": r, "reactionType": "PlaySound", "soundItem": item} for r, item in sounds.items()]}}]


def with_sounds(o, p):
    """Adds the puzzle's sound answers to the ReactionObject of `o`, or as one."""
    answers = sound_answers(p)
    own = next((c for c in o["components"] if c["type"] == "ReactionObject"), None)
    if own and answers:
        own["fields"]["reactionEvents"] += answers[0]["fields"]["reactionEvents"]
    else:
        o["components"] += answers


def register_sounds(rooms):
    """Catalogue entries for the rooms' puzzle sounds, replaced where they stand by address, new ones last."""
    path = pathlib.Path("content") / "catalogue.json"
    catalogue = json.loads(path.read_text())
    wanted = [{"address": f"Audio/{room}/{item}", "file": "audio/Click.wav", "type": "audio",
               "labels": ["Audio", f"Room {room}", "FXSounds"]}
              for room, puzzles in rooms.items() for p in puzzles for item in SOUNDS.get(p["name"], {}).values()]
    by_address = {e["address"]: e for e in wanted}
    entries = catalogue["entries"]
    known = {e["address"] for e in entries}
    placed = [by_address.get(e["address"], e) for e in entries] + [e for e in wanted if e["address"] not in known]
    if placed != entries:
        catalogue["entries"] = placed
        path.write_text(json.dumps(catalogue, indent=2) + "\n")


def discs(close_up_zone):
    """Round colliders for the metal discs."""
    for o in close_up_zone["children"][0]["children"][1]["children"]:
        o["components"] = [{"type": "CircleCollider2D", "fields": {"radius": 0.6}}
                           if c["type"] == "BoxCollider2D" else c for c in o.get("components", [])]
    return close_up_zone


def close_up(p, base):
    if p["kind"] in frames.DESIGNS:
        z = frames.close_up(p, base)
        with_sounds(z["children"][0]["children"][1], p)
        return discs(z) if p["kind"] == "pieces" else z
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    return zone(p["name"], components + [{"type": controller, "fields": fields}] + sound_answers(p), children, body)


def trigger(p, k, count):
    """On a row of its own below the code locks' triggers, above the bar."""
    body, mark = puzzle_trigger(p, k, count)
    body["position"][1], body["scale"] = -3.3, [2, 1.2]
    mark["position"][1] = -2.5
    return [body, mark]


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    place_in_room(room, puzzles, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(puzzles)],
                  [trigger(p, k, len(puzzles)) for k, p in enumerate(puzzles)],
                  [t for p in puzzles for t in frames.tasks(p)], room_collection)
    frames.place_level_extras(room, puzzles)
    register_sounds({room: puzzles})
