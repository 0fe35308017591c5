"""The "classic_jigsaw" puzzle family: a close-up of `PuzzleClassicController`.

A picture cut into a grid of square pieces that are dragged together: each
piece joins its right and lower neighbours, and joined pieces move as one.
Parameters:

- columns, rows: the grid (pieces numbered row by row from the top left);
- start: each piece's place in the close-up, [x, y];
- turns: each piece's turns of `angle` away from upright (optional, 0);
- angle: the turn of a tap on a piece (optional, 0: pieces do not turn);
- size: a piece's side (optional, 1.6).

A joint's connector sits on the left (or upper) piece where the other's
pivot stands in the finished picture.
"""

import sys

from rooms.objects import art, ref, tint
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    columns, rows, size = d["columns"], d["rows"], d.get("size", 1.6)
    angle = d.get("angle", 0)
    count = columns * rows
    turns = d.get("turns", [0] * count)
    if len(d["start"]) != count or len(turns) != count:
        sys.exit(f"{p['name']}: start and turns need {count} pieces")

    def final(k):
        return [round((k % columns - (columns - 1) / 2) * size, 2), round(((rows - 1) / 2 - k // columns) * size, 2), 0]

    piece_ids = [ids.take() for _ in range(count)]
    pieces = [{"name": f"{p['name']}Piece{k}", "id": piece_ids[k], "position": [*d["start"][k], -0.1],
               **({"rotation": [0, 0, turns[k] * angle]} if turns[k] else {}),
               "components": [{"type": "PuzzleClassicPart", "fields": {"finalLocalPosition": final(k)}},
                              collider([size, size])],
               "children": [art("Picture", tint(k, count), [0, 0, 0], [size * 0.95, size * 0.95])]}
              for k in range(count)]
    joints = []
    for k in range(count):
        for other in ([k + 1] if k % columns < columns - 1 else []) + ([k + columns] if k + columns < count else []):
            joint_id = ids.take()
            offset = [round(a - b, 2) for a, b in zip(final(other), final(k))]
            pieces[k]["children"].append(art(f"{p['name']}Joint{k}To{other}", [1, 1, 1, 1], offset[:2] + [-0.01],
                                             [0.2, 0.2], object_id=joint_id))
            joints.append({"part1": ref(piece_ids[k]), "part2": ref(piece_ids[other]), "connector": ref(joint_id)})
    fields = {"allConnections": joints, "rotateOnClickAngle": angle}
    return "PuzzleClassicController", fields, pieces, [columns * size + 1, rows * size + 1]
