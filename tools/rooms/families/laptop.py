"""The "laptop" puzzle family: a close-up of `CoveredCardsMemory`.

The laptop's cards: pairs by number under covers, judged a second after the
second card.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid


def build(p, ids):
    pairs = p["data"]["pairs"]
    kinds = max(pairs) + 1
    cards, covers = [], []
    for k, (pair, at) in enumerate(zip(pairs, grid(len(pairs), 3, 1.3))):
        cards.append({"name": f"{p['name']}Card{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                      "components": [sprite([0.95, 0.95, 0.95, 1]), collider([1, 1.3]),
                                     {"type": "CoverCard", "fields": {"ID": pair, "coverIndex": k}}],
                      "children": [art(f"Number{pair}", tint(pair, kinds), [0, 0, -0.01], [0.6, 0.6])]})
        covers.append(art(f"Cover{k}", [0.2, 0.3, 0.6, 1], [at[0], at[1], -0.2], [1, 1.3], object_id=ids.take()))
    fields = {"allCovers": [ref(c["id"]) for c in covers], "allCards": [ref(c["id"], "CoverCard") for c in cards],
              "matchCheckDelay": 1}
    return "CoveredCardsMemory", fields, cards + covers, [4.4, 3.4]
