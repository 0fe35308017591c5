"""The "flower" puzzle family: builds the close-up of another family with its own data.

The flower: petals snap within 1.0 of their slots; a drop off the board glides
back.
"""

from rooms.objects import art
from rooms.parts import row_places, snap_board


def build(p, ids):
    n = p["data"]["pieces"]
    # petals about the flower's heart, the loose ones in a row below in another order
    places = [[round(1.1 * dx, 2), round(0.9 + 1.1 * dy, 2)] for dx, dy in ((0, 1), (1, 0), (0, -1), (-1, 0))][:n]
    loose = [[x, -2.0] for x, _ in reversed(row_places(n, 1.5))]
    controller, fields, children = snap_board(p, ids, places, loose, [0.9, 0.9], {
        "snapRadius": 1.0, "boardSize": [7, 6], "clampDrag": False, "glideSeconds": 0.4, "glideMode": "Accelerating",
        "checkDelay": 0.5,
        "exitHoldSeconds": 0.45, "pressReaction": "field_pressed", "releaseReaction": "",
        "lockReaction": "pieceRelease_1", "skipSolves": True})
    heart = art("Heart", [0.95, 0.85, 0.2, 1], [0, 0.9, -0.04], [0.7, 0.7])
    return controller, fields, [heart] + children, [7, 6]
