"""The "metal_box" puzzle family: a close-up of `TileBoxBoard`.

The metal box: tiles 0 to 4 belong in slots 0 to 4, slot 5 ends empty; the
start is the solved box after the empty slot has wandered through these slots.
"""

import sys

from rooms.objects import art, ref, sprite, tint
from rooms.parts import DARK, collider, grid, neighbours


def build(p, ids):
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
