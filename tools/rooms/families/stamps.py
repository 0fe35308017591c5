"""The "stamps" puzzle family: a close-up of `StampSheet`.

The stamps: each set is printed by its own stamps in any order; the red stamp
spoils a sheet.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import DARK, collider


PAPER = [0.95, 0.93, 0.85, 1]


RED = [0.9, 0.15, 0.15, 1]


PRINT_SPOTS = [(-0.25, 0.2), (0.25, 0.2), (-0.25, -0.2), (0.25, -0.2)]


def build(p, ids):
    d = p["data"]
    count = d["stamps"]
    spot_id = ids.take()
    prints = [{"name": "StampingSpot", "id": spot_id, "position": [0, 0, -0.01]}]
    for k in range(1, count + 1):
        x, y = PRINT_SPOTS[k - 1]
        prints.append(art(f"Print{k}", tint(k - 1, count), [x, y, -0.02], [0.3, 0.3], object_id=ids.take(),
                          active=False))
    red_id, curled_id, sheet_id = ids.take(), ids.take(), ids.take()
    sheet = {"name": f"{p['name']}Sheet", "id": sheet_id, "position": [0, 0.2, -0.1], "scale": [1.6, 1.6],
             "components": [sprite(PAPER)], "children": prints}
    rejected = [art("RedPrint", [0.9, 0.15, 0.15, 0.8], [0, 0.2, -0.2], [1.2, 1.2], object_id=red_id, active=False),
                art("CurledPaper", [0.8, 0.78, 0.7, 1], [0.2, 0.1, -0.2], [1.4, 0.6], object_id=curled_id,
                    active=False)]
    # the places the finished sheets fly to, each showing the set wanted there
    sets, places = [], []
    for s, wanted in enumerate(d["sets"]):
        x = round((s - (len(d["sets"]) - 1) / 2) * 2.2, 2)
        place_id = ids.take()
        marks = [art(f"Wants{k}", tint(k - 1, count), [PRINT_SPOTS[k - 1][0], PRINT_SPOTS[k - 1][1], -0.01],
                     [0.25, 0.25]) for k in wanted]
        places.append({"name": f"SetPlace{s}", "id": place_id, "position": [x, 2.5, -0.05], "scale": [1.6, 1.6],
                       "children": [art("Outline", [0.3, 0.3, 0.35, 1], [0, 0, 0.01], [1.05, 1.05])] + marks})
        sets.append({"finalPatternList": wanted, "finalPos": ref(place_id)})
    stamps = []
    for k in range(1, count + 2):
        red = k == count + 1
        x = round((k - 1 - count / 2) * 1.5, 2)
        stamps.append({"name": f"{p['name']}{'Red' if red else k}", "id": ids.take(), "position": [x, -2.3, -0.3],
                       "scale": [0.9, 0.9],
                       "components": [sprite(RED if red else tint(k - 1, count)), collider([1, 1]),
                                      {"type": "StampPiece", "fields": {"isRedStamp": red, "ID": 0 if red else k}}],
                       "children": [art("Handle", DARK, [0, 0.35, -0.01], [0.3, 0.3])]})
    fields = {"allFinalPatterns": sets, "stampGraphics": [ref(o["id"]) for o in prints], "redStampOjb": ref(red_id),
              "curledPaper": ref(curled_id)}
    return "StampSheet", fields, places + [sheet] + rejected + stamps, [8, 7]
