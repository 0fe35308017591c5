"""Writes the polyomino board, the pattern lock, the stacked blocks and the letter entry of rooms P3 to Q3
from the table PUZZLES below.

Each puzzle becomes a close-up of its room, a trigger that opens it and a
task that its finish completes, as in tools/emit_room_puzzles.py, whose
helpers place them. Only these puzzles' own objects and tasks are replaced,
so this script and the other room emitters run in any order, again and
again. Object ids of a room's close-ups here start at 140000, 1000 apart; the
triggers stand at y 3.0, beside the other emitters' rows. Art is placeholder
sprites. Run from the repository root.
"""

import collections
import pathlib
import sys

from rooms.objects import Ids, art, ref, sprite, tint
from rooms.placement import locks_in, puzzles_in, puzzles_of, zone
from rooms.layouts.puzzle_row import PUZZLE_LAYER, PUZZLE_MASK, collider, grid, place_puzzles, puzzle  # noqa: E402
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402


ID_BASE = 140000
TRIGGER_ROW = 3.0
TRIGGER_XS = [4.5, -4.5]  # beside the other emitters' triggers, which stand within x -2.75 to 2.75
DARK = [0.1, 0.1, 0.12, 1]
WHITE = [1, 1, 1, 1]


# --- the polyomino board


def outline(cells, size):
    """The corners of the outline round `cells` ((column, row), rows downwards), counter-clockwise, in
    units of `size` about the first cell's centre."""
    edges = collections.Counter()
    for c, r in cells:
        x, y = c, -r
        corners = [(x - 0.5, y - 0.5), (x + 0.5, y - 0.5), (x + 0.5, y + 0.5), (x - 0.5, y + 0.5)]
        for a, b in zip(corners, corners[1:] + corners[:1]):
            edges[(a, b)] += 1
    border = {a: b for (a, b) in edges if (b, a) not in edges}
    start = min(border)
    loop, at = [start], border[start]
    while at != start:
        loop.append(at)
        at = border[at]
    # drop the corners on a straight run
    corners = [p for k, p in enumerate(loop)
               if (loop[k - 1][0] - p[0]) * (loop[(k + 1) % len(loop)][1] - p[1])
               != (loop[k - 1][1] - p[1]) * (loop[(k + 1) % len(loop)][0] - p[0])]
    c0, r0 = cells[0]
    return [[round((x - c0) * size, 3), round((y + r0) * size, 3)] for x, y in corners]


def build_polyomino(p, ids):
    d = p["data"]
    d["pieces"] = [[[tuple(cell) for cell in cells], shift] for cells, shift in d["pieces"]]  # cells as (column, row)
    size, left, top = 1.0, -3.5, 1.0
    at = {(c, r): [round(left + c * size, 2), round(top - r * size, 2)]
          for r in range(d["rows"]) for c in range(d["columns"])}
    covered = sorted(cell for cells, _ in d["pieces"] for cell in cells)
    if covered != sorted(at):
        sys.exit(f"{p['name']}: the pieces do not cover the board exactly once")
    slots = [{"name": f"{p['name']}Slot{c}{r}", "id": ids.take(), "layer": PUZZLE_LAYER,
              "position": [x, y, -0.05], "scale": [0.95, 0.95],
              "components": [sprite([0.28, 0.28, 0.32, 1]), collider([1, 1]), {"type": "PolyominoSlot"}]}
             for (c, r), (x, y) in sorted(at.items(), key=lambda e: (e[0][1], e[0][0]))]
    pieces, solved = [], []
    for k, (cells, (dx, dy)) in enumerate(d["pieces"]):
        home = at[cells[0]]
        c0, r0 = cells[0]
        local = [[round((c - c0) * size, 2), round(-(r - r0) * size, 2)] for c, r in cells]
        point_ids = [ids.take() for _ in cells]
        colour = tint(k, len(d["pieces"]))
        pieces.append({
            "name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [home[0] + dx, home[1] + dy, -0.2],
            "components": [{"type": "PolygonCollider2D", "fields": {"points": outline(cells, size)}},
                           {"type": "PolyominoPiece", "fields": {"points": [ref(i) for i in point_ids]}}],
            "children": [{"name": f"Cell{n}", "id": i, "position": [x, y, -0.01], "scale": [0.9, 0.9],
                          "components": [sprite(colour, order=5)]}
                         for n, (i, (x, y)) in enumerate(zip(point_ids, local))]})
        solved += [art(f"Solved{k}{n}", colour, [at[cell][0], at[cell][1], -0.1], [0.9, 0.9])
                   for n, cell in enumerate(cells)]
    normal_id, skip_id = ids.take(), ids.take()
    fields = {"positions": [ref(s["id"], "PolyominoSlot") for s in slots], "slotMask": PUZZLE_MASK,
              "snapDistance": 0.25, "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": slots + pieces},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "PolyominoBoard", fields, children, [10.5, 6.4]


# --- the pattern lock


def build_pattern(p, ids):
    d = p["data"]
    spacing = 1.5
    dots = [{"name": f"{p['name']}Dot{k}", "id": ids.take(), "position": [x - 1.5, y, -0.1], "scale": [0.5, 0.5],
             "components": [sprite([0.9, 0.9, 0.95, 1]), collider([1, 1]), {"type": "PatternDot", "fields": {"id": k}}]}
            for k, (x, y) in enumerate(grid(9, 3, spacing))]
    line_id = ids.take()
    template = {"name": "PatternLine", "id": line_id, "active": False,
                "components": [{"type": "LineRenderer", "fields": {"width": 0.12, "color": [0.4, 0.8, 1, 1],
                                                                   "order": 8}}]}
    combinations, pictures = [], []
    for n, pattern in enumerate(d["patterns"]):
        picture_id = ids.take()
        # the pattern's clue: its dots lit on a small grid, a mark beside it once drawn
        mini = [art(f"Dot{k}", [0.95, 0.8, 0.3, 1] if k in pattern else [0.3, 0.3, 0.35, 1],
                    [round(x * 0.25, 2), round(y * 0.25, 2), -0.01], [0.18, 0.18])
                for k, (x, y) in enumerate(grid(9, 3, 1.0))]
        pictures.append({"name": f"Pattern{n}", "position": [3.2, round(1.2 - 2.4 * n, 2), -0.1],
                         "components": [sprite([0.2, 0.2, 0.24, 1])], "scale": [1, 1],
                         "children": mini + [art(f"Pattern{n}Done", [0.3, 0.85, 0.35, 1], [0.75, 0, -0.01], [0.25, 0.25],
                                          object_id=picture_id, active=False)]})
        combinations.append({"finalCombination": pattern, "turnOnObj": ref(picture_id)})
    clicks = {"name": f"{p['name']}Clicks", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": "PhoneClick", "reactionType": "PlaySound", "soundItem": "ButtonRegular"}]}}]}
    fields = {"LRTemplate": ref(line_id), "allPoints": [ref(o["id"], "PatternDot") for o in dots],
              "allCombinations": combinations, "range": 1, "maxRange": 3}
    return "PatternLock", fields, [template, clicks] + dots + pictures, [8.4, 4.8]


# --- the stacked blocks

STEP = 1.288  # a block lands this far above the block under it
STACK_XS = [-2.6, 0, 2.6]
FLOOR, CARRY = -2.2, 2.9  # the heights of a block on an empty stack and of a carried block


def stack_moves(stacks, target, wanted):
    """The fewest moves (from, to) that bring `wanted` (bottom up) onto stack `target`; exits when none."""
    start = tuple(tuple(s) for s in stacks)
    came, open_ = {start: None}, collections.deque([start])
    while open_:
        s = open_.popleft()
        if list(s[target][:len(wanted)]) == wanted:
            moves = []
            while came[s]:
                s, move = came[s]
                moves.insert(0, move)
            return moves
        for a in range(len(s)):
            for b in range(len(s)):
                if a != b and s[a] and len(s[b]) < 4:
                    nxt = [list(x) for x in s]
                    nxt[b].append(nxt[a].pop())
                    nxt = tuple(tuple(x) for x in nxt)
                    if nxt not in came:
                        came[nxt] = (s, (a, b))
                        open_.append(nxt)
    sys.exit("the stacks cannot reach their target")


def symbol_art(symbol, count):
    """A block's symbol, drawn over the block (order 105) and under nothing that moves past it."""
    o = art(f"Symbol{symbol}", tint(symbol - 1, count), [0, 0, -0.01], [0.4, 0.5])
    o["components"][0]["fields"]["order"] = 107
    return o


def build_stacks(p, ids):
    d = p["data"]
    wanted = d["wanted"]
    if wanted != list(range(1, len(wanted) + 1)):
        sys.exit(f"{p['name']}: target point n holds symbol n + 1, so the symbols wanted are 1, 2, ...")
    stack_moves(d["stacks"], d["target"], wanted)
    count = max(v for s in d["stacks"] for v in s)
    stacks, blocks = [], []
    for k, (x, symbols) in enumerate(zip(STACK_XS, d["stacks"])):
        own = []
        for level, symbol in enumerate(symbols):
            block_id = ids.take()
            own.insert(0, block_id)  # the top first
            blocks.append({"name": f"{p['name']}Block{symbol}", "id": block_id, "layer": PUZZLE_LAYER,
                           "position": [x, round(FLOOR + STEP * level, 3), -0.1], "scale": [1.6, 1.2],
                           "components": [sprite(WHITE, order=105), collider([1, 1]),
                                          {"type": "StackBlock", "fields": {"symbolID": symbol}}],
                           "children": [symbol_art(symbol, count)]})
        stacks.append({"name": f"{p['name']}Stack{k}", "id": ids.take(), "position": [x, 0, -0.3],
                       "components": [collider([1.9, 5.6]),
                                      {"type": "BlockStack", "fields": {"ID": k, "myPieces": [ref(i, "StackBlock")
                                                                                             for i in own]}}],
                       "children": [art("Rail", [0.3, 0.25, 0.2, 1], [0, -2.9, 0.35], [2, 0.2])]})
    # the target points, where the wanted symbols rest; a mark of each symbol's colour beside them
    target_x = STACK_XS[d["target"]]
    points = [{"name": f"Target{n + 1}", "id": ids.take(), "position": [target_x, round(FLOOR + STEP * n, 3), 0]}
              for n in range(len(wanted))]
    marks = [art(f"Mark{n + 1}", tint(n, count), [target_x + 1.05, o["position"][1], -0.05], [0.15, 0.5])
             for n, o in enumerate(points)]
    floor_id, carry_id = ids.take(), ids.take()
    heights = [{"name": "EmptyPos", "id": floor_id, "position": [0, FLOOR, 0]},
               {"name": "EmptyPosUp", "id": carry_id, "position": [0, CARRY, 0]}]
    fields = {"finalPoints": [ref(o["id"]) for o in points], "stacks": [ref(s["id"], "BlockStack") for s in stacks],
              "puzzleMask": PUZZLE_MASK, "emptyPos": ref(floor_id), "emptyPosUp": ref(carry_id)}
    return "StackedBlocksMinigame", fields, stacks + blocks + points + marks + heights, [8.4, 6.6]


# --- the letter entry


def build_letters(p, ids):
    d = p["data"]
    letters = d["letters"]
    displays = []
    for k in range(d["displays"]):
        shown = [art(letter, WHITE, [0, 0, -0.01], [0.8, 0.8], object_id=ids.take(), active=False)
                 for letter in letters]
        displays.append({"name": f"{p['name']}Display{k}", "id": ids.take(), "active": k == 0,
                         "position": [round((k - (d["displays"] - 1) / 2) * 1.2, 2), 1.4, -0.1],
                         "components": [sprite(DARK), {"type": "LetterDisplay", "fields": {
                             "allLetters": [ref(o["id"]) for o in shown]}}],
                         "children": shown})
    keys = []
    for k, (letter, (x, y)) in enumerate(zip(list(letters) + ["Enter"], grid(len(letters) + 1, 4, 1.2, top=-0.9))):
        pressed_id = ids.take()
        enter = letter == "Enter"
        keys.append({"name": f"Key{letter}", "id": ids.take(), "position": [x, y, -0.1],
                     "scale": [1.1, 1.0],
                     "components": [sprite([0.45, 0.75, 0.5, 1] if enter else [0.75, 0.75, 0.8, 1]),
                                    collider([1, 1]),
                                    {"type": "LetterKey", "fields": {"ID": -1 if enter else k, "enterButton": enter,
                                                                     "pressedState": ref(pressed_id)}}],
                     "children": [art("Pressed", [0.2, 0.2, 0.25, 0.5], [0, 0, -0.02], [1, 1], object_id=pressed_id,
                                      active=False)]})
    fields = {"allButtons": [ref(o["id"], "LetterKey") for o in keys],
              "displays": [ref(o["id"], "LetterDisplay") for o in displays], "answerID": d["answer"]}
    return "LetterDisplaysMinigame", fields, displays + keys, [6, 5.2]


DESIGNS = {"polyomino": build_polyomino, "pattern": build_pattern, "stacks": build_stacks, "letters": build_letters}


def close_up(p, base):
    controller, fields, children, body = DESIGNS[p["kind"]](p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}},
                  {"type": controller, "fields": fields}]
    return zone(p["name"], components, children, body)


def trigger(p, k, count):
    """At y 3.0, out to the side of the rows of the other room emitters."""
    body, mark = puzzle_trigger(p, k, count)
    body["position"][:2], body["scale"] = [TRIGGER_XS[k], TRIGGER_ROW], [2, 1.2]
    mark["position"][:2] = [TRIGGER_XS[k], round(TRIGGER_ROW + 0.9, 2)]
    return [body, mark]


def place(room, placement, source):
    place_puzzles(puzzles_of(room, placement), placement["idBase"], close_up, trigger)
