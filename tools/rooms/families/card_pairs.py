"""The "card_pairs" puzzle family: a close-up of `PairsMemory`.

The cards: fixed pairs; one wrong pair covers every card again.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid


def build(p, ids):
    pairs = p["data"]["pairs"]
    kinds = max(pairs) + 1
    cards_id = ids.take()
    cards = [{"name": f"{p['name']}Card{k}", "position": [at[0], at[1], -0.1], "scale": [1, 1.3],
              "components": [sprite([0.85, 0.85, 0.9, 1], order=1), collider([1, 1]),
                             {"type": "PairCard", "fields": {"pairingId": pair}}],
              "children": [art(f"Symbol{pair}", tint(pair, kinds), [0, 0, 0.01], [0.7, 0.7])]}
             for k, (pair, at) in enumerate(zip(pairs, grid(len(pairs), 4, 1.5)))]
    fields = {"piecesHolder": ref(cards_id), "dealAtStart": False, "missCoversAll": True,
              "tapReaction": "pieceRelease"}
    return "PairsMemory", fields, [{"name": "Cards", "id": cards_id, "children": cards}], [6.4, 4]
