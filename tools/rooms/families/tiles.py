"""The "tiles" puzzle family: a close-up of `CycleTilesMinigame`.
"""

from rooms.art import marked
from rooms.objects import art, ref, tint
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    tiles = []
    for k, start in enumerate(d["start"]):
        tile_id = ids.take()
        pictures = [marked(art(f"Picture{v}", tint(v, d["pictures"]), [0, 0, -0.01], [0.9, 0.9],
                               object_id=ids.take(), active=v == start), v) for v in range(d["pictures"])]
        tiles.append({"name": f"{p['name']}Tile{k}", "id": tile_id,
                      "position": [round((k - (len(d["start"]) - 1) / 2) * 1.3, 2), 0, -0.1],
                      "components": [collider([1.2, 1.2]),
                                     {"type": "CycleTile", "fields": {
                                         "currentID": start, "finalID": d["first"][k], "secondFinalID": d["second"][k],
                                         "piecesSprites": [ref(o["id"]) for o in pictures]}}],
                      "children": pictures})
    normal_id, skip_id = ids.take(), ids.take()
    solved = [marked(art(f"Solved{k}", tint(v, d["pictures"]),
                         [round((k - (len(d["first"]) - 1) / 2) * 1.3, 2), 0, -0.1], [0.9, 0.9]), v)
              for k, v in enumerate(d["first"])]
    children = [{"name": "Normal", "id": normal_id, "children": tiles},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"allPieces": [ref(t["id"], "CycleTile") for t in tiles], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id)}
    return "CycleTilesMinigame", fields, children, [len(tiles) * 1.3 + 0.6, 2]
