"""The "digital" puzzle family: a close-up of `DigitalClockMinigame`.
"""

from rooms.objects import art, ref, tint
from rooms.parts import collider


def build(p, ids):
    d = p["data"]
    digits = []
    for k, (start, finish) in enumerate(zip(d["start"], d["finish"])):
        digit_id = ids.take()
        faces = [art(f"Face{v}", tint(v, d["faces"]), [0, 0, -0.01], [0.8, 0.8], object_id=ids.take(),
                     active=v == start) for v in range(d["faces"])]
        arrows = {colour: ids.take() for colour in ("Green", "Orange", "Red")}
        arrow_art = [art(f"Arrow{c}", rgb, [0, 0.75, -0.01], [0.4, 0.2], object_id=arrows[c], active=c == "Red")
                     for c, rgb in (("Green", [0.2, 0.9, 0.3, 1]), ("Orange", [1, 0.6, 0.1, 1]),
                                    ("Red", [0.9, 0.2, 0.2, 1]))]
        digits.append({"name": f"{p['name']}Digit{k}", "id": digit_id,
                       "position": [round((k - (len(d["start"]) - 1) / 2) * 1.1 + (0.3 if k >= 2 else -0.3), 2), 0,
                                    -0.1],
                       "components": [collider([1, 1.2]), {"type": "ClockDigit", "fields": {
                           "ID": k, "currentIndex": start, "finishIndex": finish,
                           "numbers": [ref(f["id"]) for f in faces], "zelenaStrelica": ref(arrows["Green"]),
                           "narandzastaStrelica": ref(arrows["Orange"]), "crvenaStrelica": ref(arrows["Red"])}}],
                       "children": faces + arrow_art})
    colon = [art(f"Colon{k}", [0.9, 0.9, 0.9, 1], [0, y, -0.1], [0.12, 0.12]) for k, y in enumerate((0.2, -0.2))]
    fields = {"numbers": [ref(o["id"], "ClockDigit") for o in digits]}
    slots = [{"position": ref(o["id"])} for o in digits]
    return "DigitalClockMinigame", fields, digits + colon, [len(digits) * 1.1 + 1.6, 2.4], slots
