"""Writes the puzzles of rooms A1 to E2 from the table PUZZLES below.

Each puzzle becomes a close-up, a trigger and a task the way
tools/emit_room_puzzles.py writes them (its helpers are used here); the
triggers of this table sit to the right of that script's triggers in the
same room, so that both rows can be tapped. Room A1's dossier lies in the
drawer's close-up instead and is read by two taps (see dossier()); the
room's envelope task and its story opening are written by place_envelope(),
its diary by place_diary().

Only this table's objects and tasks are replaced, so this script, that one
and tools/emit_room_locks.py may run in any order, again and again. Object
ids of a room's close-ups start at 60000, 1000 apart. Run from the
repository root.
"""

import json
import pathlib
import sys

import rooms.layouts.puzzle_row as base  # noqa: E402
from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, add_names, load, place_in_room, put, write, zone

ID_BASE = 60000
puzzle = base.puzzle



def switches(p, ids):
    d = p["data"]
    tiles = base.puzzle(p["room"], p["name"], p["trigger"], "tiles", pictures=2, start=d["start"],
                        first=d["targets"], second=d["targets"])
    controller, fields, children, body = base.build_tiles(tiles, ids)
    for tile in children[0]["children"]:
        for c in tile["components"]:
            if c["type"] == "CycleTile":
                c["fields"]["twoState"] = True
    return controller, fields, children, body


def gems(p, ids):
    controller, fields, children, body = base.build_swap(p, ids)
    for gem in children:
        gem["components"] = [{"type": "CircleCollider2D", "fields": {"radius": 0.5}}
                             if c["type"] == "BoxCollider2D" else c for c in gem["components"]]
    fields["holdBlock"] = "press"
    return controller, fields, children, body


def lamp(name, colour, x, object_id):
    return art(name, colour, [x, 1.8, -0.1], [0.4, 0.4], object_id=object_id, active=False)


def caesar(p, ids):
    controller, fields, children, body = base.build_dial(p, ids)
    children = [c for c in children if c.get("id") != fields["valveShadow"]["ref"]]  # the wheel has no shadow
    del fields["valveShadow"]
    skip_id, green_id, red_id = ids.take(), ids.take(), ids.take()
    wheel = next(c for c in children if c.get("id") == fields["valve"]["ref"])
    solved = art(f"{p['name']}Solved", [0.3, 0.7, 0.4, 1], [0, 0, -0.1], wheel["scale"], object_id=skip_id,
                 active=False)
    children += [solved, lamp("GreenLight", [0.2, 1, 0.3, 1], 0.6, green_id),
                 lamp("RedLight", [1, 0.2, 0.2, 1], -0.6, red_id)]
    fields.update({"skipObj": ref(skip_id), "greenLight": ref(green_id), "redLight": ref(red_id),
                   "finishReaction": "CaeserCipherMinigameDone"})
    return controller, fields, children, [4, 4.4]


FREE_CELL_STEP = 1.3


def freecell(p, ids):
    d = p["data"]
    cells = base.grid(d["columns"] * d["rows"], d["columns"], FREE_CELL_STEP)
    free = len(cells) - 1
    on = list(range(len(cells)))  # on[cell]: the tile there, the last number standing for the free cell
    for step in d["walk"]:
        on[free], on[step] = on[step], on[free]
        free = step
    tiles = []
    for cell, tile in enumerate(on):
        if tile == len(cells) - 1:
            continue
        x, y = cells[cell]
        tiles.append((tile, {"name": f"{p['name']}Tile{tile}", "id": ids.take(), "layer": base.PUZZLE_LAYER,
                             "position": [x, y, -0.1], "scale": [1.2, 1.2],
                             "components": [sprite(tint(tile, len(cells) - 1)), base.collider([1, 1]),
                                            {"type": "FreeCellTile", "fields": {"currentPosID": cell,
                                                                                "finalID": tile}}],
                             "children": [art("Day", [0.1, 0.1, 0.1, 1], [0, 0.25, -0.01], [0.15 * (1 + tile % 4), 0.1])]}))
    tiles = [t for _, t in sorted(tiles, key=lambda pair: pair[0])]
    free_id = ids.take()
    points = [{"name": f"Next{k}", "id": ids.take(), "position": [dx, dy, 0]}
              for k, (dx, dy) in enumerate([(-FREE_CELL_STEP, 0), (FREE_CELL_STEP, 0), (0, FREE_CELL_STEP),
                                            (0, -FREE_CELL_STEP)])]
    fx, fy = cells[free]
    free_cell = {"name": "FreeCell", "id": free_id, "position": [fx, fy, -0.05], "scale": [1, 1],
                 "components": [sprite([0.2, 0.2, 0.25, 1])], "children": points}
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, len(cells) - 1), [x, y, -0.1], [1.2, 1.2])
              for k, (x, y) in enumerate(cells[:-1])]
    children = [{"name": "Normal", "id": normal_id, "children": [free_cell] + tiles},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"allPieces": [ref(t["id"], "FreeCellTile") for t in tiles],
              "triggerPoints": [ref(pt["id"]) for pt in points], "freeTile": ref(free_id), "freeTileID": free,
              "puzzleLayer": base.PUZZLE_MASK, "normalPuzzle": ref(normal_id), "skipPuzzle": ref(skip_id)}
    size = FREE_CELL_STEP * d["columns"] + 0.6
    return "FreeCellBoard", fields, children, [size, FREE_CELL_STEP * d["rows"] + 0.6]


# The places of each ring by slot (slot 0's coin goes to slot 1, 1 to 2, 2 to 0), as the puzzle has them.
RINGS = {"upLeft": [2, 4, 3], "upRight": [2, 5, 1], "downLeft": [2, 0, 3], "downRight": [2, 0, 1]}
COIN_PLACES = [[0, -1.3], [1.4, 0], [0, 0], [-1.4, 0], [-0.7, 1.2], [0.7, 1.2]]
RING_BUTTONS = {"upLeft": [-2.6, 1.6], "upRight": [2.6, 1.6], "downLeft": [-2.6, -1.6], "downRight": [2.6, -1.6]}


def coins(p, ids):
    on = list(range(len(COIN_PLACES)))  # on[place]: the coin there
    for ring in p["data"]["turns"]:
        a, b, c = RINGS[ring]
        on[a], on[b], on[c] = on[c], on[a], on[b]
    coin_ids = [ids.take() for _ in COIN_PLACES]
    placed = [art(f"Coin{k}", tint(k, len(COIN_PLACES)), [*COIN_PLACES[place], -0.1], [0.9, 0.9],
                  object_id=coin_ids[k]) for place, k in enumerate(on)]
    buttons = [{"name": f"{p['name']}{ring[0].upper()}{ring[1:]}", "id": ids.take(), "position": [*at, -0.1],
                "scale": [1, 1], "components": [sprite([0.8, 0.75, 0.5, 1]), base.collider([0.9, 0.9]),
                                                {"type": "CoinRingButton", "fields": {ring: True}}]}
               for ring, at in RING_BUTTONS.items()]
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, len(COIN_PLACES)), [*at, -0.1], [0.9, 0.9]) for k, at in enumerate(COIN_PLACES)]
    children = [{"name": "Board", "id": normal_id, "children": placed + buttons},
                {"name": "Solved", "id": skip_id, "active": False, "children": solved}]
    fields = {"coins": [ref(coin_ids[k]) for k in on], "finalList": [ref(i) for i in coin_ids],
              "buttons": [ref(b["id"], "CoinRingButton") for b in buttons], "puzleObj": ref(normal_id),
              "finalObj": ref(skip_id)}
    return "CoinRings", fields, children, [6.4, 4.2]


BLOCK_STEP = (1.7, 1.43)


def blocks(p, ids):
    d = p["data"]
    d["exit"] = tuple(d["exit"])  # a (column, row) cell
    def at(cell):
        c, r = cell
        return [round((c - (d["columns"] - 1) / 2) * BLOCK_STEP[0], 3), round(((d["rows"] - 1) / 2 - r) * BLOCK_STEP[1], 3)]
    order = [d["exit"]] + [(c, r) for r in range(d["rows"]) for c in range(d["columns"]) if (c, r) != d["exit"]]
    cells = [{"name": f"Cell{c}{r}", "id": ids.take(), "position": [*at((c, r)), -0.05], "scale": [1, 1],
              "components": [sprite([0.25, 0.55, 0.3, 1] if (c, r) == d["exit"] else [0.3, 0.3, 0.35, 1]),
                             base.collider([0.3, 0.3])]} for c, r in order]
    pieces, solved = [], []
    for k, (name, main, horizontal, covered) in enumerate(d["blocks"]):
        xs = [at(c)[0] for c in covered]
        ys = [at(c)[1] for c in covered]
        centre = [round(sum(xs) / len(xs), 3), round(sum(ys) / len(ys), 3)]
        size = [round(max(xs) - min(xs) + BLOCK_STEP[0] - 0.2, 3), round(max(ys) - min(ys) + BLOCK_STEP[1] - 0.2, 3)]
        probes = [{"name": f"Probe{j}", "position": [round(x - centre[0], 3), round(y - centre[1], 3), 0]}
                  for j, (x, y) in enumerate(zip(xs, ys))]
        colour = [0.85, 0.3, 0.25, 1] if main else tint(k, len(d["blocks"]), 0.7)
        pieces.append({"name": f"{p['name']}{name}", "id": ids.take(), "position": [*centre, -0.1], "scale": [1, 1],
                       "components": [base.collider(size),
                                      {"type": "SlidingBlock", "fields": {"mainPiece": main, "horizontal": horizontal}}],
                       "children": probes + [art("Look", colour, [0, 0, -0.01], size)]})
        if main:
            exit_x = at(d["exit"])[0] - (xs[-1] - centre[0])
            solved.append(art(f"Solved{name}", colour, [round(exit_x, 3), centre[1], -0.1], size))
    normal_id, skip_id = ids.take(), ids.take()
    children = [{"name": "Blocks", "id": normal_id, "children": cells + pieces},
                {"name": "Solved", "id": skip_id, "active": False, "children": solved}]
    fields = {"allTriggers": [ref(c["id"]) for c in cells], "originalPuzzlePieces": ref(normal_id),
              "skipPuzzlePieces": ref(skip_id)}
    return "SlidingBlocksBoard", fields, children, [BLOCK_STEP[0] * d["columns"] + 0.4, BLOCK_STEP[1] * d["rows"] + 0.4]


YARNS = [[0.9, 0.9, 0.85, 1], [0.85, 0.25, 0.3, 1], [0.25, 0.4, 0.85, 1]]
STITCH_STEP = 0.32


def knitting(p, ids):
    d = p["data"]
    stitches = []
    for k, (x, y) in enumerate(base.grid(d["columns"] * d["rows"], d["columns"], STITCH_STEP, top=0.7)):
        looks = [art(f"Yarn{y_}", colour, [0, 0, -0.01], [1, 1], object_id=ids.take(), active=False)
                 for y_, colour in enumerate(YARNS)]
        stitches.append({"name": f"Stitch{k + 1}", "id": ids.take(), "position": [x, y, -0.1], "scale": [0.28, 0.28],
                         "components": [sprite([0.2, 0.2, 0.22, 1]),
                                        {"type": "Stitch", "fields": {"boje": [ref(o["id"]) for o in looks]}}],
                         "children": looks})
    balls = [{"name": f"Ball{k}", "id": ids.take(), "position": [(k - 1) * 1.6, -2.1, -0.1], "scale": [1, 1],
              "components": [sprite(colour), base.collider([1, 1]), {"type": "YarnBall", "fields": {"klupkoIndex": k}}]}
             for k, colour in enumerate(YARNS)]
    needles_id = ids.take()
    needles = {"name": "Needles", "id": needles_id, "position": [0, 0, -0.2], "scale": [1, 1],
               "components": [{"type": "Animator", "fields": {"controller": "Animations/E2Needles"}}],
               "children": [art("Needle", [0.75, 0.7, 0.6, 1], [0.12, 0.12, 0], [0.05, 0.5])]}
    normal_id, skip_id = ids.take(), ids.take()
    children = [{"name": "Piece", "id": normal_id, "children": stitches + balls + [needles]},
                {"name": "Finished", "id": skip_id, "active": False,
                 "children": [art("Jumper", YARNS[1], [0, 0.7 - STITCH_STEP * (d["rows"] - 1) / 2, -0.1],
                                  [STITCH_STEP * d["columns"], STITCH_STEP * d["rows"]])]}]
    fields = {"sviVezovi": [ref(s["id"], "Stitch") for s in stitches], "igle": ref(needles_id, "Animator"),
              "normalObject": ref(normal_id), "skipObject": ref(skip_id)}
    return "KnittingMinigame", fields, children, [STITCH_STEP * d["columns"] + 0.8, 5.4]


def vent(p, ids):
    d = p["data"]
    tiles = base.puzzle(p["room"], p["name"], p["trigger"], "tiles", pictures=d["pictures"], start=d["start"],
                        first=d["targets"], second=d["targets"])
    _, fields, children, body = base.build_tiles(tiles, ids)
    for tile in children[0]["children"]:
        laser_id = ids.take()
        tile["children"].append(art("Laser", [1, 0.15, 0.1, 1], [0, 0.75, -0.02], [0.9, 0.08], object_id=laser_id,
                                    active=False))
        for c in tile["components"]:
            if c["type"] == "CycleTile":
                c["fields"]["laser"] = ref(laser_id)
    return "VentTilesMinigame", fields, children, body


def call(target, component, method, argument=None):
    c = {"target": ref(target), "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def answer(reaction, calls, completion="Normal"):
    return {"reactionId": reaction, "completionType": completion, "reactionType": "Event",
            "multiEvent": {"calls": calls}}


def frame(p, ids):
    """A KeypadFrame round a slot keypad: setting the keypad's code completes
    a task whose reaction calls the frame's Finish."""
    d = p["data"]
    name, self_id = p["name"], ids.take()
    keypad = f"{name}Keypad"
    slots = []
    for k in range(len(d["code"])):
        start_id, end_id = ids.take(), ids.take()
        symbols = [art(f"{keypad}{k}Symbol{v}", tint(v, d["symbols"]), [0, 0, -0.01], [0.8, 0.8])
                   for v in range(d["symbols"])]
        slots.append({"name": f"{keypad}Slot{k}", "id": ids.take(),
                      "position": [round((k - (len(d["code"]) - 1) / 2) * 1.2, 2), -0.2, -0.1],
                      "components": [{"type": "InteractableCollection", "fields": {"interactableName": f"{keypad}Slot{k}"}},
                                     base.collider([1, 1]),
                                     {"type": "KeypadSlot", "fields": {"startPos": ref(start_id), "endPos": ref(end_id)}}],
                      "children": [{"name": "Strip", "children": symbols},
                                   {"name": "Start", "id": start_id, "position": [0, 1, 0]},
                                   {"name": "End", "id": end_id, "position": [0, 0, 0]}]})
    children = [{"name": keypad, "id": ids.take(), "position": [0, 0, 0],
                 "components": [{"type": "InteractableCollection", "fields": {"interactableName": keypad}},
                                {"type": "Keypad", "fields": {"code": d["code"]}}],
                 "children": slots},
                art("Glass", [0.7, 0.8, 0.9, 0.25], [0, 1.3, -0.15], [len(d["code"]) * 1.2, 1])]
    set_reaction = f"{keypad}Set"
    p["self_id"] = self_id
    p["extra_components"] = [{"type": "ReactionObject", "fields": {"reactionEvents": [
        answer(set_reaction, [call(self_id, "KeypadFrame", "Finish")])]}}]
    # the condition raises the reaction (a task's reaction that finishes the frame would be raised again
    # by the finish, before the task is marked done)
    p["tasks_before"] = [{"taskName": f"Set the {base.spaced(keypad)} code", "zoomZone": name, "reactionID": "",
                          "conditions": [{"conditionEvent": "CompleteKeypad", "interactableNames": [keypad],
                                          "reactionID": set_reaction}]}]
    p["reaction_ids"] = [set_reaction]
    p["names"] = [keypad] + [s["components"][0]["fields"]["interactableName"] for s in slots]
    return "KeypadFrame", {}, children, [len(d["code"]) * 1.2 + 0.8, 3.2]


def pieces(p, ids):
    """Click-to-cycle pieces with no board: a tap on a piece is a room click
    whose undoable condition calls the piece's Click (its reaction comes as
    Normal and Undone in turn), then asks the TilesOnTarget watcher, whose
    reaction calls the KeypadFrame's Finish."""
    d = p["data"]
    name, self_id = p["name"], ids.take()
    solved = f"{name}Set"
    tiles, non_flow = [], []
    for k, start in enumerate(d["start"]):
        piece, tile_id = f"{name}Piece{k}", ids.take()
        tapped = f"{piece}Tapped"
        pictures = [art(f"Picture{v}", tint(v, d["pictures"]), [0, 0, -0.01], [0.9, 0.9],
                        object_id=ids.take(), active=v == start) for v in range(d["pictures"])]
        calls = [call(tile_id, "CycleTile", "Click"), call(self_id, "TilesOnTarget", "Check")]
        tiles.append({"name": piece, "id": tile_id,
                      "position": [round((k - (len(d["start"]) - 1) / 2) * 1.3, 2), 0, -0.1],
                      "components": [{"type": "InteractableCollection", "fields": {"interactableName": piece}},
                                     {"type": "ClickEventObject"}, base.collider([1.2, 1.2]),
                                     {"type": "CycleTile", "fields": {
                                         "currentID": start, "finalID": d["targets"][k], "secondFinalID": d["targets"][k],
                                         "piecesSprites": [ref(o["id"]) for o in pictures]}},
                                     {"type": "ReactionObject", "fields": {"reactionEvents": [
                                         answer(tapped, calls), answer(tapped, calls, "Undone")]}}],
                      "children": pictures})
        non_flow.append({"conditionEvent": "Clicked", "interactableNames": [piece], "reactionID": tapped,
                         "canBeUnfinished": True, "showPointerHint": False})
    p["self_id"] = self_id
    p["extra_components"] = [
        {"type": "TilesOnTarget", "fields": {"pieces": [ref(t["id"], "CycleTile") for t in tiles], "reactionID": solved}},
        {"type": "ReactionObject", "fields": {"reactionEvents": [answer(solved, [call(self_id, "KeypadFrame", "Finish")])]}}]
    p["non_flow"] = non_flow
    p["names"] = [t["name"] for t in tiles]
    return "KeypadFrame", {}, tiles, [len(tiles) * 1.3 + 0.6, 2]


LAYER_COLOURS = [[0.6, 0.6, 0.6, 1], [0.2, 0.4, 0.95, 1], [0.9, 0.25, 0.25, 1], [0.95, 0.85, 0.2, 1],
                 [0.3, 0.8, 0.35, 1], [0.7, 0.35, 0.85, 1]]
TUBE_STEP = 2.2
LAYER_STEP = 0.62


def blue_vial(p, vial_id, active=None):
    """The blue vial the puzzle shows at its finish: in the close-up beside the
    puzzle, off the view until then, so that it stays once the puzzle hides."""
    vial = art(f"{p['name']}BlueVial", LAYER_COLOURS[1], [40, 0, -0.3], [0.6, 2.4], object_id=vial_id, active=active)
    p["close_up_extras"] = [vial]


def tubes(p, ids):
    d = p["data"]
    tube_list = []
    for k, layers in enumerate(d["layers"]):
        holders = []
        for place in range(4):
            colours = [art(f"Colour{c}", LAYER_COLOURS[c], [0, 0, -0.01], [1, 1], active=False)
                       for c in range(d["colours"])]
            holders.append({"name": f"Layer{place}", "id": ids.take(),
                            "position": [0, round(-0.93 + LAYER_STEP * place, 2), -0.01], "scale": [0.55, 0.58],
                            "children": colours})
        marks = [art(f"Crtica{m}", [0.9, 0.9, 0.95, 1], [0.3, round(-0.62 + LAYER_STEP * m, 2), -0.03], [0.15, 0.03])
                 for m in range(3)]
        drawing = {"name": "Drawing", "position": [0, 0, -0.01], "components": [sprite([0.75, 0.85, 0.9, 0.5])],
                   "scale": [1, 1], "children": holders + marks}
        tube_list.append({"name": f"{p['name']}Tube{k}", "id": ids.take(), "layer": base.PUZZLE_LAYER,
                          "position": [round((k - (len(d["layers"]) - 1) / 2) * TUBE_STEP, 2), -0.3, -0.1],
                          "components": [base.collider([0.8, 2.8]),
                                         {"type": "PouringTube", "fields": {
                                             "colorIndexList": layers, "colorBases": [ref(h["id"]) for h in holders]}}],
                          "children": [drawing]})
    vial_id = ids.take()
    blue_vial(p, vial_id)
    fields = {"allEpruvete": [ref(t["id"], "PouringTube") for t in tube_list], "plavaEpruvetaCollect": ref(vial_id)}
    return "TubeRowMinigame", fields, tube_list, [TUBE_STEP * len(tube_list) + 0.6, 3.8]


PAIR_NAMES = ["Red", "Blue", "Yellow"]
PAIR_COLOURS = [LAYER_COLOURS[2], LAYER_COLOURS[1], LAYER_COLOURS[3]]
VIAL_PLACES = 4
VIAL_STEP = 2.0


def vials(p, ids):
    """The vial rack: colour templates k (colour k + 1; upper shapes at 0 to 2,
    the narrower bottom shapes at 3 to 5) under a hidden holder, and vials
    whose places (top first) start with the colour of each layer."""
    d = p["data"]
    templates = []
    for k in range(6):
        pair, bottom = k % 3, k >= 3
        templates.append({"name": f"{PAIR_NAMES[pair]}{'Bottom' if bottom else 'Layer'}", "id": ids.take(),
                          "scale": [0.5 if bottom else 0.62, 0.5],
                          "components": [sprite(PAIR_COLOURS[pair]),
                                         {"type": "VialLayer", "fields": {"colorIndex": k + 1, "color": PAIR_NAMES[pair]}}]})
    vial_list = []
    for k, pairs in enumerate(d["pairs"]):
        places = [{"name": f"Place{j}", "id": ids.take(), "position": [0, round(0.9 - 0.6 * j, 2), -0.01], "scale": [0.62, 0.55]}
                  for j in range(VIAL_PLACES)]
        start = [0] * VIAL_PLACES  # no template has colour 0: the place starts empty
        for depth, pair in enumerate(pairs):
            place = VIAL_PLACES - 1 - depth
            start[place] = pair + (4 if place == VIAL_PLACES - 1 else 1)
        vial_list.append({"name": f"{p['name']}Vial{k}", "id": ids.take(), "layer": base.PUZZLE_LAYER,
                          "position": [round((k - (len(d["pairs"]) - 1) / 2) * VIAL_STEP, 2), -0.4, -0.1],
                          "components": [sprite([0.75, 0.85, 0.9, 0.45]), base.collider([0.8, 2.6]),
                                         {"type": "RackVial", "fields": {
                                             "pozicije": [ref(pl["id"]) for pl in places],
                                             "boje": [ref(t["id"]) for t in templates],
                                             "nizBojaZaInstanciranjeNaPocetku": start, "maxDuzinaNiza": VIAL_PLACES}}],
                          "scale": [1, 1], "children": places})
    vial_id = ids.take()
    blue_vial(p, vial_id, active=False)
    children = [{"name": "Templates", "active": False, "children": templates}] + vial_list
    fields = {"mask": base.PUZZLE_MASK, "allObjects": [ref(v["id"], "RackVial") for v in vial_list],
              "blueVial": ref(vial_id)}
    return "VialRackMinigame", fields, children, [VIAL_STEP * len(vial_list) + 0.6, 3.6]


DESIGNS = {"vials": vials, "tubes": tubes, "frame": frame, "pieces": pieces, "knitting": knitting, "vent": vent, "blocks": blocks, "switches": switches, "gems": gems, "caesar": caesar, "freecell": freecell, "coins": coins}


def close_up(p, base_id):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base_id))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    z = zone(p["name"], components + [{"type": controller, "fields": fields}] + p.get("extra_components", []),
             children, body)
    if "self_id" in p:
        z["children"][0]["children"][1]["id"] = p["self_id"]
    z["children"][0]["children"] += p.get("close_up_extras", [])
    return z


def tasks(p):
    """The puzzle's task, after the tasks its design adds before it."""
    return p.get("tasks_before", []) + [base.task(p)]


def place_level_extras(room, puzzles):
    """The names and the conditions outside the flow that the designs add, replaced by reaction id."""
    path = pathlib.Path("content") / "levels" / f"Room{room}.json"
    level = json.loads(path.read_text())
    add_names(level, "interactablesNames", [n for p in puzzles for n in p.get("names", [])])
    conditions = [c for p in puzzles for c in p.get("non_flow", [])]
    add_names(level, "reactionIds", [c["reactionID"] for c in conditions] + [r for p in puzzles for r in p.get("reaction_ids", [])])
    collection = base.room_collection(level)
    ours = {c["reactionID"] for c in conditions}
    kept = [c for c in collection.get("nonFlowConditions", []) if c.get("reactionID") not in ours]
    if kept or conditions:
        collection["nonFlowConditions"] = kept + conditions
    write(path, level)


def trigger(p, k, count, before):
    """The room object that opens the close-up, right of the `before` triggers of the other table."""
    objects = base.trigger(p, k, count)
    if before:
        for o in objects:
            o["position"][0] = round(((before - 1) / 2 + 1 + k) * 3.5, 2)
    return objects


# --- Room A1: the dossier in the drawer


def dossier():
    """The dossier in the drawer's close-up: the first tap opens it, the
    second shuts it, and shutting it tells the dossier hook."""
    ids = Ids(ID_BASE)
    dossier_id, cover_id, pages_id = ids.take(), ids.take(), ids.take()

    def show(target, on):
        return {"target": ref(target), "method": "SetActive", "argument": on}

    return {
        "name": "Dossier", "id": dossier_id, "position": [0, -0.2, -0.1], "scale": [1.6, 1.1],
        "components": [
            {"type": "InteractableCollection", "fields": {"interactableName": "Dossier"}},
            {"type": "ClickEventObject"},
            {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
            {"type": "CustomDosijeA1"},
            {"type": "ReactionObject", "fields": {"reactionEvents": [
                {"reactionId": "DossierOpened", "reactionType": "Event",
                 "multiEvent": {"calls": [show(cover_id, False), show(pages_id, True)]}},
                {"reactionId": "DossierRead", "reactionType": "Event",
                 "multiEvent": {"calls": [show(pages_id, False), show(cover_id, True),
                                          {"target": ref(dossier_id), "component": "CustomDosijeA1",
                                           "method": "DosijeClose"}]}},
                {"reactionId": "DosijeClosed", "reactionType": "PlaySound", "soundItem": "A1_Book"}]}}],
        "children": [
            art("Cover", [0.45, 0.3, 0.2, 1], [0, 0, -0.01], [1, 1], object_id=cover_id),
            {"name": "Pages", "id": pages_id, "active": False, "position": [0, 0, -0.01], "scale": [1, 1],
             "components": [sprite([0.95, 0.93, 0.85, 1])],
             "children": [art(f"Line{k}", [0.3, 0.3, 0.35, 1], [0, round(0.3 - 0.15 * k, 2), -0.01], [0.8, 0.04])
                          for k in range(5)]},
        ],
    }


DOSSIER_TASKS = [
    {"taskName": "Open the dossier", "zoomZone": "Drawer", "reactionID": "DossierOpened",
     "conditions": [{"conditionEvent": "Clicked", "interactableNames": ["Dossier"]}]},
    {"taskName": "Close the dossier", "zoomZone": "Drawer", "reactionID": "DossierRead",
     "conditions": [{"conditionEvent": "Clicked", "interactableNames": ["Dossier"]}]},
]


def place_dossier():
    content = pathlib.Path("content")
    zones_path = content / "rooms" / "a1" / "ZoomZoneAssets.json"
    zones = load(zones_path, "Room A1 ZoomZoneAssets")
    drawer = next(z for z in zones["children"] if z["name"] == "DrawerZone")
    inside = next(c for c in drawer["children"] if c["name"] == "DrawerCloseUp")
    inside["children"] = [c for c in inside["children"] if c.get("name") != "Panel"]
    put(inside["children"], [dossier()])
    zones_path.write_text(json.dumps(zones, indent=2) + "\n")  # the package's own layout

    level_path = content / "levels" / "RoomA1.json"
    level = json.loads(level_path.read_text())
    level["interactablesNames"] = [n for n in level["interactablesNames"] if n != "Panel"]
    add_names(level, "interactablesNames", ["Dossier"])
    level["reactionIds"] = [r for r in level["reactionIds"] if r != "PanelSolved"]
    add_names(level, "reactionIds", ["DossierOpened", "DossierRead", "DosijeClosed"])
    door = next(c for c in level["taskCollection"] if c["taskCollectionName"] == "Door")
    names = {t["taskName"] for t in DOSSIER_TASKS}
    kept = [t for t in door["tasks"] if t["taskName"] not in names and t["taskName"] != "Solve the button panel"]
    # after the door is unlocked, before it is opened
    door["tasks"] = kept[:-1] + DOSSIER_TASKS + kept[-1:]
    write(level_path, level)


# --- Room A1: the envelope and the opening

OPENING_ID = ID_BASE + 10
ENVELOPE_TASK = {
    "taskCollectionName": "EnvelopeClick", "hintGroup": 0,
    "tasks": [{"taskName": "Open the envelope",
               "conditions": [{"conditionEvent": "Clicked", "interactableNames": ["EnvelopeClick"]}]}],
}


def opening():
    """The first room's opening: the onboarding's end plays the eye blink; at
    the room's entry the envelope task is finished when no envelope waits."""
    return {"name": "StoryOpening", "id": OPENING_ID, "components": [
        {"type": "EnvelopeClickA1Helper"},
        {"type": "ReactionObject", "fields": {"reactionEvents": [
            {"reactionId": "Onboarding", "reactionType": "Comic", "comicIndex": -1},
            {"reactionId": "LevelStarted", "reactionType": "Event",
             "multiEvent": {"calls": [{"target": ref(OPENING_ID), "component": "EnvelopeClickA1Helper",
                                       "method": "TestInvoke"}]}}]}}]}


def place_envelope():
    """The envelope comes first and the door waits for it; the envelope
    itself (the story's evidence object "EnvelopeClick") is not room content."""
    content = pathlib.Path("content")
    listeners_path = content / "rooms" / "a1" / "ActionListeners.json"
    listeners = load(listeners_path, "Room A1 ActionListeners")
    put(listeners.setdefault("children", []), [opening()])
    listeners_path.write_text(json.dumps(listeners, indent=2) + "\n")

    level_path = content / "levels" / "RoomA1.json"
    level = json.loads(level_path.read_text())
    add_names(level, "interactablesNames", ["EnvelopeClick"])
    add_names(level, "reactionIds", ["Onboarding", "LevelStarted"])
    collections = [c for c in level["taskCollection"] if c["taskCollectionName"] != ENVELOPE_TASK["taskCollectionName"]]
    level["taskCollection"] = [ENVELOPE_TASK] + collections
    door = next(c for c in level["taskCollection"] if c["taskCollectionName"] == "Door")
    door["dependentTasks"] = [d for d in door.get("dependentTasks", []) if d != "EnvelopeClick"] + ["EnvelopeClick"]
    write(level_path, level)


# --- Room A1: the diary

DIARY_ID = ID_BASE + 20
DIARY_CLICK = {"conditionEvent": "Clicked", "interactableNames": ["Diary"], "reactionID": "DiaryClick",
               "canBeUnfinished": True}


def diary():
    """The diary on the floor: collectable from each entry on, a tap flies it
    to the inventory bar and turns on the game screen's diary button (only
    while the first room is unfinished). The room's exit does not wait for it."""
    def own(method):
        return [{"target": ref(DIARY_ID), "component": "CustomDiaryCollect", "method": method}]

    return {
        "name": "Diary", "id": DIARY_ID, "position": [1.2, -2.1, -0.1], "scale": [0.7, 0.5],
        "components": [
            {"type": "InteractableCollection", "fields": {"interactableName": "Diary"}},
            {"type": "ClickEventObject"},
            {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
            {"type": "CustomDiaryCollect"},
            {"type": "ReactionObject", "fields": {"reactionEvents": [
                answer("LevelStarted", own("SetCollectToFalse")),
                answer("DiaryClick", own("MoveDiaryToUI"))]}}],
        "children": [art("Cover", [0.5, 0.22, 0.2, 1], [0, 0, -0.01], [1, 1]),
                     art("Clasp", [0.85, 0.7, 0.3, 1], [0.35, 0, -0.02], [0.12, 0.4])],
    }


def place_diary():
    content = pathlib.Path("content")
    assets_path = content / "rooms" / "a1" / "InteractableAssets.json"
    assets = load(assets_path, "Room A1 InteractableAssets")
    put(assets["children"], [diary()])
    assets_path.write_text(json.dumps(assets, indent=2) + "\n")

    level_path = content / "levels" / "RoomA1.json"
    level = json.loads(level_path.read_text())
    add_names(level, "interactablesNames", ["Diary"])
    add_names(level, "reactionIds", ["DiaryClick"])
    # in every collection, so that one of them is active until the room is solved
    for collection in level["taskCollection"]:
        kept = [c for c in collection.get("nonFlowConditions", []) if c.get("reactionID") != DIARY_CLICK["reactionID"]]
        collection["nonFlowConditions"] = kept + [DIARY_CLICK]
    write(level_path, level)


def place_story_objects(room, placement, source):
    """Room A1's dossier, its opening envelope and its diary."""
    place_dossier()
    place_envelope()
    place_diary()


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    before = len(puzzles_in(source, "puzzle_row"))
    place_in_room(room, puzzles, [close_up(p, placement["idBase"] + 1000 * k) for k, p in enumerate(puzzles)],
                  [trigger(p, k, len(puzzles), before) for k, p in enumerate(puzzles)],
                  [t for p in puzzles for t in tasks(p)], base.room_collection)
    place_level_extras(room, puzzles)
