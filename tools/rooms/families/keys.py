"""The "keys" puzzle family: a close-up of `FlipPairsMemory`.

The keys: pairs by symbol, and one key (symbol 7) without a partner.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid


def build(p, ids):
    symbols = p["data"]["symbols"]
    kinds = max(symbols) + 1
    keys = []
    for k, (symbol, at) in enumerate(zip(symbols, grid(len(symbols), 3, 1.3))):
        holder_id = ids.take()
        faces = [art(f"Symbol{v}", tint(v, kinds), [0, 0, -0.02], [0.5, 0.5], active=False) for v in range(kinds)]
        keys.append({"name": f"{p['name']}Key{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                     "scale": [1.1, 1.1],
                     "components": [sprite([0.8, 0.7, 0.35, 1]), collider([1, 1]),
                                    {"type": "FlipKey", "fields": {"ID": symbol, "symbolParent": ref(holder_id)}}],
                     "children": [{"name": "Symbols", "id": holder_id, "children": faces}]})
    fields = {"allKeys": [ref(key["id"], "FlipKey") for key in keys], "oddID": 7}
    return "FlipPairsMemory", fields, keys, [4.4, 4.4]
