"""The "arrows" puzzle family: a close-up of `ArrowBoxMinigame`.

Nine arrows start on "x" (which counts nowhere); wanted: a 2, z 3, x 0, l 4.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, grid


def build(p, ids):
    d = p["data"]
    arrows = []
    for k, at in enumerate(grid(d["arrows"], 3, 1.2, top=-0.5)):
        arrow_id = ids.take()
        positions = []
        for pos, letter in enumerate(d["letters"]):
            positions.append({"name": f"Points{letter.upper()}", "id": ids.take(), "active": pos == d["start"],
                              "rotation": [0, 0, 90 * pos], "position": [0, 0, -0.01],
                              "components": [{"type": "ArrowLetter", "fields": {"currentLetter": letter}}],
                              "children": [art("Arrow", [0.95, 0.9, 0.8, 1], [0.2, 0, 0], [0.6, 0.15])]})
        arrows.append({"name": f"{p['name']}Arrow{k}", "id": arrow_id, "position": [at[0], at[1], -0.1],
                       "components": [sprite([0.3, 0.3, 0.35, 1]), collider([1, 1]),
                                      {"type": "LetterArrow", "fields": {
                                          "currentID": d["start"], "finalIDs": d["counting"],
                                          "piecesSprites": [ref(o["id"]) for o in positions]}}],
                       "children": positions})
    counters = []
    for k, letter in enumerate(("A", "Z", "X", "L")):
        counter_id = ids.take()
        digits = [art(f"Digit{v}", tint(v, 10), [0, 0, -0.01], [0.5, 0.5], object_id=ids.take(), active=v == 0)
                  for v in range(10)]
        counters.append({"name": f"{p['name']}Counter{letter}", "id": counter_id,
                         "position": [round((k - 1.5) * 1.2, 2), 2.0, -0.1],
                         "components": [{"type": "LetterCounter", "fields": {
                             "brojeviSprites": [ref(o["id"]) for o in digits]}}],
                         "children": digits})
    fields = {"allPieces": [ref(a["id"], "LetterArrow") for a in arrows],
              **{f"Brojac{letter}": ref(c["id"], "LetterCounter") for letter, c in zip("AZXL", counters)}}
    return "ArrowBoxMinigame", fields, arrows + counters, [5, 6]
