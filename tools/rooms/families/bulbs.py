"""The "bulbs" puzzle family: builds the close-up of another family with its own data.
"""

from rooms.families.sequence import build as build_sequence, overlay
from rooms.objects import ref


def build(p, ids):
    controller, fields, buttons, body = build_sequence(p, ids)
    for b in buttons:  # a second green light that mirrors the first
        second_id = ids.take()
        b["children"].append(dict(overlay("SecondGreen", second_id), scale=[0.4, 0.4]))
        next(c for c in b["components"] if c["type"] == "SequenceButton")["fields"]["secondGreen"] = \
            ref(second_id, "SpriteRenderer")
    fields.update({"sequencesToComplete": 3, "playOnEveryOpen": True, "releaseReaction": "",
                   "pulseReaction": "sijalicaPulse", "pressReaction": "sijalicaPress"})
    return controller, fields, buttons, body
