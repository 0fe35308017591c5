"""The "switches" puzzle family: builds the close-up of another family with its own data.

Two-state switches: each shows picture 0 or 1; the board wants 1 0 1 1 0.
"""

from rooms.families.tiles import build as build_tiles
from rooms.placement import puzzle


def build(p, ids):
    d = p["data"]
    tiles = puzzle(p["room"], p["name"], p["trigger"], "tiles", pictures=2, start=d["start"],
                        first=d["targets"], second=d["targets"])
    controller, fields, children, body = build_tiles(tiles, ids)
    for tile in children[0]["children"]:
        for c in tile["components"]:
            if c["type"] == "CycleTile":
                c["fields"]["twoState"] = True
    return controller, fields, children, body
