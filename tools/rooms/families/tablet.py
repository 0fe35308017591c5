"""The "tablet" puzzle family: a close-up of `Room_R5_TabletController`.

Shows the safe's clue; only a skip ends it.
"""

from rooms.objects import art, tint


def build(p, ids):
    lines = [art(f"Line{k}", [0.5, 0.8, 0.9, 1], [-0.3 + 0.15 * (k % 2), round(0.9 - 0.5 * k, 2), -0.1],
                 [2.4 - 0.4 * (k % 3), 0.15]) for k in range(4)]
    # the clue: a magnet over a lit piece
    clue = [art("ClueMagnet", [0.7, 0.15, 0.15, 1], [1.3, -1.2, -0.12], [0.35, 0.35]),
            art("CluePiece", tint(0, 3, 0.7), [1.3, -1.2, -0.1], [0.5, 0.5])]
    screen = art("Screen", [0.08, 0.12, 0.18, 1], [0, 0, -0.05], [4.4, 3.2])
    return "Room_R5_TabletController", {}, [screen] + lines + clue, [5, 3.8]
