"""Writes the puzzles of rooms E4 to H3 from the table PUZZLES below.

Each puzzle becomes a close-up in its room's ZoomZoneAssets package, a
trigger in InteractableAssets (with the mark shown once it is solved) and a
task that its finish completes, as tools/emit_room_puzzles.py does; the
designs shared with other rooms are built by that script's builders, the
others here. Object ids of this script's close-ups start at 70000, 1000
apart. Only this script's own objects and tasks are replaced, so it may run
before or after the other emitters, again and again. Run from the
repository root.
"""

import json
import math
import pathlib
import sys

import rooms.layouts.puzzle_row as base  # noqa: E402
from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, add_names, place_in_room, write, zone
from rooms.layouts.puzzle_row import PUZZLE_LAYER, PUZZLE_MASK, collider, grid, puzzle  # noqa: E402

ID_BASE = 70000


# --- designs of these rooms


GRID = 3
STEP = 1.2
ARROW_SIDES = {"Levo": ("row", -1, 0), "Desno": ("row", 1, 0), "Gore": ("column", 0, 1), "Dole": ("column", 0, -1)}


def shift(cells, line, index, smer):
    """The grid's cyclic shift on (row, column) cells, as the puzzle does it."""
    axis = 0 if line == "row" else 1  # the line's index; the other coordinate moves
    tiles = sorted((i for i, c in enumerate(cells) if c[axis] == index), key=lambda i: cells[i][1 - axis])
    places = [cells[i][1 - axis] for i in tiles]
    forward = smer in ("Desno", "Dole")
    for k, i in enumerate(tiles):
        moved = list(cells[i])
        moved[1 - axis] = places[(k + 1) % len(tiles)] if forward else places[(k - 1) % len(tiles)]
        cells[i] = tuple(moved)


def cell_position(row, column):
    return [round((column - (GRID - 1) / 2) * STEP, 2), round(((GRID - 1) / 2 - row) * STEP, 2), -0.1]


def build_grid(p, ids):
    finish = [(r, c) for r in range(GRID) for c in range(GRID)]
    cells = list(finish)
    for line, index, smer in p["data"]["scramble"]:
        shift(cells, line, index, smer)
    tiles = []
    for k, ((row, column), (fr, fc)) in enumerate(zip(cells, finish)):
        tiles.append({"name": f"{p['name']}Tile{k}", "id": ids.take(), "position": cell_position(row, column),
                      "scale": [1.1, 1.1],
                      "components": [sprite(tint(k, len(finish))), collider([1, 1]),
                                     {"type": "GridTile", "fields": {"red": row, "kolona": column, "finishRed": fr,
                                                                     "finishKolona": fc}}]})
    arrows = []
    for smer, (line, dx, dy) in ARROW_SIDES.items():
        for index in range(GRID):
            if line == "row":
                at = [round(dx * (GRID + 1) / 2 * STEP, 2), cell_position(index, 0)[1], -0.1]
            else:
                at = [cell_position(0, index)[0], round(dy * (GRID + 1) / 2 * STEP, 2), -0.1]
            arrows.append({"name": f"{p['name']}Arrow{smer}{index}", "position": at, "scale": [0.7, 0.7],
                           "components": [sprite([0.95, 0.85, 0.3, 1]), collider([1, 1]),
                                          {"type": "GridArrow", "fields": {
                                              "red": index if line == "row" else 0,
                                              "kolona": index if line == "column" else 0, "smer": smer}}]})
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, len(finish)), cell_position(r, c), [1.1, 1.1])
              for k, (r, c) in enumerate(finish)]
    children = [{"name": "Normal", "id": normal_id, "children": tiles + arrows},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"puzlePieces": [ref(t["id"], "GridTile") for t in tiles], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id)}
    return "ArrowGridMinigame", fields, children, [(GRID + 2) * STEP + 0.4, (GRID + 2) * STEP + 0.4]


def build_police(p, ids):
    controller, fields, pieces, body = base.build_swap(p, ids)
    lamps = [art(f"{p['name']}Lamp{k}", [1, 0.25, 0.2, 1], [-2.6, round(0.8 - 1.6 * k, 2), -0.1], [0.4, 0.4],
                 object_id=ids.take(), active=False) for k in range(len(pieces) // 2)]
    fields.update({"lightObjects": [ref(lamp["id"]) for lamp in lamps], "dropRadius": 0.2, "dragOrder": 3,
                   "restOrder": 2, "holdBlock": "press", "analyticsId": p["name"]})
    return controller, fields, pieces + lamps, [body[0] + 1.4, body[1]]


def build_vases(p, ids):
    controller, fields, pieces, body = base.build_swap(p, ids)
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", base.tint(min(finals), len(finals)), pieces[0]["position"], [1.4, 1.4])
              for k, finals in enumerate(p["data"]["finals"])]
    for k, o in enumerate(solved):  # each vase drawn on the place it wants
        place = [i for i, q in enumerate(pieces) if p["data"]["start"][i] == p["data"]["finals"][k][0]][0]
        o["position"] = list(pieces[place]["position"])
    fields.update({"swapReaction": "vazeRelease", "holdBlock": "press", "normalObj": ref(normal_id),
                   "skipObj": ref(skip_id), "analyticsId": p["name"]})
    children = [{"name": "Normal", "id": normal_id, "children": pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return controller, fields, children, body


def build_sliders(p, ids):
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


def build_faces(p, ids):
    """Pairs memory whose tiles' own sprites are their faces, the pairs laid out by id."""
    cards_id, skip_id = ids.take(), ids.take()
    pairs = p["data"]["pairs"]
    ends = grid(len(pairs), 3, 1.3)
    cards = [{"name": f"{p['name']}Tile{k}", "position": [at[0], at[1], -0.1], "scale": [1.1, 1.1],
              "components": [sprite(tint(pair, max(pairs) + 1)[:3] + [0], order=1), collider([1, 1]),
                             {"type": "PairCard", "fields": {"pairingId": pair}}]}
             for k, (pair, at) in enumerate(zip(pairs, ends))]
    backs = [art(f"Back{k}", [0.85, 0.85, 0.9, 1], [at[0], at[1], -0.05], [1.1, 1.1]) for k, at in enumerate(ends)]
    solved = [art(f"Solved{k}", tint(pair, max(pairs) + 1), [at[0], at[1], -0.15], [1.1, 1.1])
              for k, (pair, at) in enumerate(zip(pairs, ends))]
    children = backs + [{"name": "Tiles", "id": cards_id, "children": cards},
                        {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"piecesHolder": ref(cards_id), "dealAtStart": False, "spriteIsFace": True, "tapReaction": "pieceRelease",
              "showSeconds": 0.3, "hideSeconds": 0.3, "reactionOnEveryTap": True, "lockWhileFading": True,
              "wrongPairSeconds": 0.75, "skipObj": ref(skip_id)}
    return "PairsMemory", fields, children, [4.6, 3.4]


def build_bulbs(p, ids):
    controller, fields, buttons, body = base.build_sequence(p, ids)
    for b in buttons:  # a second green light that mirrors the first
        second_id = ids.take()
        b["children"].append(dict(base.overlay("SecondGreen", second_id), scale=[0.4, 0.4]))
        next(c for c in b["components"] if c["type"] == "SequenceButton")["fields"]["secondGreen"] = \
            ref(second_id, "SpriteRenderer")
    fields.update({"sequencesToComplete": 3, "playOnEveryOpen": True, "releaseReaction": "",
                   "pulseReaction": "sijalicaPulse", "pressReaction": "sijalicaPress"})
    return controller, fields, buttons, body


def build_analog(p, ids):
    """Each hand turns on its pivot at the clock's centre; its arm carries the collider and the hand."""
    hands, arms = [], []
    for kind, angle in p["data"]["start"].items():
        length = 0.9 if kind == "mala" else 1.5
        pivot_id, arm_id = ids.take(), ids.take()
        arms.append(arm_id)
        hands.append({"name": f"{p['name']}Pivot{kind.capitalize()}", "id": pivot_id, "rotation": [0, 0, angle],
                      "position": [0, 0, -0.1 if kind == "mala" else -0.12],
                      "children": [{"name": f"{p['name']}Hand{kind.capitalize()}", "id": arm_id, "layer": PUZZLE_LAYER,
                                    "position": [length / 2, 0, 0],
                                    "scale": [length, 0.18 if kind == "mala" else 0.1],
                                    "components": [sprite([0.1, 0.1, 0.12, 1]), collider([1, 1]),
                                                   {"type": "ClockHand", "fields": {
                                                       "kazaljka": kind, "pivot": ref(pivot_id), "offset": 0}}]}]})
    marks = [art(f"Hour{k}", [0.85, 0.85, 0.8, 1], [round(1.9 * math.cos(math.radians(90 - 30 * k)), 2),
                                                     round(1.9 * math.sin(math.radians(90 - 30 * k)), 2), -0.05],
                 [0.15, 0.15]) for k in range(12)]
    face = {"name": f"{p['name']}Face", "position": [0, 0, -0.02], "scale": [4.4, 4.4],
            "components": [sprite([0.92, 0.9, 0.82, 1])]}
    fields = {"kazaljke": [ref(arm_id, "ClockHand") for arm_id in arms]}
    return "AnalogClockMinigame", fields, [face] + marks + hands, [5, 5]


def build_digital(p, ids):
    d = p["data"]
    digits = []
    for k, (start, finish) in enumerate(zip(d["start"], d["finish"])):
        digit_id = ids.take()
        faces = [art(f"Face{v}", tint(v, d["faces"]), [0, 0, -0.01], [0.8, 0.8], object_id=ids.take(),
                     active=v == start) for v in range(d["faces"])]
        arrows = {colour: ids.take() for colour in ("Green", "Orange", "Red")}
        arrow_art = [art(f"Arrow{c}", rgb, [0, 0.75, -0.01], [0.4, 0.2], object_id=arrows[c], active=c == "Red")
                     for c, rgb in (("Green", [0.2, 0.9, 0.3, 1]), ("Orange", [1, 0.6, 0.1, 1]),
                                    ("Red", [0.9, 0.2, 0.2, 1]))]
        digits.append({"name": f"{p['name']}Digit{k}", "id": digit_id,
                       "position": [round((k - (len(d["start"]) - 1) / 2) * 1.1 + (0.3 if k >= 2 else -0.3), 2), 0,
                                    -0.1],
                       "components": [collider([1, 1.2]), {"type": "ClockDigit", "fields": {
                           "ID": k, "currentIndex": start, "finishIndex": finish,
                           "numbers": [ref(f["id"]) for f in faces], "zelenaStrelica": ref(arrows["Green"]),
                           "narandzastaStrelica": ref(arrows["Orange"]), "crvenaStrelica": ref(arrows["Red"])}}],
                       "children": faces + arrow_art})
    colon = [art(f"Colon{k}", [0.9, 0.9, 0.9, 1], [0, y, -0.1], [0.12, 0.12]) for k, y in enumerate((0.2, -0.2))]
    fields = {"numbers": [ref(o["id"], "ClockDigit") for o in digits]}
    slots = [{"position": ref(o["id"])} for o in digits]
    return "DigitalClockMinigame", fields, digits + colon, [len(digits) * 1.1 + 1.6, 2.4], slots


def build_arrows(p, ids):
    d = p["data"]
    arrows = []
    for k, at in enumerate(grid(d["arrows"], 3, 1.2, top=-0.5)):
        arrow_id = ids.take()
        positions = []
        for pos, letter in enumerate(d["letters"]):
            positions.append({"name": f"Points{letter.upper()}", "id": ids.take(), "active": pos == d["start"],
                              "rotation": [0, 0, 90 * pos], "position": [0, 0, -0.01],
                              "components": [{"type": "ArrowLetter", "fields": {"currentLetter": letter}}],
                              "children": [art("Arrow", [0.95, 0.9, 0.8, 1], [0.2, 0, 0], [0.6, 0.15])]})
        arrows.append({"name": f"{p['name']}Arrow{k}", "id": arrow_id, "position": [at[0], at[1], -0.1],
                       "components": [sprite([0.3, 0.3, 0.35, 1]), collider([1, 1]),
                                      {"type": "LetterArrow", "fields": {
                                          "currentID": d["start"], "finalIDs": d["counting"],
                                          "piecesSprites": [ref(o["id"]) for o in positions]}}],
                       "children": positions})
    counters = []
    for k, letter in enumerate(("A", "Z", "X", "L")):
        counter_id = ids.take()
        digits = [art(f"Digit{v}", tint(v, 10), [0, 0, -0.01], [0.5, 0.5], object_id=ids.take(), active=v == 0)
                  for v in range(10)]
        counters.append({"name": f"{p['name']}Counter{letter}", "id": counter_id,
                         "position": [round((k - 1.5) * 1.2, 2), 2.0, -0.1],
                         "components": [{"type": "LetterCounter", "fields": {
                             "brojeviSprites": [ref(o["id"]) for o in digits]}}],
                         "children": digits})
    fields = {"allPieces": [ref(a["id"], "LetterArrow") for a in arrows],
              **{f"Brojac{letter}": ref(c["id"], "LetterCounter") for letter, c in zip("AZXL", counters)}}
    return "ArrowBoxMinigame", fields, arrows + counters, [5, 6]


def build_pins(p, ids):
    d = p["data"]
    pins = []
    for k in range(1, d["pins"] + 1):
        pins.append({"name": f"{p['name']}Pin{k}", "id": ids.take(), "position": [k - 8, 1.16, -0.1],
                     "components": [sprite(tint(k, d["pins"])), {"type": "LockPin", "fields": {"index": k}}],
                     "scale": [0.4, 1.2]})
    clip_id, tip_id = ids.take(), ids.take()
    clip = {"name": f"{p['name']}Clip", "id": clip_id, "position": [0, -0.6, -0.1],
            "components": [collider([1.6, 0.8]), {"type": "LockClip"}],
            "children": [art("Wire", [0.75, 0.75, 0.8, 1], [0.4, 0, 0], [1.6, 0.2]),
                         {"name": "Tip", "id": tip_id, "position": [0, 0.3, 0]}]}
    track = art(f"{p['name']}Track", [0.2, 0.2, 0.22, 1], [-4, -0.6, 0], [9.2, 0.4])
    fields = {"VrhSpajalice": ref(tip_id), "klipObjects": [ref(o["id"], "LockPin") for o in pins], "wanted": d["code"]}
    return "PinLockMinigame", fields, [track] + pins + [clip], [10, 4]


def build_differences(p, ids):
    spots, marks = [], []
    for k, (x, y) in enumerate(p["data"]["spots"]):
        for side, dx in (("Left", -2.6), ("Right", 2.6)):
            spots.append({"name": f"{p['name']}Spot{k}{side}", "id": ids.take(), "position": [x + dx, y, -0.1],
                          "scale": [0.7, 0.7],
                          "components": [sprite(tint(k, len(p["data"]["spots"])) if side == "Right" else
                                                [0.6, 0.6, 0.65, 1]), collider([1, 1]),
                                         {"type": "DifferenceSpot", "fields": {"pairingId": k}}]})
    for k in range(2 * len(p["data"]["spots"])):
        marks.append(art(f"Mark{k}", [1, 0.2, 0.2, 0.7], [0, 0, -0.2], [0.8, 0.8], object_id=ids.take(),
                         active=False))
    counts = [art(f"Found{k}", tint(k, 6), [0, 2.2, -0.1], [0.5, 0.5], object_id=ids.take(), active=k == 0)
              for k in range(len(p["data"]["spots"]) + 1)]
    pictures = [art(f"{side}Picture", [0.55, 0.5, 0.45, 1], [dx, 0, -0.05], [4.6, 3.8])
                for side, dx in (("Left", -2.6), ("Right", 2.6))]
    fields = {"pozicije": [ref(o["id"], "DifferenceSpot") for o in spots],
              "wrongPosImages": [ref(o["id"]) for o in marks], "numbers": [ref(o["id"]) for o in counts],
              "toFind": len(p["data"]["spots"])}
    return "DifferencesMinigame", fields, pictures + spots + marks + counts, [10.6, 5.4]


def build_colourlines(p, ids):
    n = p["data"]["size"]
    p["data"]["dots"] = {int(colour): cells for colour, cells in p["data"]["dots"].items()}  # keys are text in JSON
    colour_of = {cell: colour for colour, cells in p["data"]["dots"].items() for cell in cells}
    cells = []
    for k, at in enumerate(grid(n * n, n, 1.2)):
        colour = colour_of.get(k, 0)
        cells.append({"name": f"{p['name']}Cell{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": [at[0], at[1], -0.1], "scale": [1.1, 1.1],
                      "components": [sprite(tint(colour, len(p["data"]["dots"]) + 1) if colour else
                                            [0.3, 0.3, 0.33, 1]), collider([1, 1]),
                                     {"type": "ColourCell", "fields": {"colorIndex": colour,
                                                                       "colorDot": colour > 0}}]})
    lines = [{"name": f"{p['name']}Line{colour}", "id": ids.take(), "position": [0, 0, -0.2],
              "components": [{"type": "LineRenderer", "fields": {
                  "width": 0.25, "color": tint(colour, len(p["data"]["dots"]) + 1)}}]}
             for colour in sorted(p["data"]["dots"])]
    fields = {"allLineRenderers": [ref(o["id"], "LineRenderer") for o in lines],
              "positions": [ref(o["id"], "ColourCell") for o in cells], "lineMask": PUZZLE_MASK}
    return "ColourLinesMinigame", fields, cells + lines, [n * 1.2 + 0.6, n * 1.2 + 0.6]


def build_starmap(p, ids):
    d = p["data"]
    stars = []
    for k, (x, y) in enumerate(d["stars"]):
        star_id = ids.take()
        stars.append({"name": f"{p['name']}Star{k}", "id": star_id, "position": [x, y, -0.1], "scale": [0.6, 0.6],
                      "components": [sprite([1, 1, 1, 1]), collider([1, 1]),
                                     {"type": "MapStar", "fields": {"ID": k, "starSprite": ref(star_id,
                                                                                              "SpriteRenderer")}}]})
    line_id, parent_id = ids.take(), ids.take()
    template = {"name": "Line", "id": line_id, "active": False,
                "components": [{"type": "LineRenderer", "fields": {"width": 0.1, "color": [1, 0.85, 0.5, 1]}},
                               {"type": "DrawnLine"}]}
    sky = art(f"{p['name']}Sky", [0.08, 0.1, 0.2, 1], [0, 0, 0.02], [7.4, 3.4])
    fields = {"lineRenderer": ref(line_id), "lineRenderers": ref(parent_id),
              "allStars": [ref(o["id"], "MapStar") for o in stars], "finalConnections": [list(q) for q in d["pairs"]],
              "orangeColorForStars": [1, 0.6, 0.1, 1]}
    return "StarMapMinigame", fields, [sky, template, {"name": "Lines", "id": parent_id,
                                                        "position": [0, 0, -0.05]}] + stars, [7.8, 3.8]


def build_lenses(p, ids):
    d = p["data"]
    lenses = []
    for k, (start, target) in enumerate(zip(d["start"], d["target"])):
        lenses.append({"name": f"{p['name']}Lens{k}", "id": ids.take(),
                       "position": [round((k - (len(d["start"]) - 1) / 2) * 1.8, 2), 0, -0.1],
                       "rotation": [0, 0, 60 * start], "scale": [1.2, 1.2],
                       "components": [sprite([0.6, 0.8, 0.95, 1]), collider([1, 1]),
                                      {"type": "Lens", "fields": {"currentID": start, "finalID": target}}],
                       "children": [art("Notch", [0.1, 0.1, 0.15, 1], [0.35, 0, -0.01], [0.3, 0.12])]})
    marks = [art(f"Target{k}", [0.3, 0.9, 0.3, 1],
                 [lenses[k]["position"][0] + round(0.9 * math.cos(math.radians(60 * t)), 2),
                  round(0.9 * math.sin(math.radians(60 * t)), 2), -0.05], [0.12, 0.12])
             for k, t in enumerate(d["target"])]
    normal_id, skip_id = ids.take(), ids.take()
    solved = [dict(art(f"Solved{k}", [0.6, 0.8, 0.95, 1], list(o["position"]), [1.2, 1.2]),
                   rotation=[0, 0, 60 * t]) for k, (o, t) in enumerate(zip(lenses, d["target"]))]
    fields = {"allLens": [ref(o["id"], "Lens") for o in lenses], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id), "easeType": 5}
    children = [{"name": "Normal", "id": normal_id, "children": lenses + marks},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "LensRowMinigame", fields, children, [len(lenses) * 1.8 + 0.8, 2.8]


MATCH_SOUNDS = {"piecePress": "Wooden_Click_1", "pieceRelease": "Wooden_Click_2", "MatchesPutIn": "Pickup_Gameplay_1"}


def sound_reactions(sounds):
    return {"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": rid, "reactionType": "PlaySound", "soundItem": item} for rid, item in sounds.items()]}}


def build_matches(p, ids):
    """The matches and the slots share one parent (the puzzle), so the slots' local place and angle are
    the matches'. The first solution's slots carry a hidden match that a skip shows."""
    d = p["data"]
    match_look = [0.95, 0.8, 0.45, 1]
    slots = []
    for k, (x, y, angle) in enumerate(d["slots"]):
        slot = {"name": f"{p['name']}Slot{k}", "id": ids.take(), "position": [x, y, -0.1], "rotation": [0, 0, angle],
                "children": [art(f"{p['name']}Slot{k}Mark", [0.35, 0.3, 0.25, 1], [0, 0, 0.05], [1.6, 0.06])]}
        if k in d["first"]:
            slot["scale"] = [1, 1]
            slot["components"] = [dict(sprite(match_look), enabled=False)]
        slots.append(slot)
    matches = []
    for k, (x, y, angle) in enumerate(d["matches"]):
        matches.append({"name": f"{p['name']}Match{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                        "position": [x, y, -0.15], "rotation": [0, 0, angle],
                        "components": [{"type": "Room_G4_Match"}, collider([1.6, 0.18])],
                        "children": [art("Stick", match_look, [0, 0, 0], [1.6, 0.18]),
                                     art("Head", [0.8, 0.15, 0.1, 1], [0.75, 0, -0.01], [0.22, 0.24])]})
    box = {"name": "Matchbox", "position": [2.4, -2.3, -0.1], "scale": [1.4, 0.7],
           "components": [{"type": "InteractableCollection", "fields": {"interactableName": "Matchbox"}},
                          {"type": "ClickEventObject"}, sprite([0.7, 0.25, 0.2, 1]), collider([1, 1]),
                          {"type": "ReactionObject", "fields": {"reactionEvents": [
                              {"reactionId": "MatchesPutIn", "reactionType": "SendMessage",
                               "scriptName": p["name"], "functionName": "UbacioSibice"},
                              {"reactionId": "MatchesPutIn", "reactionType": "Toggle"}]}}]}
    board = art(f"{p['name']}Board", [0.25, 0.2, 0.18, 1], [-1.0, 0, 0.02], [3.6, 3.0])
    fields = {"allSibice": [ref(m["id"], "Room_G4_Match") for m in matches],
              "allSibicePositions": [ref(o["id"]) for o in slots], "puzzleLayerMask": PUZZLE_MASK,
              "firstSolution": [ref(slots[k]["id"]) for k in d["first"]],
              "secondSolution": [ref(slots[k]["id"]) for k in d["second"]], "easeType": 3}
    return ("Room_G4_MatchesMinigame", fields, [board] + slots + matches + [box], [8, 5.6], [],
            [sound_reactions(MATCH_SOUNDS)])


TUBE_SOUNDS = {"piecePress": "Test_Tubes_Click_1", "epruvetaPour": "G5_Erlenmeyer1_Water",
               "epruvetaClear": "Test_Tubes_Exit", "TubesFreed": "Test_Tubes_Enter"}
CANDLE_SOUNDS = {"piecePress": "Wooden_Click_1", "pieceRelease": "G5_Candle_Idle"}


def clicker(name, position, scale, colour, events):
    """A room object in the close-up whose click the level's tasks take; `events` answer its reactions."""
    return {"name": name, "position": position, "scale": scale,
            "components": [{"type": "InteractableCollection", "fields": {"interactableName": name}},
                           {"type": "ClickEventObject"}, sprite(colour), collider([1, 1]),
                           {"type": "ReactionObject", "fields": {"reactionEvents": events}}]}


def build_tubes(p, ids):
    """The tubes' colliders start off: the stopper's click frees them (ActivateColliders). Each place has a
    drain whose clicks empty it (Clear)."""
    d = p["data"]
    puzzle_id, normal_id, skip_id = ids.take(), ids.take(), ids.take()
    p["object_id"] = puzzle_id
    places, drains, marks = [], [], []
    for k, _ in enumerate(d["wanted"]):
        x = round((k - (len(d["wanted"]) - 1) / 2) * 2.0, 2)
        place_id = ids.take()
        places.append({"name": f"{p['name']}Place{k}", "id": place_id, "position": [x, 1.4, -0.1],
                       "children": [art(f"{p['name']}Place{k}Mark", [0.55, 0.55, 0.6, 1], [0, 0, 0.05], [1.0, 1.0])]})
        calls = {"calls": [{"target": ref(puzzle_id), "component": "Room_G5_TestTubesMinigame", "method": "Clear",
                            "argument": k}]}
        drains.append(clicker(f"Drain{k}", [x, 2.4, -0.1], [0.6, 0.3], [0.3, 0.3, 0.35, 1],
                              [{"reactionId": f"Drain{k}Click", "completionType": kind, "reactionType": "Event",
                                "multiEvent": calls} for kind in ("Normal", "Undone")]))
    tubes = []
    for k, colour in enumerate(d["tubes"]):
        tubes.append({"name": f"{p['name']}Tube{k}", "id": ids.take(), "position": [round((k - 1) * 1.3, 2), -1.4, 0],
                      "components": [{"type": "Room_G5_TestTube", "fields": {"ID": colour}},
                                     dict(collider([0.5, 1.6]), enabled=False)],
                      "children": [art("Glass", tint(colour, len(d["tubes"])), [0, 0, 0], [0.5, 1.6])]})
    solved = [art(f"Poured{k}", tint(colour, len(d["tubes"])), [places[k]["position"][0], 1.4, -0.1], [0.9, 0.9])
              for k, colour in enumerate(d["wanted"])]
    stopper = clicker("TubeStopper", [0, -0.4, -0.2], [4.2, 0.25], [0.6, 0.35, 0.2, 1],
                      [{"reactionId": "TubesFreed", "reactionType": "SendMessage", "scriptName": p["name"],
                        "functionName": "ActivateColliders"}, {"reactionId": "TubesFreed", "reactionType": "Toggle"}])
    fields = {"sveEpruvete": [ref(t["id"], "Room_G5_TestTube") for t in tubes],
              "dropPlaces": [ref(o["id"]) for o in places], "finalIDs": [-1] * len(places), "wantedIDs": d["wanted"],
              "easeType": 3, "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": places + drains + tubes + [stopper]},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "Room_G5_TestTubesMinigame", fields, children, [7, 6], [], [sound_reactions(TUBE_SOUNDS)]


def build_candles(p, ids):
    d = p["data"]
    normal_id, skip_id = ids.take(), ids.take()
    slots = [{"name": f"{p['name']}Slot{k}", "id": ids.take(), "position": [round((k - 1.5) * 1.4, 2), -0.2, 0],
              "children": [art(f"{p['name']}Slot{k}Mark", [0.7, 0.6, 0.3, 1], [0, 0, 0.05], [0.9, 0.15])]}
             for k in range(len(d["start"]))]
    candles = []
    for k, at in enumerate(d["start"]):
        candles.append({"name": f"{p['name']}Candle{k}", "id": ids.take(), "position": list(slots[at]["position"]),
                        "components": [{"type": "Room_G5_Candle", "fields": {"currentPos": at, "finalPos": k}},
                                       collider([0.5, 1.6])],
                        "children": [art("Wax", tint(k, len(d["start"])), [0, 0, 0], [0.5, 1.6]),
                                     art("Flame", [1, 0.75, 0.2, 1], [0, 0.95, -0.01], [0.2, 0.3])]})
    stand = art(f"{p['name']}Stand", [0.45, 0.35, 0.2, 1], [0, -1.15, 0.02], [6.2, 0.3])
    solved = [dict(art(f"Solved{k}", tint(k, len(d["start"])), list(slots[k]["position"]), [0.5, 1.6]))
              for k in range(len(d["start"]))]
    fields = {"sveSvece": [ref(c["id"], "Room_G5_Candle") for c in candles], "allPos": [ref(o["id"]) for o in slots],
              "easeType": 3, "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": [stand] + slots + candles},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "Room_G5_CandlesMinigame", fields, children, [7, 4.4], [], [sound_reactions(CANDLE_SOUNDS)]


def build_free_rings(p, ids):
    rings = []
    for k, (name, colour, angle) in enumerate(p["data"]["rings"]):
        ring_id = ids.take()
        rings.append({"name": f"{p['name']}{name}", "id": ring_id, "position": [round((k - 0.5) * 3, 2), 0, -0.1],
                      "rotation": [0, 0, angle], "scale": [2.4, 2.4],
                      "components": [sprite(colour), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                     {"type": "WindowRing", "fields": {"kazaljka": -1, "pivot": ref(ring_id)}}],
                      "children": [art("Mark", [0.1, 0.1, 0.1, 1], [0, 0.36, -0.01], [0.08, 0.28])]})
    fields = {"krugovi": [ref(r["id"], "WindowRing") for r in rings]}
    return "ClockRingsMinigame", fields, rings, [6.6, 3.6]


# The room's own steps before a puzzle, by puzzle name: (task, interactable names it adds to the level).
FLOWS = {"Matches": ({"taskName": "Put the matches in", "zoomZone": "Matches", "reactionID": "MatchesPutIn",
                      "conditions": [{"conditionEvent": "Clicked", "interactableNames": ["Matchbox"]}]},
                     ["Matchbox"]),
         "TestTubes": ({"taskName": "Free the tubes", "zoomZone": "TestTubes", "reactionID": "TubesFreed",
                        "conditions": [{"conditionEvent": "Clicked", "interactableNames": ["TubeStopper"]}]},
                       ["TubeStopper", "Drain0", "Drain1", "Drain2"])}
# Clicks the room takes again and again while it is open (each one done or undone in turn), by puzzle name.
REPEATED_CLICKS = {"TestTubes": [{"conditionEvent": "Clicked", "interactableNames": [f"Drain{k}"],
                                  "reactionID": f"Drain{k}Click", "canBeUnfinished": True} for k in range(3)]}


def tasks_of(p):
    flow = FLOWS.get(p["name"])
    t = base.task(p)
    if p["kind"] == "free_rings":  # a clue: seeing it does its task, and so does a skip
        t.update({"taskName": f"Look at the {base.spaced(p['name'])}", "conditionLinkIsAnd": False,
                  "conditions": [{"conditionEvent": "OpenZoomZone", "interactableNames": [f"{p['name']}CloseUp"]}] +
                  t["conditions"]})
    return ([flow[0]] if flow else []) + [t]


DESIGNS = {**base.DESIGNS, "matches": build_matches, "tubes": build_tubes, "candles": build_candles, "free_rings": build_free_rings, "lenses": build_lenses, "starmap": build_starmap, "differences": build_differences, "colourlines": build_colourlines, "arrows": build_arrows, "pins": build_pins, "analog": build_analog, "digital": build_digital, "sliders": build_sliders, "faces": build_faces, "bulbs": build_bulbs, "grid": build_grid, "police": build_police, "vases": build_vases}


def named(o, name):
    """The first object called `name` in `o` or below it."""
    if o.get("name") == name:
        return o
    for child in o.get("children", []):
        found = named(child, name)
        if found:
            return found
    return None


def close_up(p, object_base):
    controller, fields, children, body, *rest = DESIGNS[p["kind"]](p, Ids(object_base))
    minigame = {"isInScene": True, "registerOnEnable": True}
    if rest and rest[0]:  # the keypad hint's steps
        minigame.update({"keypadSlots": rest[0], "keypadHint": True})
    components = [{"type": "MinigameObject", "fields": minigame}, {"type": controller, "fields": fields}]
    closeup = zone(p["name"], components + (rest[1] if len(rest) > 1 else []), children, body)
    if "object_id" in p:  # the puzzle's object is named by the data's calls
        named(closeup, p["name"])["id"] = p["object_id"]
    return closeup


def trigger(p, k, count, before):
    """On the row of the rooms' puzzle triggers, right of the `before` ones
    that tools/emit_room_puzzles.py places there."""
    objects = base.trigger(p, k, count)
    if before:
        x = round((before + k - (before - 1) / 2) * 3.5, 2)
        for o in objects:
            o["position"][0] = x
    return objects


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    before = len(puzzles_in(source, "puzzle_row"))
    place_in_room(room, puzzles, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(puzzles)],
                  [trigger(p, k, len(puzzles), before) for k, p in enumerate(puzzles)],
                  [t for p in puzzles for t in tasks_of(p)], base.room_collection)
    flows = [FLOWS[p["name"]] for p in puzzles if p["name"] in FLOWS]
    if flows:
        level_path = pathlib.Path("content/levels") / f"Room{room}.json"
        level = json.loads(level_path.read_text())
        for _, names in flows:
            add_names(level, "interactablesNames", names)
        repeated = [c for p in puzzles for c in REPEATED_CLICKS.get(p["name"], [])]
        collection = base.room_collection(level)
        conditions = collection.setdefault("nonFlowConditions", [])
        conditions[:] = [c for c in conditions if c not in repeated] + repeated
        add_names(level, "reactionIds", [c["reactionID"] for c in repeated])
        write(level_path, level)
