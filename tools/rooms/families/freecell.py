"""The "freecell" puzzle family: a close-up of `FreeCellBoard`.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, grid


FREE_CELL_STEP = 1.3


def build(p, ids):
    d = p["data"]
    cells = grid(d["columns"] * d["rows"], d["columns"], FREE_CELL_STEP)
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
        tiles.append((tile, {"name": f"{p['name']}Tile{tile}", "id": ids.take(), "layer": PUZZLE_LAYER,
                             "position": [x, y, -0.1], "scale": [1.2, 1.2],
                             "components": [sprite(tint(tile, len(cells) - 1)), collider([1, 1]),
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
              "puzzleLayer": PUZZLE_MASK, "normalPuzzle": ref(normal_id), "skipPuzzle": ref(skip_id)}
    size = FREE_CELL_STEP * d["columns"] + 0.6
    return "FreeCellBoard", fields, children, [size, FREE_CELL_STEP * d["rows"] + 0.6]
