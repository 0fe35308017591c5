"""The "conveyor" puzzle family: a close-up of `ConveyorPicture`.

The conveyor: the piece dropped first travels furthest; the last stays on the
entry.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import DARK, collider, on_top


def build(p, ids):
    d = p["data"]
    n = d["places"]
    spots = []
    for k in range(n):
        spots.append({"name": f"{p['name']}Place{k}", "id": ids.take(), "position": [round(-3 + 2 * k, 2), 1, -0.05],
                      "scale": [1.8, 1.8],
                      "components": [sprite([0.25, 0.25, 0.3, 1] if k else [0.3, 0.45, 0.3, 1]),
                                     {"type": "ConveyorSpot", "fields": {"posId": k}}]})
    belt = art("Belt", [0.15, 0.15, 0.18, 1], [0, 1, -0.02], [2 * n + 0.4, 2.1])
    # the dropped k-th (from 1) ends on place n - k, the last on the entry: the picture reads 0 .. n-1 from the entry on
    pieces = []
    for k in range(n):
        home_id = ids.take()
        x = round(-3 + 2 * d["homes"].index(k), 2)
        pieces.append(({"name": f"Home{k}", "id": home_id, "position": [x, -2.2, -0.05]},
                       {"name": f"{p['name']}Piece{k}", "id": ids.take(), "position": [x, -2.2, -0.2],
                        "scale": [1.6, 1.6],
                        "components": [sprite(tint(k, n), order=5), collider([1, 1]),
                                       {"type": "ConveyorPiece", "fields": {
                                           "id": k, "finalId": k, "currentId": -1, "startPos": ref(spots[0]["id"]),
                                           "pocetnaPos": ref(home_id)}}],
                        "children": [on_top(art("Mark", DARK, [round(-0.3 + 0.2 * k, 2), 0.3, -0.01], [0.15, 0.15]),
                                            7)]}))
    clue = [art(f"Clue{k}", tint(k, n), [round(-0.9 + 0.6 * k, 2), 2.7, -0.05], [0.5, 0.5]) for k in range(n)]
    restart_id = ids.take()
    restart = {"name": f"{p['name']}Restart", "id": restart_id, "position": [4.6, -2.2, -0.1], "scale": [0.9, 0.9],
               "components": [sprite([0.8, 0.3, 0.3, 1]), collider([1, 1])],
               "children": [art("Arrow", [1, 1, 1, 1], [0, 0, -0.01], [0.5, 0.2])]}
    fields = {"allPieces": [ref(piece["id"], "ConveyorPiece") for _, piece in pieces],
              "startPos": ref(spots[0]["id"], "ConveyorSpot"),
              "positions": [ref(s["id"], "ConveyorSpot") for s in spots], "restartButton": ref(restart_id)}
    children = [belt] + spots + clue + [home for home, _ in pieces] + [piece for _, piece in pieces] + [restart]
    return "ConveyorPicture", fields, children, [2 * n + 3.4, 6.4]
