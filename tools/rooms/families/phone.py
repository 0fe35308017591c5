"""The "phone" puzzle family: builds the close-up of another family with its own data.

The flowers step at the press, four pictures each, one target the phone: three
key sequences in turn; closing it forgets the progress.
"""

from rooms.families.sequence import build as build_sequence


def build(p, ids):
    controller, fields, keys, _ = build_sequence(p, ids)
    fields.update({"forgetOnClose": True, "playOnEveryOpen": True, "releaseReaction": "phoneRelease"})
    return controller, fields, keys, [4.2, 5.4]
