"""The "typewriter" puzzle family: a close-up of `TypewriterMinigame`.
"""

from rooms.families.sequence import CLEAR
from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


CLEAR = CLEAR


LETTERS = "ABCDEFGHIJKLMNOPQRST"  # letter n of the typewriter is LETTERS[n]


SOUNDS = {"pieceRelease": "Typewriter_Click_1", "KazaljkaRelease": "Typewriter_Click_2",
          "KazaljkaPress": "Typewriter_Enter"}


def sound_reactions(sounds):
    return {"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": rid, "reactionType": "PlaySound", "soundItem": item} for rid, item in sounds.items()]}}


POINTS = [-4.02, -2.884, -1.75, -0.653, 0.5]


def build(p, ids):
    word = [LETTERS.index(c) for c in p["data"]["word"]]
    carriage_id = ids.take()
    carriage = {"name": "Carriage", "id": carriage_id, "position": [POINTS[0], 2.3, -0.2], "scale": [0.5, 0.7],
                "components": [sprite([0.85, 0.2, 0.2, 1]), collider([1, 1]), {"type": "TypewriterCarriage"}]}
    slots = []
    for s, x in enumerate(POINTS):
        letters = [art(c, CLEAR, [0, 0, -0.01], [1, 1]) for c in LETTERS]
        slots.append({"name": f"Slot{s}", "id": ids.take(), "position": [x, 1.4, -0.1], "scale": [0.8, 0.8],
                      "components": [sprite([0.95, 0.93, 0.85, 1])], "children": letters})
    lights = []
    for n, c in enumerate(LETTERS):
        light_id = ids.take()
        lights.append({"name": f"Light{c}", "position": [round(-4.3 + (n % 10) * 0.6, 2), 0.5 - (n // 10) * 0.55, -0.1],
                       "scale": [0.5, 0.45], "children": [
                           art(c, [0.3, 0.3, 0.3, 1], [0, 0, 0], [1, 1]),
                           {"name": f"Lit{c}", "id": light_id, "position": [0, 0, -0.01], "scale": [1, 1],
                            "components": [sprite(CLEAR)]}]})
    needles = []
    for k in range(5):
        needles.append({"name": f"Needle{k}", "id": ids.take(), "position": [round(-3.6 + k * 0.9, 2), -1.3, -0.1],
                        "children": [art(f"Arm{k}", [0.75, 0.7, 0.6, 1], [0, 0.35, -0.01], [0.08, 0.7])]})
    keys = []
    for k in range(10):
        right, needle = k >= 5, k % 5
        x = round((-4.4 if not right else -0.2) + needle * 0.8, 2)
        keys.append({"name": f"{'Right' if right else 'Left'}Key{needle}", "id": ids.take(), "position": [x, -2.2, -0.1],
                     "scale": [0.7, 0.7],
                     "components": [sprite(tint(needle, 5, 0.7)), collider([1, 1]),
                                    {"type": "TypewriterButton", "fields": {"ID": needle, "right": right}}],
                     "children": [art("Down", [1, 1, 0.6, 1], [0, 0, -0.01], [0.8, 0.8], active=False)]})
    fields = {"mainKazaljka": ref(carriage_id, "TypewriterCarriage"),
              "buttons": [ref(k["id"], "TypewriterButton") for k in keys],
              "kazaljke": [ref(n["id"]) for n in needles],
              "lettersLight": [ref(lt["children"][1]["id"], "SpriteRenderer") for lt in lights],
              "lettersGroup": [ref(s["id"]) for s in slots], "finalLettersList": word}
    return ("TypewriterMinigame", fields, [carriage] + slots + lights + needles + keys, [10.6, 6.4],
            [sound_reactions(SOUNDS)])
