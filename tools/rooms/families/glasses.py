"""The "glasses" puzzle family: a close-up of `DragLensClue`.
"""

from rooms.objects import art
from rooms.parts import lens


def build(p, ids):
    half = p["data"]["half"]
    # what the glasses make out: marks on the wall, drawn faintly
    hidden = [art(f"Mark{k}", [0.6, 0.9, 0.6, 0.35], [x, y, 0], [0.5, 0.5])
              for k, (x, y) in enumerate([(-3, 2), (2.5, 1.5), (-1.5, -2.5), (3.5, -2)])]
    glasses = lens(f"{p['name']}Lens", ids.take(), [0, 0, -0.2], [0.5, 0.8, 0.95, 0.6], [1.8, 0.8])
    fields = {"maxX": half[0], "maxY": half[1], "pressReaction": "piecePress"}
    return "DragLensClue", fields, hidden + [glasses], [half[0] * 2, half[1] * 2]
