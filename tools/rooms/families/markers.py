"""The "markers" puzzle family: a close-up of `MarkerPairsMemory`.

The markers: marker k's partner is pairs[k]; a wrong pair loses every pair
found.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    pairs = p["data"]["pairs"]
    markers, points = [], []
    n = len(pairs)
    for k, partner in enumerate(pairs):
        x = round((k - (n - 1) / 2) * 1.1, 2)
        home_id, shown_id, image_id = ids.take(), ids.take(), ids.take()
        kind = min(k, partner)
        points += [{"name": f"Home{k}", "id": home_id, "position": [x, -1.2, -0.1]},
                   {"name": f"Shown{k}", "id": shown_id, "position": [x, 0.6, -0.1]}]
        markers.append({"name": f"{p['name']}Marker{k}", "id": ids.take(), "position": [x, -1.2, -0.1],
                        "components": [sprite([0.7, 0.7, 0.75, 1]), collider([0.9, 0.9]),
                                       {"type": "PairMarker", "fields": {
                                           "Id": k, "pairId": partner, "pos1": ref(home_id), "pos2": ref(shown_id),
                                           "duration": 0.5, "cardImage": ref(image_id)}}],
                        "children": [art("Card", tint(kind, n // 2), [0, 0, -0.01], [0.7, 0.7], object_id=image_id,
                                         active=False)]})
    fields = {"allPieces": [ref(m["id"], "PairMarker") for m in markers]}
    return "MarkerPairsMemory", fields, points + markers, [n * 1.1 + 0.6, 3.4]
