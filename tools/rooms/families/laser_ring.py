"""The "laser_ring" puzzle family: a close-up of `LaserBallsMinigame`.

Four balls in a ring on six places; the beams must join the places of `ring` in
turn.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, on_circle, point


def build(p, ids):
    d = p["data"]
    angles = [90 - 60 * k for k in range(d["places"])]
    places = [point(f"Place{k}", ids.take(), on_circle(d["radius"], a, -0.15)) for k, a in enumerate(angles)]
    marks = [art(f"PlaceMark{k}", [0.3, 0.3, 0.35, 1], on_circle(d["radius"], a, -0.08), [0.8, 0.8])
             for k, a in enumerate(angles)]
    # the ring to make, drawn faintly between the places it joins
    ring = d["ring"]
    hints = []
    for k, a in enumerate(ring):
        b = ring[(k + 1) % len(ring)]
        pa, pb = places[a]["position"], places[b]["position"]
        hints.append({"name": f"Hint{k}", "position": [0, 0, -0.09], "components": [{"type": "LineRenderer", "fields": {
            "width": 0.05, "color": [1, 0.4, 0.4, 0.35], "useWorldSpace": False, "order": 1,
            "points": [[pa[0], pa[1], 0], [pb[0], pb[1], 0]]}}]})
    balls, beams = [], []
    for k, at in enumerate(d["start"]):
        balls.append({"name": f"{p['name']}Ball{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                      "position": places[at]["position"], "scale": [0.6, 0.6],
                      "components": [sprite(tint(k, len(d["start"])), order=244), collider([1, 1]), {"type": "LaserBall"}]})
        beams.append({"name": f"Beam{k}", "id": ids.take(), "position": [0, 0, -0.12], "components": [
            {"type": "LineRenderer", "fields": {"width": 0.08, "color": [1, 0.15, 0.15, 1], "order": 243}}]})
    fields = {"mask": PUZZLE_MASK, "allKuglice": [ref(b["id"], "LaserBall") for b in balls],
              "allLineRenderers": [ref(b["id"], "LineRenderer") for b in beams],
              "allPlaces": [ref(o["id"]) for o in places], "solutionPlaces": [ref(places[k]["id"]) for k in ring],
              "solutionConnections": [{"placeA": ref(places[a]["id"]), "placeB": ref(places[ring[(k + 1) % len(ring)]]["id"])}
                                      for k, a in enumerate(ring)]}
    size = d["radius"] * 2 + 1.6
    return "LaserBallsMinigame", fields, places + marks + hints + beams + balls, [size, size]
