"""Pieces every room object is made of: object ids, references, placeholder
sprites and tints, and the JSON layout of the written packages."""

import colorsys
import json

PLACEHOLDER = "Sprites/Placeholder"


class Ids:
    """Object ids of one close-up, from its base on."""

    def __init__(self, base):
        self.next = base

    def take(self):
        self.next += 1
        return self.next


def ref(object_id, component=None):
    return {"ref": object_id, **({"component": component} if component else {})}


def sprite(colour, **extra):
    return {"type": "SpriteRenderer", "fields": {"sprite": PLACEHOLDER, "color": colour, **extra}}


def tint(k, count, value=0.9):
    r, g, b = colorsys.hsv_to_rgb(k / max(count, 1), 0.55, value)
    return [round(r, 2), round(g, 2), round(b, 2), 1]


def art(name, colour, position, scale, object_id=None, active=None):
    o = {"name": name}
    if object_id is not None:
        o["id"] = object_id
    if active is not None:
        o["active"] = active
    o.update({"position": position, "scale": scale, "components": [sprite(colour)]})
    return o


def spaced(name):
    return "".join(" " + c.lower() if c.isupper() and i else c.lower() for i, c in enumerate(name))


def dumps(value, indent=0, width=110):
    """JSON with small arrays and objects on one line, the rest one entry a line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2, width).lstrip() for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
