"""The "blocks" puzzle family: a close-up of `SlidingBlocksBoard`.

A 3 x 3 calendar, cells 0 to 8 row by row, shuffled by walking the free cell
from 8 along `walk` a 4 x 4 board, cells (column, row) from the top left; the
exit is the right cell of row 1.
"""

from rooms.art import named
from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


BLOCK_STEP = (1.7, 1.43)


def look(o, main, horizontal):
    """A block's picture: the way it slides, and a star on the one to free."""
    o["components"][0]["fields"]["label"] = ("★ " if main else "") + ("↔" if horizontal else "↕")
    return o


def build(p, ids):
    d = p["data"]
    d["exit"] = tuple(d["exit"])  # a (column, row) cell
    def at(cell):
        c, r = cell
        return [round((c - (d["columns"] - 1) / 2) * BLOCK_STEP[0], 3), round(((d["rows"] - 1) / 2 - r) * BLOCK_STEP[1], 3)]
    order = [d["exit"]] + [(c, r) for r in range(d["rows"]) for c in range(d["columns"]) if (c, r) != d["exit"]]
    cells = [{"name": f"Cell{c}{r}", "id": ids.take(), "position": [*at((c, r)), -0.05], "scale": [1, 1],
              "components": [sprite([0.25, 0.55, 0.3, 1] if (c, r) == d["exit"] else [0.3, 0.3, 0.35, 1]),
                             collider([0.3, 0.3])]} for c, r in order]
    named(cells[0], "Exit")  # the exit cell; the others are plain cells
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
                       "components": [collider(size),
                                      {"type": "SlidingBlock", "fields": {"mainPiece": main, "horizontal": horizontal}}],
                       "children": probes + [look(art("Look", colour, [0, 0, -0.01], size), main, horizontal)]})
        if main:
            exit_x = at(d["exit"])[0] - (xs[-1] - centre[0])
            solved.append(look(art(f"Solved{name}", colour, [round(exit_x, 3), centre[1], -0.1], size), main, horizontal))
    normal_id, skip_id = ids.take(), ids.take()
    children = [{"name": "Blocks", "id": normal_id, "children": cells + pieces},
                {"name": "Solved", "id": skip_id, "active": False, "children": solved}]
    fields = {"allTriggers": [ref(c["id"]) for c in cells], "originalPuzzlePieces": ref(normal_id),
              "skipPuzzlePieces": ref(skip_id)}
    return "SlidingBlocksBoard", fields, children, [BLOCK_STEP[0] * d["columns"] + 0.4, BLOCK_STEP[1] * d["rows"] + 0.4]
