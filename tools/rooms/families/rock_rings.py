"""The "rock_rings" puzzle family: builds the close-up of another family with its own data.

The rock rings: upright within 6.5 degrees, all judged at each release.
"""

import math

from rooms.families.rings import build as build_rings
from rooms.objects import art


def build(p, ids):
    controller, fields, rings, body = build_rings(p, ids)
    for ring in rings:
        ring["components"][2]["fields"]["window"] = 6.5
    fields["uprightTolerance"] = 6.5
    # graduations every 15 degrees on each ring, for the fingers of the test driver
    ticks = [art(f"{ring['name']}Tick{a}", [0.8, 0.8, 0.8, 1],
                 [round(ring["position"][0] + 0.6 * math.cos(math.radians(a)), 3),
                  round(ring["position"][1] + 0.6 * math.sin(math.radians(a)), 3), -0.3], [0.06, 0.06])
             for ring in rings for a in range(0, 360, 15)]
    return controller, fields, rings + ticks, body
