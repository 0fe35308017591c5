"""The "grid" puzzle family: a close-up of `ArrowGridMinigame`.

The solved grid scrambled by these arrow taps (row or column, direction).
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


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


def build(p, ids):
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
