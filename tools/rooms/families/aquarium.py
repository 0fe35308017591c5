"""The "aquarium" puzzle family: a close-up of `Room_J4_AquariumController`.

A quick catch: the bar climbs its path in 3.3 s, the catch takes 8 s or more.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import GREEN, collider


def build(p, ids):
    bar_id, fish_id, hook_id = ids.take(), ids.take(), ids.take()
    bar_path, fish_path, hook_path = [[-2.6, -1.8, -0.2], [-2.6, 1.8, -0.2]], [[0, -0.8, -0.2], [2, 1.2, -0.2]], \
        [[1, 2.4, -0.15], [1, 1.5, -0.15]]
    scale = art("BarScale", [0.25, 0.3, 0.35, 1], [-2.6, 0, -0.1], [0.5, 4.2])
    water = art("Water", [0.2, 0.45, 0.75, 0.6], [1, 0, -0.05], [4.2, 4.2])
    bar = art("CatchBar", GREEN, bar_path[0], [0.8, 1], object_id=bar_id)
    fish = art("Fish", [1, 0.55, 0.15, 1], fish_path[0], [0.8, 0.4], object_id=fish_id)
    hook = art("Hook", [0.85, 0.85, 0.9, 1], hook_path[0], [0.1, 0.5], object_id=hook_id)
    button = {"name": "ReelButton", "position": [-2.6, -2.5, -0.1], "scale": [1.2, 0.6],
              "components": [sprite([0.8, 0.25, 0.2, 1]), collider([1, 1]), {"type": "Room_J4_AquariumClickPiece"}]}
    fields = {"mainObj": ref(bar_id), "fishObj": ref(fish_id), "hookObj": ref(hook_id),
              "startPosMain": bar_path[0], "endPosMain": bar_path[1], "fishStartPos": fish_path[0],
              "fishEndPos": fish_path[1], "hookStartPos": hook_path[0], "hookEndPos": hook_path[1],
              "speed": p["data"]["speed"]}
    return "Room_J4_AquariumController", fields, [scale, water, bar, fish, hook, button], [7, 6]
