"""The "coin_rings" puzzle family: a close-up of `CoinRings`.

Six coins, shuffled from their places by turning these rings.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


# The places of each ring by slot (slot 0's coin goes to slot 1, 1 to 2, 2 to 0), as the puzzle has them.
RINGS = {"upLeft": [2, 4, 3], "upRight": [2, 5, 1], "downLeft": [2, 0, 3], "downRight": [2, 0, 1]}


COIN_PLACES = [[0, -1.3], [1.4, 0], [0, 0], [-1.4, 0], [-0.7, 1.2], [0.7, 1.2]]


RING_BUTTONS = {"upLeft": [-2.6, 1.6], "upRight": [2.6, 1.6], "downLeft": [-2.6, -1.6], "downRight": [2.6, -1.6]}


def build(p, ids):
    on = list(range(len(COIN_PLACES)))  # on[place]: the coin there
    for ring in p["data"]["turns"]:
        a, b, c = RINGS[ring]
        on[a], on[b], on[c] = on[c], on[a], on[b]
    coin_ids = [ids.take() for _ in COIN_PLACES]
    placed = [art(f"Coin{k}", tint(k, len(COIN_PLACES)), [*COIN_PLACES[place], -0.1], [0.9, 0.9],
                  object_id=coin_ids[k]) for place, k in enumerate(on)]
    buttons = [{"name": f"{p['name']}{ring[0].upper()}{ring[1:]}", "id": ids.take(), "position": [*at, -0.1],
                "scale": [1, 1], "components": [sprite([0.8, 0.75, 0.5, 1]), collider([0.9, 0.9]),
                                                {"type": "CoinRingButton", "fields": {ring: True}}]}
               for ring, at in RING_BUTTONS.items()]
    normal_id, skip_id = ids.take(), ids.take()
    solved = [art(f"Solved{k}", tint(k, len(COIN_PLACES)), [*at, -0.1], [0.9, 0.9]) for k, at in enumerate(COIN_PLACES)]
    children = [{"name": "Board", "id": normal_id, "children": placed + buttons},
                {"name": "Solved", "id": skip_id, "active": False, "children": solved}]
    fields = {"coins": [ref(coin_ids[k]) for k in on], "finalList": [ref(i) for i in coin_ids],
              "buttons": [ref(b["id"], "CoinRingButton") for b in buttons], "puzleObj": ref(normal_id),
              "finalObj": ref(skip_id)}
    return "CoinRings", fields, children, [6.4, 4.2]
