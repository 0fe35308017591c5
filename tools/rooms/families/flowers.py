"""The "flowers" puzzle family: builds the close-up of another family with its own data.
"""

from rooms.families.tiles import build as build_tiles
from rooms.placement import puzzle


def build(p, ids):
    d = p["data"]
    controller, fields, children, body = build_tiles(
        puzzle(p["room"], p["name"], p["trigger"], "tiles", pictures=d["pictures"], start=d["start"],
               first=d["final"], second=d["final"]), ids)
    fields.update({"stepAtPress": True, "releaseReaction": "pieceRelease"})
    return controller, fields, children, body
