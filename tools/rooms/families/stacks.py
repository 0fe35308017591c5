"""The "stacks" puzzle family: a close-up of `StackedBlocksMinigame`.

The stacks: symbols bottom up; the middle stack must end with 1, 2, 3 from the
bottom (4 and 5 are spares).
"""

import collections
import sys

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, WHITE, collider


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


def build(p, ids):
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
