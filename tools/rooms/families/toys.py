"""The "toys" puzzle family: builds the close-up of another family with its own data.

The toys: tap two to swap them, or drag one onto another's slot; judged 0.5 s
after the last move.
"""

from rooms.parts import row_places, tap_board


def build(p, ids):
    d = p["data"]
    places = row_places(len(d["start"]), 1.6)
    # a selected toy's animator grows it while its "state" is set (the clips key the scale 1.2 given here)
    controller, fields, children = tap_board(p, ids, places, d["solutions"], [1.2, 1.2], {
        "dragToSlot": True, "tolerance": 0.5, "moveSeconds": 0.4, "glideMode": "Accelerating", "checkDelay": 0.5,
        "tapSwapHoldSeconds": 0.45, "waitForMoves": False, "releaseReaction": "pieceRelease",
        "moveReaction": "pieceRelease_1", "skipCloseSeconds": 0.5},
        looks=[{"type": "Animator", "fields": {"controller": "Animations/O4ToySelect"}}])
    return controller, fields, children, [len(places) * 1.6 + 0.6, 2]
