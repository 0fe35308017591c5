"""Writes the tile, clue, pairs and sliding puzzles of rooms P1 to S3 from the table PUZZLES below.

Each puzzle becomes a close-up of its room, a trigger that opens it and a
task that its finish completes, as in tools/emit_room_puzzles.py, whose
helpers place them; a clue device gets a close-up and a trigger but no task.
Only these puzzles' own objects and tasks are replaced, so this script and
the other room emitters run in any order, again and again. Object ids of a
room's close-ups here start at 110000, 1000 apart; the triggers stand on a
row of their own at y -3.7. Art is placeholder sprites. Run from the
repository root.
"""

import pathlib
import sys

from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, place_in_room
from rooms.layouts.puzzle_row import (PUZZLE_LAYER, PUZZLE_MASK, collider, grid, puzzle, room_collection,  # noqa: E402
                               task, zone)
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402


TILE_GREEN = [0.3, 0.7, 0.35, 1]
DARK = [0.1, 0.1, 0.12, 1]


def marked_tile(name, object_id, at, colour, rotation, marks, **extra):
    """A square tile with small bars at the given local points, turned by `rotation`."""
    return {"name": name, "id": object_id, "position": [at[0], at[1], -0.1], "rotation": [0, 0, rotation],
            "scale": [1.1, 1.1], "components": [sprite(colour), collider([1, 1]), *extra.get("components", [])],
            "children": [art(f"Mark{k}", DARK, [x, y, -0.01], size) for k, (x, y, size) in enumerate(marks)]}


def turn_tile(**fields):
    return {"type": "TurnTile", "fields": fields}


def build_green_tiles(p, ids):
    d = p["data"]
    tiles = []
    for k, (start, symmetrical, at) in enumerate(zip(d["start"], d["symmetrical"], grid(len(d["start"]), 3, 1.3))):
        marks = [(0, 0.38, [0.8, 0.16])] + ([(0, -0.38, [0.8, 0.16])] if symmetrical else [(0.38, 0, [0.16, 0.4])])
        tiles.append(marked_tile(f"{p['name']}Tile{k}", ids.take(), at, TILE_GREEN, -90 * start, marks,
                                 components=[turn_tile(currentID=start, goodIDs=[0], symmetrical=symmetrical)]))
    fields = {"allPieces": [ref(t["id"], "TurnTile") for t in tiles], "stepDegrees": -90, "turnSeconds": 0.15,
              "easeType": d["ease"], "turnBlock": "rotatePiece", "pressReaction": "piecePressDigital",
              "disableCollidersAtFinish": True}
    return "TurningTilesMinigame", fields, tiles, [4.4, 3.2]


PIPE_MARKS = {"straight": [(0, 0, [0.3, 1.0])], "corner": [(0, 0.25, [0.3, 0.5]), (0.25, 0, [0.5, 0.3])]}


def build_pipes(p, ids):
    pipes, solved = [], []
    places = grid(len(p["data"]["pipes"]), 3, 1.3)
    for k, ((shape, start, good), at) in enumerate(zip(p["data"]["pipes"], places)):
        pipes.append(marked_tile(f"{p['name']}Pipe{k}", ids.take(), at, [0.55, 0.55, 0.6, 1], 90 * start,
                                 PIPE_MARKS[shape], components=[turn_tile(currentID=start, goodIDs=good)]))
        solved.append(marked_tile(f"Solved{k}", ids.take(), at, [0.55, 0.7, 0.6, 1], 90 * good[0], PIPE_MARKS[shape]))
        del solved[-1]["components"][1]  # a picture only
    normal_id, skip_id = ids.take(), ids.take()
    fields = {"allPieces": [ref(t["id"], "TurnTile") for t in pipes], "stepDegrees": 90, "turnSeconds": 0.1,
              "worldAngles": True, "advanceBeforeBlend": True, "testAtEndOfFrame": True, "turnBlock": "PipeRotate",
              "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": pipes},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "TurningTilesMinigame", fields, children, [4.4, 3.2]


def build_colour_keypad(p, ids):
    d = p["data"]
    keys = []
    for k, (start, final, at) in enumerate(zip(d["start"], d["final"], grid(len(d["start"]), 4, 1.2))):
        colours = [art(f"Colour{v}", tint(v, d["colours"]), [0, 0, -0.01], [0.9, 0.9], object_id=ids.take(),
                       active=v == start) for v in range(d["colours"])]
        keys.append({"name": f"{p['name']}Key{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                     "components": [collider([1, 1]),
                                    {"type": "CycleTile", "fields": {"currentID": start, "finalID": final,
                                                                     "piecesSprites": [ref(c["id"]) for c in colours]}}],
                     "children": colours})
    # the colours to enter, shown above the keys
    clue = [art(f"Clue{k}", tint(v, d["colours"]), [round((k - 1.5) * 0.6, 2), 1.2, -0.1], [0.4, 0.4])
            for k, v in enumerate(d["final"])]
    fields = {"allPieces": [ref(k["id"], "CycleTile") for k in keys]}
    return "ColourKeypadMinigame", fields, keys + clue, [5.2, 3.2]


SHAPE_SIZES = [[0.8, 0.8], [0.9, 0.35], [0.35, 0.9], [0.6, 0.6]]


def build_fridge(p, ids):
    d = p["data"]
    pieces = []
    for k, (start, final, at) in enumerate(zip(d["start"], d["final"], grid(len(d["start"]), 3, 1.6))):
        shapes = [art(f"Shape{v}", tint(v, d["shapes"]), [0, 0, -0.01], SHAPE_SIZES[v % len(SHAPE_SIZES)],
                      object_id=ids.take(), active=v == start) for v in range(d["shapes"])]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                       "scale": [1.2, 1.2],
                       "components": [sprite([0.9, 0.9, 0.92, 1]), collider([1, 1]),
                                      turn_tile(currentID=start, goodIDs=[final],
                                                pictures=[ref(s["id"]) for s in shapes])],
                       "children": shapes})
    fields = {"allPieces": [ref(t["id"], "TurnTile") for t in pieces], "stepDegrees": -45, "turnSeconds": 0.13,
              "cumulativeTurn": True, "advanceBeforeBlend": True, "turnBlock": ""}
    return "TurningTilesMinigame", fields, pieces, [5.2, 2.4]


def build_geiger(p, ids):
    points = []
    for k, (x, y) in enumerate(p["data"]["points"]):
        points.append({"name": f"{p['name']}Point{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.05],
                       "scale": [0.9, 0.9], "components": [sprite([0.75, 0.65, 0.4, 1]), collider([1, 1])]})
    digits = [art(f"Number{v}", tint(v, 6), [0, 0.1, -0.02], [0.4, 0.3], object_id=ids.take(), active=False)
              for v in range(6)]
    counter_id = ids.take()
    counter = {"name": f"{p['name']}Counter", "id": counter_id, "position": [0, -2.2, -0.2], "scale": [1, 1],
               "components": [sprite([0.85, 0.8, 0.2, 1], order=5)],
               "children": [art("Screen", DARK, [0, 0.1, -0.01], [0.6, 0.4])] + digits}
    fields = {"gajger": ref(counter_id), "mapPositions": [ref(o["id"]) for o in points],
              "displayNumbers": [ref(o["id"]) for o in digits], "mapLayer": PUZZLE_MASK}
    return "GeigerCounter", fields, points + [counter], [6, 5]


def build_remote(p, ids):
    o = {k: ids.take() for k in ("remote17", "remote24", "unit17", "unit24", "cold", "heat", "coldDown", "heatDown")}

    def text(name, key, at, value, active):
        return art(name, tint(0 if value == 17 else 3, 6), at, [0.8 if value == 17 else 1.1, 0.4],
                   object_id=o[key], active=active)

    def button(name, key, down, at, colour):
        return {"name": name, "id": o[key], "position": at, "scale": [0.8, 0.6],
                "components": [sprite(colour), collider([1, 1])],
                "children": [art("Down", [0.2, 0.2, 0.2, 0.5], [0, 0, -0.01], [1, 1], object_id=o[down], active=False)]}
    unit = {"name": f"{p['name']}Unit", "position": [0, 1.6, -0.1],
            "children": [art("Case", [0.9, 0.9, 0.95, 1], [0, 0, 0.01], [3.4, 0.9]),
                         text("Unit17", "unit17", [0, 0, -0.01], 17, False),
                         text("Unit24", "unit24", [0, 0, -0.01], 24, True)]}
    remote = {"name": f"{p['name']}Body", "position": [0, -0.8, -0.1],
              "children": [art("Case", [0.25, 0.25, 0.3, 1], [0, 0, 0.01], [1.8, 2.4]),
                           text("Remote17", "remote17", [0, 0.6, -0.01], 17, False),
                           text("Remote24", "remote24", [0, 0.6, -0.01], 24, True),
                           button(f"{p['name']}Cold", "cold", "coldDown", [-0.45, -0.4, -0.02], [0.3, 0.5, 0.95, 1]),
                           button(f"{p['name']}Heat", "heat", "heatDown", [0.45, -0.4, -0.02], [0.95, 0.4, 0.3, 1])]}
    fields = {"textDaljinski17": ref(o["remote17"]), "textDaljinski24": ref(o["remote24"]),
              "textKlima17": ref(o["unit17"]), "textKlima24": ref(o["unit24"]), "cold": ref(o["cold"]),
              "heat": ref(o["heat"]), "coldPressedState": ref(o["coldDown"]), "heatPressedState": ref(o["heatDown"])}
    return "RemoteDisplays", fields, [unit, remote], [4, 4.4]


def lens(name, object_id, at, colour, scale):
    return {"name": name, "id": object_id, "position": at, "scale": scale,
            "components": [sprite(colour, order=5), collider([1, 1]), {"type": "DragLens"}]}


def build_glasses(p, ids):
    half = p["data"]["half"]
    # what the glasses make out: marks on the wall, drawn faintly
    hidden = [art(f"Mark{k}", [0.6, 0.9, 0.6, 0.35], [x, y, 0], [0.5, 0.5])
              for k, (x, y) in enumerate([(-3, 2), (2.5, 1.5), (-1.5, -2.5), (3.5, -2)])]
    glasses = lens(f"{p['name']}Lens", ids.take(), [0, 0, -0.2], [0.5, 0.8, 0.95, 0.6], [1.8, 0.8])
    fields = {"maxX": half[0], "maxY": half[1], "pressReaction": "piecePress"}
    return "DragLensClue", fields, hidden + [glasses], [half[0] * 2, half[1] * 2]


def build_magnifier(p, ids):
    d = p["data"]
    picture_id = ids.take()
    picture = {"name": f"{p['name']}Zoomed", "id": picture_id, "position": [0, 0, 0.02],
               "children": [art(f"Detail{k}", tint(k, 4), [x, y, 0], [0.6, 0.6])
                            for k, (x, y) in enumerate([(-1.2, 0.6), (1, 0.8), (-0.6, -0.9), (1.4, -0.5)])]}
    glass = lens(f"{p['name']}Lens", ids.take(), [0, 0, -0.2], [0.9, 0.9, 1, 0.45], [1.4, 1.4])
    fields = {"maxX": d["half"][0], "maxY": d["half"][1], "zoomedInObject": ref(picture_id),
              "zoomedInObjectMoveFactor": d["factor"]}
    return "DragLensClue", fields, [picture, glass], [d["half"][0] * 2 + 1.4, d["half"][1] * 2 + 1.4]


def build_keys(p, ids):
    symbols = p["data"]["symbols"]
    kinds = max(symbols) + 1
    keys = []
    for k, (symbol, at) in enumerate(zip(symbols, grid(len(symbols), 3, 1.3))):
        holder_id = ids.take()
        faces = [art(f"Symbol{v}", tint(v, kinds), [0, 0, -0.02], [0.5, 0.5], active=False) for v in range(kinds)]
        keys.append({"name": f"{p['name']}Key{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                     "scale": [1.1, 1.1],
                     "components": [sprite([0.8, 0.7, 0.35, 1]), collider([1, 1]),
                                    {"type": "FlipKey", "fields": {"ID": symbol, "symbolParent": ref(holder_id)}}],
                     "children": [{"name": "Symbols", "id": holder_id, "children": faces}]})
    fields = {"allKeys": [ref(key["id"], "FlipKey") for key in keys], "oddID": 7}
    return "FlipPairsMemory", fields, keys, [4.4, 4.4]


def build_laptop(p, ids):
    pairs = p["data"]["pairs"]
    kinds = max(pairs) + 1
    cards, covers = [], []
    for k, (pair, at) in enumerate(zip(pairs, grid(len(pairs), 3, 1.3))):
        cards.append({"name": f"{p['name']}Card{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                      "components": [sprite([0.95, 0.95, 0.95, 1]), collider([1, 1.3]),
                                     {"type": "CoverCard", "fields": {"ID": pair, "coverIndex": k}}],
                      "children": [art(f"Number{pair}", tint(pair, kinds), [0, 0, -0.01], [0.6, 0.6])]})
        covers.append(art(f"Cover{k}", [0.2, 0.3, 0.6, 1], [at[0], at[1], -0.2], [1, 1.3], object_id=ids.take()))
    fields = {"allCovers": [ref(c["id"]) for c in covers], "allCards": [ref(c["id"], "CoverCard") for c in cards],
              "matchCheckDelay": 1}
    return "CoveredCardsMemory", fields, cards + covers, [4.4, 3.4]


def build_markers(p, ids):
    pairs = p["data"]["pairs"]
    markers, points = [], []
    n = len(pairs)
    for k, partner in enumerate(pairs):
        x = round((k - (n - 1) / 2) * 1.1, 2)
        home_id, shown_id, image_id = ids.take(), ids.take(), ids.take()
        kind = min(k, partner)
        points += [{"name": f"Home{k}", "id": home_id, "position": [x, -1.2, -0.1]},
                   {"name": f"Shown{k}", "id": shown_id, "position": [x, 0.6, -0.1]}]
        markers.append({"name": f"{p['name']}Marker{k}", "id": ids.take(), "position": [x, -1.2, -0.1],
                        "components": [sprite([0.7, 0.7, 0.75, 1]), collider([0.9, 0.9]),
                                       {"type": "PairMarker", "fields": {
                                           "Id": k, "pairId": partner, "pos1": ref(home_id), "pos2": ref(shown_id),
                                           "duration": 0.5, "cardImage": ref(image_id)}}],
                        "children": [art("Card", tint(kind, n // 2), [0, 0, -0.01], [0.7, 0.7], object_id=image_id,
                                         active=False)]})
    fields = {"allPieces": [ref(m["id"], "PairMarker") for m in markers]}
    return "MarkerPairsMemory", fields, points + markers, [n * 1.1 + 0.6, 3.4]


def neighbours(k, columns, rows):
    r, c = divmod(k, columns)
    return [n for n, ok in ((k - columns, r > 0), (k + columns, r < rows - 1), (k - 1, c > 0),
                            (k + 1, c < columns - 1)) if ok]


def build_tokens(p, ids):
    d = p["data"]
    count = d["columns"] * d["rows"]
    places = grid(count, d["columns"], 1.5)
    cell_ids = [ids.take() for _ in range(count)]
    cells = [{"name": f"{p['name']}Cell{k}", "id": cell_ids[k], "position": [x, y, -0.05], "scale": [1.2, 1.2],
              "components": [sprite([0.3, 0.3, 0.35, 1]),
                             {"type": "TokenCell", "fields": {"youCanMoveToPositions": [
                                 ref(cell_ids[n], "TokenCell") for n in neighbours(k, d["columns"], d["rows"])]}}]}
             for k, (x, y) in enumerate(places)]
    targets = [art(f"Target{t}", tint(t, len(d["start"]), 0.5), [places[f][0], places[f][1], -0.08], [0.5, 0.5])
               for t, f in enumerate(d["final"])]
    tokens = []
    for t, (start, final) in enumerate(zip(d["start"], d["final"])):
        light_id = ids.take()
        tokens.append({"name": f"{p['name']}Token{t}", "id": ids.take(),
                       "position": [places[start][0], places[start][1], -0.15], "scale": [0.9, 0.9],
                       "components": [sprite(tint(t, len(d["start"])), order=5), collider([1, 1]),
                                      {"type": "SlidingToken", "fields": {
                                          "currentPos": ref(cell_ids[start], "TokenCell"),
                                          "finalPos": ref(cell_ids[final], "TokenCell"), "greenLight": ref(light_id)}}],
                       "children": [art("GreenLight", [0.3, 1, 0.3, 1], [0, 0.35, -0.01], [0.25, 0.25],
                                        object_id=light_id, active=start == final)]})
    fields = {"allPieces": [ref(t["id"], "SlidingToken") for t in tokens],
              "allPos": [ref(c["id"], "TokenCell") for c in cells]}
    return "TokenSlideBoard", fields, cells + targets + tokens, [d["columns"] * 1.5 + 0.6, d["rows"] * 1.5 + 0.6]


def build_metal_box(p, ids):
    d = p["data"]
    count = d["columns"] * d["rows"]
    places = grid(count, d["columns"], 1.3)
    tiles_at = list(range(count - 1)) + [None]  # solved: tile k in slot k, the last slot empty
    for k in d["walk"]:  # the empty slot takes the tile of a neighbouring slot
        empty = tiles_at.index(None)
        if k not in neighbours(empty, d["columns"], d["rows"]):
            sys.exit(f"{p['name']}: slot {k} is no neighbour of the empty slot {empty}")
        tiles_at[empty], tiles_at[k] = tiles_at[k], None
    slot_ids = [ids.take() for _ in range(count)]
    tile_ids = [ids.take() for _ in range(count - 1)]
    slots = [{"name": f"{p['name']}Slot{k}", "id": slot_ids[k], "position": [x, y, -0.05], "scale": [1.2, 1.2],
              "components": [sprite([0.35, 0.35, 0.38, 1]), collider([1, 1]),
                             {"type": "BoxSlot", "fields": {
                                 **({"currentPiece": ref(tile_ids[tiles_at[k]])} if tiles_at[k] is not None else {}),
                                 **({"correctPiece": ref(tile_ids[k])} if k < count - 1 else {}),
                                 "whereCanGo": [ref(slot_ids[n], "BoxSlot")
                                                for n in neighbours(k, d["columns"], d["rows"])]}}]}
             for k, (x, y) in enumerate(places)]
    tiles = []
    for t in range(count - 1):
        x, y = places[tiles_at.index(t)]
        tiles.append({"name": f"{p['name']}Tile{t}", "id": tile_ids[t], "position": [x, y, -0.15], "scale": [1.1, 1.1],
                      "components": [sprite(tint(t, count - 1), order=5)],
                      "children": [art("Mark", DARK, [-0.3 + 0.15 * t, -0.3, -0.01], [0.1, 0.1])]})
    return "TileBoxBoard", {"allPieces": [ref(sl["id"], "BoxSlot") for sl in slots]}, slots + tiles, \
        [d["columns"] * 1.3 + 0.6, d["rows"] * 1.3 + 0.6]


DESIGNS = {"green_tiles": build_green_tiles, "pipes": build_pipes, "colour_keypad": build_colour_keypad,
           "fridge": build_fridge, "geiger": build_geiger, "remote": build_remote, "glasses": build_glasses,
           "magnifier": build_magnifier, "keys": build_keys, "laptop": build_laptop, "markers": build_markers,
           "tokens": build_tokens, "metal_box": build_metal_box}
CLUES = {"geiger", "remote", "glasses", "magnifier"}  # kinds that show a clue and never finish

ID_BASE = 110000
TRIGGER_ROW = -3.7


def is_minigame(p):
    return p["kind"] not in CLUES


def close_up(p, base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    return zone(p["name"], (components if is_minigame(p) else []) + [{"type": controller, "fields": fields}],
                children, body)


def trigger(p, k, count):
    """On a row of its own at y -3.7, clear of the other room emitters' rows."""
    body, mark = puzzle_trigger(p, k, count)
    body["position"][1], body["scale"] = TRIGGER_ROW, [2, 1.2]
    mark["position"][1] = round(TRIGGER_ROW + 0.9, 2)
    return [body, mark] if is_minigame(p) else [body]


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    place_in_room(room, puzzles, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(puzzles)],
                  [trigger(p, k, len(puzzles)) for k, p in enumerate(puzzles)],
                  [task(p) for p in puzzles if is_minigame(p)], room_collection)
