"""The "tokens" puzzle family: a close-up of `TokenSlideBoard`.

The tokens: cells on a 2 x 3 grid, each leading to its neighbours; the two
tokens change ends.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid, neighbours


def build(p, ids):
    d = p["data"]
    count = d["columns"] * d["rows"]
    places = grid(count, d["columns"], 1.5)
    cell_ids = [ids.take() for _ in range(count)]
    cells = [{"name": f"{p['name']}Cell{k}", "id": cell_ids[k], "position": [x, y, -0.05], "scale": [1.2, 1.2],
              "components": [sprite([0.3, 0.3, 0.35, 1]),
                             {"type": "TokenCell", "fields": {"youCanMoveToPositions": [
                                 ref(cell_ids[n], "TokenCell") for n in neighbours(k, d["columns"], d["rows"])]}}]}
             for k, (x, y) in enumerate(places)]
    targets = [art(f"Target{t}", tint(t, len(d["start"]), 0.5), [places[f][0], places[f][1], -0.08], [0.5, 0.5])
               for t, f in enumerate(d["final"])]
    tokens = []
    for t, (start, final) in enumerate(zip(d["start"], d["final"])):
        light_id = ids.take()
        tokens.append({"name": f"{p['name']}Token{t}", "id": ids.take(),
                       "position": [places[start][0], places[start][1], -0.15], "scale": [0.9, 0.9],
                       "components": [sprite(tint(t, len(d["start"])), order=5), collider([1, 1]),
                                      {"type": "SlidingToken", "fields": {
                                          "currentPos": ref(cell_ids[start], "TokenCell"),
                                          "finalPos": ref(cell_ids[final], "TokenCell"), "greenLight": ref(light_id)}}],
                       "children": [art("GreenLight", [0.3, 1, 0.3, 1], [0, 0.35, -0.01], [0.25, 0.25],
                                        object_id=light_id, active=start == final)]})
    fields = {"allPieces": [ref(t["id"], "SlidingToken") for t in tokens],
              "allPos": [ref(c["id"], "TokenCell") for c in cells]}
    return "TokenSlideBoard", fields, cells + targets + tokens, [d["columns"] * 1.5 + 0.6, d["rows"] * 1.5 + 0.6]
