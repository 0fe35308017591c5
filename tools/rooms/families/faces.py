"""Pairs memory whose tiles' own sprites are their faces, the pairs laid out by
id.

The tiles' faces show only while turned; pair ids as laid out.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid


def build(p, ids):
    """Pairs memory whose tiles' own sprites are their faces, the pairs laid out by id."""
    cards_id, skip_id = ids.take(), ids.take()
    pairs = p["data"]["pairs"]
    ends = grid(len(pairs), 3, 1.3)
    cards = [{"name": f"{p['name']}Tile{k}", "position": [at[0], at[1], -0.1], "scale": [1.1, 1.1],
              "components": [sprite(tint(pair, max(pairs) + 1)[:3] + [0], order=1), collider([1, 1]),
                             {"type": "PairCard", "fields": {"pairingId": pair}}]}
             for k, (pair, at) in enumerate(zip(pairs, ends))]
    backs = [art(f"Back{k}", [0.85, 0.85, 0.9, 1], [at[0], at[1], -0.05], [1.1, 1.1]) for k, at in enumerate(ends)]
    solved = [art(f"Solved{k}", tint(pair, max(pairs) + 1), [at[0], at[1], -0.15], [1.1, 1.1])
              for k, (pair, at) in enumerate(zip(pairs, ends))]
    children = backs + [{"name": "Tiles", "id": cards_id, "children": cards},
                        {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    fields = {"piecesHolder": ref(cards_id), "dealAtStart": False, "spriteIsFace": True, "tapReaction": "pieceRelease",
              "showSeconds": 0.3, "hideSeconds": 0.3, "reactionOnEveryTap": True, "lockWhileFading": True,
              "wrongPairSeconds": 0.75, "skipObj": ref(skip_id)}
    return "PairsMemory", fields, children, [4.6, 3.4]
