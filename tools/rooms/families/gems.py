"""The "gems" puzzle family: builds the close-up of another family with its own data.
"""

from rooms.families.swap import build as build_swap


def build(p, ids):
    controller, fields, children, body = build_swap(p, ids)
    for gem in children:
        gem["components"] = [{"type": "CircleCollider2D", "fields": {"radius": 0.5}}
                             if c["type"] == "BoxCollider2D" else c for c in gem["components"]]
    fields["holdBlock"] = "press"
    return controller, fields, children, body
