"""The "display" puzzle family: a close-up of `DisplayMinigame`.

The display: a tap toggles a field; the pattern must equal the solution.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider, grid


def build(p, ids):
    d = p["data"]
    fields_ = []
    for k, (on, at) in enumerate(zip(d["start"], grid(len(d["start"]), d["columns"], 1.0))):
        # the lit square shows while the field is not selected; the dark one stays behind it
        fields_ += [art(f"Back{k}", [0.15, 0.15, 0.2, 1], [at[0], at[1], -0.05], [0.85, 0.85]),
                    {"name": f"{p['name']}Field{k}", "id": ids.take(), "position": [at[0], at[1], -0.1],
                     "scale": [0.85, 0.85],
                     "components": [dict(sprite([0.4, 0.9, 0.9, 1], order=2), enabled=not on), collider([1, 1]),
                                    {"type": "DisplayField", "fields": {"fieldSeleceted": bool(on),
                                                                        "solutionState": bool(d["solution"][k])}}]}]
    # the solution beside the screen, small
    hint = [art(f"Wanted{k}", [0.4, 0.9, 0.9, 1] if not want else [0.15, 0.15, 0.2, 1],
                [round(2.3 + at[0] * 0.3, 2), round(at[1] * 0.3, 2), -0.1], [0.25, 0.25])
            for k, (want, at) in enumerate(zip(d["solution"], grid(len(d["start"]), d["columns"], 1.0)))]
    fields = {"allBlocks": [ref(f["id"], "DisplayField") for f in fields_ if "id" in f]}
    return "DisplayMinigame", fields, fields_ + hint, [4.4, 3.4]
