"""The "counter" puzzle family: a close-up of `CounterController`.

A row of press targets ("targets", how many) and the presses wanted
("steps": [target, times] pairs, first first). "followOrder" (true by
default) asks the steps in their order; "resetOnMistake" (true by default)
starts the count over at a press that does not count. A target shows as many
dots as it is pressed in all.
"""

from rooms.objects import art, ref, tint
from rooms.parts import DARK, collider


def build(p, ids):
    d = p["data"]
    count = d["targets"]
    times = [sum(n for t, n in d["steps"] if t == k) for k in range(count)]
    targets = []
    for k in range(count):
        x = round((k - (count - 1) / 2) * 1.8, 2)
        dots = [art(f"Dot{n}", DARK, [round((n - (times[k] - 1) / 2) * 0.3, 2), -1.1, -0.01], [0.2, 0.2])
                for n in range(times[k])]
        targets.append({"name": f"{p['name']}Target{k}", "id": ids.take(), "position": [x, 0.2, -0.1],
                        "components": [collider([1.4, 1.4]), {"type": "CounterClickObject"}],
                        "children": [art(f"{p['name']}Target{k}Art", tint(k, count), [0, 0, 0], [1.4, 1.4]), *dots]})
    steps = [{"target": ref(targets[t]["id"]), "repeat": n} for t, n in d["steps"]]
    fields = {"allSteps": steps, "followOrder": d.get("followOrder", True),
              "resetCounterOnMistake": d.get("resetOnMistake", True), "enableInteraction": True}
    return "CounterController", fields, targets, [count * 1.8 + 1, 3.4]
