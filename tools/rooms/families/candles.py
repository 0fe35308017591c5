"""The "candles" puzzle family: a close-up of `Room_G5_CandlesMinigame`.

Candle k belongs on slot k; they start on these slots.
"""

from rooms.objects import art, ref, tint
from rooms.parts import collider, sound_reactions


CANDLE_SOUNDS = {"piecePress": "Wooden_Click_1", "pieceRelease": "G5_Candle_Idle"}


def build(p, ids):
    d = p["data"]
    normal_id, skip_id = ids.take(), ids.take()
    slots = [{"name": f"{p['name']}Slot{k}", "id": ids.take(), "position": [round((k - 1.5) * 1.4, 2), -0.2, 0],
              "children": [art(f"{p['name']}Slot{k}Mark", [0.7, 0.6, 0.3, 1], [0, 0, 0.05], [0.9, 0.15])]}
             for k in range(len(d["start"]))]
    candles = []
    for k, at in enumerate(d["start"]):
        candles.append({"name": f"{p['name']}Candle{k}", "id": ids.take(), "position": list(slots[at]["position"]),
                        "components": [{"type": "Room_G5_Candle", "fields": {"currentPos": at, "finalPos": k}},
                                       collider([0.5, 1.6])],
                        "children": [art("Wax", tint(k, len(d["start"])), [0, 0, 0], [0.5, 1.6]),
                                     art("Flame", [1, 0.75, 0.2, 1], [0, 0.95, -0.01], [0.2, 0.3])]})
    stand = art(f"{p['name']}Stand", [0.45, 0.35, 0.2, 1], [0, -1.15, 0.02], [6.2, 0.3])
    solved = [dict(art(f"Solved{k}", tint(k, len(d["start"])), list(slots[k]["position"]), [0.5, 1.6]))
              for k in range(len(d["start"]))]
    fields = {"sveSvece": [ref(c["id"], "Room_G5_Candle") for c in candles], "allPos": [ref(o["id"]) for o in slots],
              "easeType": 3, "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": [stand] + slots + candles},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "Room_G5_CandlesMinigame", fields, children, [7, 4.4], [], [sound_reactions(CANDLE_SOUNDS)]
