"""The "pairs" puzzle family: a close-up of `PairsMemory`.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid


def build(p, ids):
    d = p["data"]
    cards_id, symbols_id, signs_id = ids.take(), ids.take(), ids.take()
    count = len(d["symbols"]) * 2
    cards = [{"name": f"{p['name']}Card{k}", "position": [at[0], at[1], -0.1], "scale": [1, 1],
              "components": [sprite([0.85, 0.85, 0.9, 1], order=1), collider([1, 1]), {"type": "PairCard"}]}
             for k, at in enumerate(grid(count, 4, 1.2, top=-0.4))]
    symbols = [art(s, tint(k // 2, len(d["symbols"])), [0, 0, 0], [0.7, 0.7]) for k, s in
               enumerate(s for s in d["symbols"] for _ in range(2))]
    # the signs show the pairs to find, in order
    signs = [art(s, tint(k, len(d["symbols"])), [0, 0, 0], [0.5, 0.5]) for k, s in enumerate(d["symbols"])]
    children = [{"name": "Cards", "id": cards_id, "children": cards},
                {"name": "Symbols", "id": symbols_id, "position": [0, 0, 0], "children": symbols},
                {"name": "Signs", "id": signs_id, "position": [0, 1.9, -0.1], "children": signs}]
    fields = {"signsHolder": ref(signs_id), "symbolsHolder": ref(symbols_id), "piecesHolder": ref(cards_id),
              "dealAtStart": True}
    return "PairsMemory", fields, children, [5.4, 4.6]
