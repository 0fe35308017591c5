"""The "xray" puzzle family: builds the close-up of another family with its own data.

The x-ray: bones snap within 0.5 of their own places.
"""

from rooms.parts import snap_board


def build(p, ids):
    n = p["data"]["pieces"]
    # the bones of an arm, top to bottom, the loose ones to the sides
    places = [[0, round(1.8 - 0.9 * k, 2)] for k in range(n)]
    loose = [[-2.6 if k % 2 else 2.6, round(1.6 - 0.9 * ((k * 3) % n), 2)] for k in range(n)]
    controller, fields, children = snap_board(p, ids, places, loose, [1.4, 0.7], {
        "stacked": True, "stackOrder": 131, "lockedOrder": 129, "pressBlock": "press", "pressReaction": "",
        "releaseReaction": ""})
    return controller, fields, children, [7, 5]
