"""Shapes and pieces that several puzzle families draw alike."""

import math

from rooms.objects import art, ref, sprite, tint


DARK = [0.1, 0.1, 0.12, 1]


def marked_tile(name, object_id, at, colour, rotation, marks, **extra):
    """A square tile with small bars at the given local points, turned by `rotation`."""
    return {"name": name, "id": object_id, "position": [at[0], at[1], -0.1], "rotation": [0, 0, rotation],
            "scale": [1.1, 1.1], "components": [sprite(colour), collider([1, 1]), *extra.get("components", [])],
            "children": [art(f"Mark{k}", DARK, [x, y, -0.01], size) for k, (x, y, size) in enumerate(marks)]}


def turn_tile(**fields):
    return {"type": "TurnTile", "fields": fields}


def lens(name, object_id, at, colour, scale):
    return {"name": name, "id": object_id, "position": at, "scale": scale,
            "components": [sprite(colour, order=5), collider([1, 1]), {"type": "DragLens"}]}


def neighbours(k, columns, rows):
    r, c = divmod(k, columns)
    return [n for n, ok in ((k - columns, r > 0), (k + columns, r < rows - 1), (k - 1, c > 0),
                            (k + 1, c < columns - 1)) if ok]


def on_top(o, order):
    """`o` (an art object) drawn at sorting order `order`."""
    o["components"][0]["fields"]["order"] = order
    return o


CLICK = "ButtonRegular"


def play_on(reaction_id):
    return {"reactionId": reaction_id, "reactionType": "PlaySound", "soundItem": CLICK}


def reactions(name, events):
    return {"name": name, "components": [{"type": "ReactionObject", "fields": {"reactionEvents": events}}]}


def sound_reactions(sounds):
    return {"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": rid, "reactionType": "PlaySound", "soundItem": item} for rid, item in sounds.items()]}}


def call(target, component, method, argument=None):
    c = {"target": ref(target), "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def answer(reaction, calls, completion="Normal"):
    return {"reactionId": reaction, "completionType": completion, "reactionType": "Event",
            "multiEvent": {"calls": calls}}


LAYER_COLOURS = [[0.6, 0.6, 0.6, 1], [0.2, 0.4, 0.95, 1], [0.9, 0.25, 0.25, 1], [0.95, 0.85, 0.2, 1],
                 [0.3, 0.8, 0.35, 1], [0.7, 0.35, 0.85, 1]]


def blue_vial(p, vial_id, active=None):
    """The blue vial the puzzle shows at its finish: in the close-up beside the
    puzzle, off the view until then, so that it stays once the puzzle hides."""
    vial = art(f"{p['name']}BlueVial", LAYER_COLOURS[1], [40, 0, -0.3], [0.6, 2.4], object_id=vial_id, active=active)
    p["close_up_extras"] = [vial]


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


LIGHT = [1, 0.95, 0.4, 1]


PUZZLE_LAYER = 10  # "PuzzleLayer" in content/config/app.json; by number, so packages load without the name


PUZZLE_MASK = 1 << PUZZLE_LAYER


def collider(size, **fields):
    return {"type": "BoxCollider2D", "fields": {"size": size, **fields}}


def grid(count, columns, spacing, top=0.0):
    """Positions of `count` cells, row by row, centred on x."""
    rows = (count + columns - 1) // columns
    return [[round((k % columns - (columns - 1) / 2) * spacing, 2),
             round(top - (k // columns - (rows - 1) / 2) * spacing, 2)]
            for k in range(count)]


OVERLAY_COLOURS = {"Yellow": [1, 0.9, 0.2], "Red": [1, 0.2, 0.2], "Green": [0.2, 1, 0.3]}


def row_xs(count, spacing):
    """The x of `count` places `spacing` apart, centred on 0."""
    return [round((k - (count - 1) / 2) * spacing, 2) for k in range(count)]


WHITE = [1, 1, 1, 1]


GREEN = [0.3, 0.9, 0.3, 1]


SHADE = [0.15, 0.15, 0.18, 1]


def circle(radius, **fields):
    """A circle collider."""
    return {"type": "CircleCollider2D", "fields": {"radius": radius, **fields}}


def two_pictures(ids, playable, solved):
    normal_id, skip_id = ids.take(), ids.take()
    return normal_id, skip_id, [{"name": "Normal", "id": normal_id, "children": playable},
                                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]


def row_places(count, spacing, y=0.0):
    """The [x, y] of `count` places `spacing` apart on the row at `y`, centred on x 0."""
    return [[round((k - (count - 1) / 2) * spacing, 2), y] for k in range(count)]


def swap_pieces(p, ids, places, finals, scale, colliders):
    pieces = []
    for k, place in enumerate(p["data"]["start"]):
        x, y = places[place]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": [x, y, -0.1], "scale": scale,
                       "components": [sprite(tint(min(finals[k]), len(places))), collider(colliders),
                                      {"type": "SwapPiece", "fields": {"currentID": place, "finalIDs": finals[k]}}]})
    return pieces


def row_piece(name, object_id, at, colour, fields, children=()):
    return {"name": name, "id": object_id, "layer": PUZZLE_LAYER, "position": [at[0], at[1], -0.1],
            "scale": [1, 1], "components": [sprite(colour), collider([1, 1]), {"type": "RowPiece", "fields": fields}],
            "children": list(children)}


def tap_board(p, ids, places, solutions, scale, fields, looks=()):
    """A tap-swap board; `looks` are components each piece carries besides its own."""
    slots = [{"name": f"{p['name']}Slot{k}", "id": ids.take(), "position": [x, y, -0.05]}
             for k, (x, y) in enumerate(places)]
    pieces = []
    for k, place in enumerate(p["data"]["start"]):
        x, y = places[place]
        pieces.append({"name": f"{p['name']}Piece{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                       "position": [x, y, -0.1], "scale": scale,
                       "components": [sprite(tint(min(solutions[k]), len(places))), collider([1, 1]),
                                      {"type": "TapSwapPiece", "fields": {"currentID": place, "solutions": solutions[k]}},
                                      *looks]})
    fields = {"allPieces": [ref(o["id"], "TapSwapPiece") for o in pieces], "slots": [ref(s["id"]) for s in slots],
              **fields}
    return "TapSwapMinigame", fields, slots + pieces


def batch_keys(p, ids, count, scale):
    keys = []
    for v, at in enumerate(row_places(count, 1.3)):
        down_id, up_id = ids.take(), ids.take()
        keys.append({"name": f"{p['name']}Key{v}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                     "components": [collider([1, 1]), {"type": "OrderedPressKey", "fields": {
                         "BtnIndex": v, "pressed": ref(down_id), "released": ref(up_id)}}],
                     "scale": scale,
                     "children": [art("Up", tint(v, count), [0, 0, -0.01], [1, 1], object_id=up_id),
                                  art("Down", [0.55, 0.55, 0.6, 1], [0, 0, -0.01], [0.9, 0.9], object_id=down_id,
                                      active=False)]})
    return keys


def snap_board(p, ids, places, loose, scale, fields):
    """Targets at `places` and a loose piece for each at `loose` (piece k wants target k)."""
    targets = [art(f"{p['name']}Target{k}", [0.25, 0.25, 0.3, 1], [x, y, -0.05], scale, object_id=ids.take())
               for k, (x, y) in enumerate(places)]
    pieces = [{"name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [x, y, -0.2], "scale": scale,
               "components": [sprite(tint(k, len(places))), collider([1, 1]),
                              {"type": "SnapPiece", "fields": {"finalID": k}}]}
              for k, (x, y) in enumerate(loose)]
    fields = {"allPieces": [ref(o["id"], "SnapPiece") for o in pieces], "targets": [ref(t["id"]) for t in targets],
              **fields}
    return "SnapSlotPuzzle", fields, targets + pieces


def lamp_switch(reaction, lamp_id, on):
    return {"reactionId": reaction, "reactionType": "Event",
            "multiEvent": {"calls": [{"target": ref(lamp_id), "method": "SetActive", "argument": on}]}}
