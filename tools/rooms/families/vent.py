"""The "vent" puzzle family: a close-up of `VentTilesMinigame`.
"""

from rooms.families.tiles import build as build_tiles
from rooms.objects import art, ref
from rooms.placement import puzzle


def build(p, ids):
    d = p["data"]
    tiles = puzzle(p["room"], p["name"], p["trigger"], "tiles", pictures=d["pictures"], start=d["start"],
                        first=d["targets"], second=d["targets"])
    _, fields, children, body = build_tiles(tiles, ids)
    for tile in children[0]["children"]:
        laser_id = ids.take()
        tile["children"].append(art("Laser", [1, 0.15, 0.1, 1], [0, 0.75, -0.02], [0.9, 0.08], object_id=laser_id,
                                    active=False))
        for c in tile["components"]:
            if c["type"] == "CycleTile":
                c["fields"]["laser"] = ref(laser_id)
    return "VentTilesMinigame", fields, children, body
