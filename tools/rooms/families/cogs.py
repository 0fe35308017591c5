"""The "cogs" puzzle family: a close-up of `CogsMinigame`.

The cogs: a tap turns a cog a quarter; each must stand on its solution quarter.
"""

import math

from rooms.objects import art, ref, sprite, tint


def build(p, ids):
    d = p["data"]
    cogs = []
    for k, (start, solution) in enumerate(zip(d["start"], d["solution"])):
        angle = 90 * start
        animals = [{"name": f"Animal{a}", "position": [round(0.32 * math.cos(math.radians(90 * a - angle)), 3),
                                                       round(0.32 * math.sin(math.radians(90 * a - angle)), 3), -0.01],
                    "rotation": [0, 0, -angle], "scale": [0.22, 0.3],
                    "components": [sprite(tint(a, 4, 0.6), order=2), {"type": "UprightAnimal"}]} for a in range(2)]
        # the notch shows the quarter the cog stands on
        notch = art("Notch", [0.1, 0.1, 0.1, 1], [0, 0.42, -0.01], [0.12, 0.16])
        cogs.append({"name": f"{p['name']}Cog{k}", "id": ids.take(), "position": [round((k - 1) * 2.2, 2), 0.2, -0.1],
                     "rotation": [0, 0, angle], "scale": [1.9, 1.9],
                     "components": [sprite(tint(k, len(d["start"]))), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                    {"type": "AnimalCog", "fields": {"currentIndex": start, "solutionIndex": solution}}],
                     "children": [notch] + animals})
    # under each cog a mark where its notch must point
    marks = [art(f"{p['name']}Goal{k}", [0.3, 0.9, 0.3, 1],
                 [round(c["position"][0] + 1.15 * math.cos(math.radians(90 + 90 * sol)), 2),
                  round(0.2 + 1.15 * math.sin(math.radians(90 + 90 * sol)), 2), -0.05], [0.18, 0.18])
             for k, (c, sol) in enumerate(zip(cogs, d["solution"]))]
    fields = {"allBlocks": [ref(c["id"], "AnimalCog") for c in cogs]}
    return "CogsMinigame", fields, cogs + marks, [len(cogs) * 2.2 + 0.6, 3.4]
