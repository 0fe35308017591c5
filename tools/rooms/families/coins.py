"""The "coins" puzzle family: a close-up of `Room_J4_CoinMinigame`.

Coins on the rest row, three of the four tray spots wanted.
"""

from rooms.objects import art, ref
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, circle


def build(p, ids):
    d = p["data"]
    rests = [[round((k - (d["coins"] - 1) / 2) * 1.4, 2), -1.6, -0.1] for k in range(d["coins"])]
    spots = [[round((k - 1.5) * 1.4, 2), 1, -0.1] for k in range(4)]
    tray = art("Tray", [0.5, 0.35, 0.2, 1], [0, 1, -0.05], [6, 1.4])
    marks = [art(f"Spot{k}", [0.95, 0.85, 0.3, 1] if k in d["wanted"] else [0.3, 0.22, 0.12, 1],
                 [at[0], at[1], -0.07], [0.9, 0.9]) for k, at in enumerate(spots)]
    coins = [{"name": f"Coin{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": at, "scale": [0.8, 0.8],
              "components": [circle(0.5), {"type": "NearestPointTile"}],
              "children": [art("Face", [0.95, 0.8, 0.25, 1], [0, 0, -0.01], [1, 1])]} for k, at in enumerate(rests)]
    fields = {"easeType": 21, "allPieces": [ref(o["id"], "NearestPointTile") for o in coins],
              "puzzleLayerMask": PUZZLE_MASK, "allPoints": rests + spots,
              "finalPositions": [spots[k] for k in d["wanted"]]}
    return "Room_J4_CoinMinigame", fields, [tray] + marks + coins, [7, 5]
