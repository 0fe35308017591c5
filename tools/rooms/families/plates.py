"""The "plates" puzzle family: a close-up of `BatchPresses`.

The safe plates: pushed in one by one, a full batch judged a second later.
"""

from rooms.objects import ref
from rooms.parts import batch_keys


def build(p, ids):
    code = p["data"]["code"]
    keys = batch_keys(p, ids, max(code) + 1, [1.1, 1.1])
    fields = {"buttons": [ref(k["id"], "OrderedPressKey") for k in keys], "wanted": code, "judgeSeconds": 1,
              "pushSeconds": 0.15, "pushOffset": [0, -0.25, 0]}
    return "BatchPresses", fields, keys, [len(keys) * 1.3 + 0.6, 2]
