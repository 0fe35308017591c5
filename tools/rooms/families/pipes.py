"""The "pipes" puzzle family: a close-up of `CycleTilesMinigame`.

Pictures are quarter turns; a straight pipe is right either way round.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import GREEN, SHADE, collider, grid, two_pictures


def pipe_picture(v, turn, object_id, active):
    """Picture `v` of a pipe: a bar (straight) or two bars (elbow) turned by quarter turns."""
    bars = [art("Bar", [0.75, 0.75, 0.8, 1], [0, 0, -0.01], [0.9, 0.25])]
    if turn == "elbow":
        bars = [art("BarA", [0.75, 0.75, 0.8, 1], [0.22, 0, -0.01], [0.45, 0.25]),
                art("BarB", [0.75, 0.75, 0.8, 1], [0, 0.22, -0.01], [0.25, 0.45])]
    return {"name": f"Picture{v}", "id": object_id, "active": active, "position": [0, 0, -0.01],
            "rotation": [0, 0, -90 * v], "children": bars}


def build(p, ids):
    d = p["data"]
    pipes = []
    places = grid(len(d["start"]), 2, 1.3)
    for k, (start, finals) in enumerate(zip(d["start"], d["finals"])):
        pipe_id = ids.take()
        kind = "straight" if len(finals) == 2 else "elbow"
        pictures = [pipe_picture(v, kind, ids.take(), v == start) for v in range(4)]
        pipes.append({"name": f"Pipe{k}", "id": pipe_id, "position": [places[k][0], places[k][1], -0.1],
                      "components": [sprite(SHADE), collider([1.2, 1.2]),
                                     {"type": "CycleTile", "fields": {
                                         "currentID": start, "finalID": finals[0], "finalIDs": finals,
                                         "piecesSprites": [ref(o["id"]) for o in pictures]}}],
                      "scale": [1.2, 1.2], "children": pictures})
    lights = [art(f"GreenLight{k}", GREEN, [-1 + k, 1.9, -0.1], [0.4, 0.4], object_id=ids.take(), active=False)
              for k in range(3)]
    solved = [art(f"Solved{k}", [0.5, 0.5, 0.55, 1], [at[0], at[1], -0.1], [1.2, 1.2]) for k, at in enumerate(places)]
    normal_id, skip_id, children = two_pictures(ids, pipes, solved)
    fields = {"allPieces": [ref(o["id"], "CycleTile") for o in pipes], "normalObj": ref(normal_id),
              "skipObj": ref(skip_id), "singleSolution": True, "greenLights": [ref(o["id"]) for o in lights]}
    return "CycleTilesMinigame", fields, children + lights, [3.4, 4.6]
