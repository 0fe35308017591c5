"""The "mix" puzzle family: a close-up of `BatchPresses`.

The mixing table: ingredients added until the batch is full, then judged at
once.
"""

from rooms.objects import art, ref
from rooms.parts import batch_keys


def build(p, ids):
    code = p["data"]["code"]
    keys = batch_keys(p, ids, max(code) + 1, [1, 1])
    for k in keys:
        k["position"][1] = 0.8
    mix_id = ids.take()
    bowl = [art("Bowl", [0.8, 0.8, 0.85, 1], [0, -1.1, -0.1], [2.4, 0.9]),
            art("Mixture", [0.6, 0.3, 0.7, 1], [0, -1.0, -0.15], [1.8, 0.5], object_id=mix_id, active=False)]
    fields = {"buttons": [ref(k["id"], "OrderedPressKey") for k in keys], "wanted": code, "batchObj": ref(mix_id)}
    return "BatchPresses", fields, keys + bowl, [len(keys) * 1.3 + 0.6, 3.2]
