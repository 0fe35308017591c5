"""The "pipe_tiles" puzzle family: a close-up of `TurningTilesMinigame`.

The pipes: quarter turns counterclockwise; a straight pipe is right either way
round.
"""

from rooms.objects import ref
from rooms.parts import grid, marked_tile, turn_tile


PIPE_MARKS = {"straight": [(0, 0, [0.3, 1.0])], "corner": [(0, 0.25, [0.3, 0.5]), (0.25, 0, [0.5, 0.3])]}


def build(p, ids):
    pipes, solved = [], []
    places = grid(len(p["data"]["pipes"]), 3, 1.3)
    for k, ((shape, start, good), at) in enumerate(zip(p["data"]["pipes"], places)):
        pipes.append(marked_tile(f"{p['name']}Pipe{k}", ids.take(), at, [0.55, 0.55, 0.6, 1], 90 * start,
                                 PIPE_MARKS[shape], components=[turn_tile(currentID=start, goodIDs=good)]))
        solved.append(marked_tile(f"Solved{k}", ids.take(), at, [0.55, 0.7, 0.6, 1], 90 * good[0], PIPE_MARKS[shape]))
        del solved[-1]["components"][1]  # a picture only
    normal_id, skip_id = ids.take(), ids.take()
    fields = {"allPieces": [ref(t["id"], "TurnTile") for t in pipes], "stepDegrees": 90, "turnSeconds": 0.1,
              "worldAngles": True, "advanceBeforeBlend": True, "testAtEndOfFrame": True, "turnBlock": "PipeRotate",
              "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": pipes},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "TurningTilesMinigame", fields, children, [4.4, 3.2]
