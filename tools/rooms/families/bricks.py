"""The "bricks" puzzle family: builds the close-up of another family with its own data.

The bricks: tap one, then another, to swap them; a clover shows over each right
pair.
"""

from rooms.objects import ref, sprite
from rooms.parts import tap_board


def build(p, ids):
    n = len(p["data"]["start"])
    places = [[round((k % 3 - 1) * 1.5, 2), round(0.5 - (k // 3) * 0.9, 2)] for k in range(n)]
    # a selected brick is tinted; untinted again once its swap has glided
    controller, fields, children = tap_board(p, ids, places, [[k] for k in range(n)], [1.4, 0.8],
                                             {"selectColor": [1, 0.9, 0.4, 1], "slideOrder": 51, "restOrder": 50})
    # a clover above each column, shown while its two bricks are right
    clovers = []
    for c in range(3):
        clover_id = ids.take()
        watched = [children[n + k]["id"] for k in range(n) if k % 3 == c]
        clovers.append({"name": f"Clover{c}", "id": clover_id, "active": False, "position": [(c - 1) * 1.5, 1.4, -0.1],
                        "scale": [0.5, 0.5], "components": [sprite([0.2, 0.8, 0.3, 1]), {"type": "SwapClover", "fields": {
                            "checkBrickPieces": [ref(w, "TapSwapPiece") for w in watched]}}]})
    fields["clovers"] = [ref(c["id"], "SwapClover") for c in clovers]
    return controller, fields, children + clovers, [5, 3.4]
