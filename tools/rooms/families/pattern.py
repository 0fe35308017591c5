"""The "pattern" puzzle family: a close-up of `PatternLock`.

The phone: dots 0 to 8 on a 3 x 3 grid, two patterns to draw, each in either
direction.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider, grid


def build(p, ids):
    d = p["data"]
    spacing = 1.5
    dots = [{"name": f"{p['name']}Dot{k}", "id": ids.take(), "position": [x - 1.5, y, -0.1], "scale": [0.5, 0.5],
             "components": [sprite([0.9, 0.9, 0.95, 1]), collider([1, 1]), {"type": "PatternDot", "fields": {"id": k}}]}
            for k, (x, y) in enumerate(grid(9, 3, spacing))]
    line_id = ids.take()
    template = {"name": "PatternLine", "id": line_id, "active": False,
                "components": [{"type": "LineRenderer", "fields": {"width": 0.12, "color": [0.4, 0.8, 1, 1],
                                                                   "order": 8}}]}
    combinations, pictures = [], []
    for n, pattern in enumerate(d["patterns"]):
        picture_id = ids.take()
        # the pattern's clue: its dots lit on a small grid, a mark beside it once drawn
        mini = [art(f"Dot{k}", [0.95, 0.8, 0.3, 1] if k in pattern else [0.3, 0.3, 0.35, 1],
                    [round(x * 0.25, 2), round(y * 0.25, 2), -0.01], [0.18, 0.18])
                for k, (x, y) in enumerate(grid(9, 3, 1.0))]
        pictures.append({"name": f"Pattern{n}", "position": [3.2, round(1.2 - 2.4 * n, 2), -0.1],
                         "components": [sprite([0.2, 0.2, 0.24, 1])], "scale": [1, 1],
                         "children": mini + [art(f"Pattern{n}Done", [0.3, 0.85, 0.35, 1], [0.75, 0, -0.01], [0.25, 0.25],
                                          object_id=picture_id, active=False)]})
        combinations.append({"finalCombination": pattern, "turnOnObj": ref(picture_id)})
    clicks = {"name": f"{p['name']}Clicks", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": "PhoneClick", "reactionType": "PlaySound", "soundItem": "ButtonRegular"}]}}]}
    fields = {"LRTemplate": ref(line_id), "allPoints": [ref(o["id"], "PatternDot") for o in dots],
              "allCombinations": combinations, "range": 1, "maxRange": 3}
    return "PatternLock", fields, [template, clicks] + dots + pictures, [8.4, 4.8]
