"""The "lasers" puzzle family: a close-up of `Room_J4_LaserController`.

The blue pieces start on 3, 5 and 7, the red ones on 0, 2 and 4; lines both
ways.
"""

import math

from rooms.objects import art, ref, sprite
from rooms.parts import circle


LASER_NODES = [(-2, 1.5), (0, 1.5), (2, 1.5), (-2, 0), (2, 0), (-2, -1.5), (0, -1.5), (2, -1.5)]


def laser_solvable(blue, red, lines, nodes):
    """Whether moves along the lines bring blue onto 0, 2, 4 and red onto 3, 5, 7."""
    joined = {n: [b for a, b in lines if a == n] + [a for a, b in lines if b == n] for n in range(nodes)}
    start = tuple(1 if n in blue else 2 if n in red else 0 for n in range(nodes))
    seen, todo = {start}, [start]
    while todo:
        board = todo.pop()
        if all(c == 0 or n in ((0, 2, 4) if c == 1 else (3, 5, 7)) for n, c in enumerate(board)):
            return True
        for a, c in enumerate(board):
            for b in joined[a] if c else []:
                if board[b] == 0:
                    nxt = list(board)
                    nxt[a], nxt[b] = 0, c
                    if tuple(nxt) not in seen:
                        seen.add(tuple(nxt))
                        todo.append(tuple(nxt))
    return False


def build(p, ids):
    d = p["data"]
    assert laser_solvable(d["blue"], d["red"], d["lines"], len(LASER_NODES)), "the laser pieces cannot be solved"
    nodes = [{"name": f"LaserNode{k}", "position": [x, y, -0.05], "scale": [0.9, 0.9],
              "components": [sprite([0.3, 0.3, 0.35, 1]), circle(0.5)],
              "children": [art("Goal", [0.3, 0.5, 1, 1] if k in (0, 2, 4) else [1, 0.3, 0.3, 1] if k in (3, 5, 7)
                               else [0.5, 0.5, 0.5, 1], [0, 0, -0.01], [0.3, 0.3])]}
             for k, (x, y) in enumerate(LASER_NODES)]
    lines = []
    for a, b in d["lines"]:
        (xa, ya), (xb, yb) = LASER_NODES[a], LASER_NODES[b]
        lines.append({"name": f"Line{a}{b}", "position": [(xa + xb) / 2, (ya + yb) / 2, -0.02],
                      "rotation": [0, 0, round(math.degrees(math.atan2(yb - ya, xb - xa)), 3)],
                      "scale": [round(math.hypot(xb - xa, yb - ya), 3), 0.08],
                      "components": [sprite([0.6, 0.6, 0.65, 1])]})
    pieces = []
    for colour, at in (("Blue", d["blue"]), ("Red", d["red"])):
        for n in at:
            x, y = LASER_NODES[n]
            pieces.append({"name": f"{colour}Piece{n}", "id": ids.take(), "position": [x, y, -0.2], "scale": [0.7, 0.7],
                           "components": [sprite([0.25, 0.4, 1, 1] if colour == "Blue" else [1, 0.25, 0.2, 1], order=3),
                                          circle(0.5), {"type": "Room_J4_LaserPiece",
                                                        "fields": {"blue": colour == "Blue", "currentPosID": n}}]})
    positions = []
    for k, (x, y) in enumerate(LASER_NODES):
        near = [b for a, b in d["lines"] if a == k] + [a for a, b in d["lines"] if b == k]
        positions.append({"laserPos": [x, y, 0], "connectedPositions": [[*LASER_NODES[n], 0] for n in near]})
    fields = {"easeType": 21, "allPositions": positions, "allPieces": [ref(o["id"], "Room_J4_LaserPiece") for o in pieces]}
    return "Room_J4_LaserController", fields, lines + nodes + pieces, [6, 4.6]
