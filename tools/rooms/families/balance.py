"""The "balance" puzzle family: a close-up of `BalanceScale`.

The balance scale: two weights a pan, equal loads; the masses show as pips.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, row_xs


IGNORE_RAYCAST = 2  # the play area takes no presses


def build(p, ids):
    masses = p["data"]["masses"]
    beam_id, area_id = ids.take(), ids.take()
    pans, pan_ids = [], {}
    for side, x, kind in (("Left", -2.4, "Levi"), ("Right", 2.4, "Desni")):
        pan_id, left_id, right_id, centre_id = ids.take(), ids.take(), ids.take(), ids.take()
        pan_ids[side] = pan_id
        pans.append({"name": f"{p['name']}{side}Pan", "id": pan_id, "position": [x, -0.9, -0.05],
                     "components": [{"type": "ScalePan", "fields": {
                         "tasType": kind, "leftPos": ref(left_id), "rightPos": ref(right_id),
                         "tasCentar": ref(centre_id)}}],
                     "children": [art("Dish", [0.75, 0.65, 0.35, 1], [0, 0, 0], [2, 0.25]),
                                  art("Chain", [0.5, 0.5, 0.5, 1], [0, 0.5, 0.01], [0.06, 1]),
                                  {"name": "LeftPlace", "id": left_id, "position": [-0.5, 0.45, -0.2]},
                                  {"name": "RightPlace", "id": right_id, "position": [0.5, 0.45, -0.2]},
                                  {"name": "Centre", "id": centre_id, "position": [0, 0.4, 0]}]})
    beam = {"name": f"{p['name']}Beam", "id": beam_id, "position": [0, 1.4, -0.05],
            "children": [art("Bar", [0.6, 0.45, 0.25, 1], [0, 0, 0], [5.6, 0.2])] + pans}
    stand = art(f"{p['name']}Stand", [0.45, 0.35, 0.2, 1], [0, 0.2, 0], [0.25, 2.4])
    homes, weights = [], []
    for k, (mass, x) in enumerate(zip(masses, row_xs(len(masses), 1.3))):
        home_id = ids.take()
        homes.append({"name": f"{p['name']}Home{k}", "id": home_id, "position": [x, -2.4, -0.2]})
        pips = [art(f"Pip{i}", [0.1, 0.1, 0.1, 1], [round((i % 3 - 1) * 0.22, 2), round(0.15 - (i // 3) * 0.22, 2),
                                                      -0.01], [0.12, 0.12]) for i in range(mass)]
        placed = art("Placed", [1, 1, 1, 0.5], [0, 0, 0.01], [0.85, 0.85], active=False)
        for o in [placed] + pips:  # drawn over the weight's own sprite
            o["components"][0]["fields"]["order"] = 111
        weights.append({"name": f"{p['name']}Weight{k}", "id": ids.take(), "position": [x, -2.4, -0.2],
                        "scale": [1.3, 1.3, 1],
                        "components": [sprite(tint(k, len(masses)), order=110), collider([0.7, 0.7]),
                                       {"type": "ScaleWeight", "fields": {"weight": mass,
                                                                          "startPosition": ref(home_id)}}],
                        "children": [placed] + pips})
    area = {"name": f"{p['name']}PlayArea", "id": area_id, "layer": IGNORE_RAYCAST,
            "components": [collider([11, 6.6])]}
    fields = {"borderCol": ref(area_id, "BoxCollider2D"), "leviTas": ref(pan_ids["Left"], "ScalePan"),
              "desniTas": ref(pan_ids["Right"], "ScalePan"),
              "allBlocks": [ref(w["id"], "ScaleWeight") for w in weights], "vagaPoluga": ref(beam_id),
              "vagaSensitivity": 2}
    return "BalanceScale", fields, [area, stand, beam] + homes + weights, [11, 6.6]
