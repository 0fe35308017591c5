"""The tubes' colliders start off: the stopper's click frees them
(ActivateColliders). Each place has a drain whose clicks empty it (Clear).

Tubes of colours 0 to 2 in the rack; places 0, 1, 2 want colours 1, 0, 2; a
drain under each place.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, sound_reactions


TUBE_SOUNDS = {"piecePress": "Test_Tubes_Click_1", "epruvetaPour": "G5_Erlenmeyer1_Water",
               "epruvetaClear": "Test_Tubes_Exit", "TubesFreed": "Test_Tubes_Enter"}


def clicker(name, position, scale, colour, events):
    """A room object in the close-up whose click the level's tasks take; `events` answer its reactions."""
    return {"name": name, "position": position, "scale": scale,
            "components": [{"type": "InteractableCollection", "fields": {"interactableName": name}},
                           {"type": "ClickEventObject"}, sprite(colour), collider([1, 1]),
                           {"type": "ReactionObject", "fields": {"reactionEvents": events}}]}


def build(p, ids):
    """The tubes' colliders start off: the stopper's click frees them (ActivateColliders). Each place has a
    drain whose clicks empty it (Clear)."""
    d = p["data"]
    puzzle_id, normal_id, skip_id = ids.take(), ids.take(), ids.take()
    p["object_id"] = puzzle_id
    places, drains, marks = [], [], []
    for k, _ in enumerate(d["wanted"]):
        x = round((k - (len(d["wanted"]) - 1) / 2) * 2.0, 2)
        place_id = ids.take()
        places.append({"name": f"{p['name']}Place{k}", "id": place_id, "position": [x, 1.4, -0.1],
                       "children": [art(f"{p['name']}Place{k}Mark", [0.55, 0.55, 0.6, 1], [0, 0, 0.05], [1.0, 1.0])]})
        calls = {"calls": [{"target": ref(puzzle_id), "component": "Room_G5_TestTubesMinigame", "method": "Clear",
                            "argument": k}]}
        drains.append(clicker(f"Drain{k}", [x, 2.4, -0.1], [0.6, 0.3], [0.3, 0.3, 0.35, 1],
                              [{"reactionId": f"Drain{k}Click", "completionType": kind, "reactionType": "Event",
                                "multiEvent": calls} for kind in ("Normal", "Undone")]))
    tubes = []
    for k, colour in enumerate(d["tubes"]):
        tubes.append({"name": f"{p['name']}Tube{k}", "id": ids.take(), "position": [round((k - 1) * 1.3, 2), -1.4, 0],
                      "components": [{"type": "Room_G5_TestTube", "fields": {"ID": colour}},
                                     dict(collider([0.5, 1.6]), enabled=False)],
                      "children": [art("Glass", tint(colour, len(d["tubes"])), [0, 0, 0], [0.5, 1.6])]})
    solved = [art(f"Poured{k}", tint(colour, len(d["tubes"])), [places[k]["position"][0], 1.4, -0.1], [0.9, 0.9])
              for k, colour in enumerate(d["wanted"])]
    stopper = clicker("TubeStopper", [0, -0.4, -0.2], [4.2, 0.25], [0.6, 0.35, 0.2, 1],
                      [{"reactionId": "TubesFreed", "reactionType": "SendMessage", "scriptName": p["name"],
                        "functionName": "ActivateColliders"}, {"reactionId": "TubesFreed", "reactionType": "Toggle"}])
    fields = {"sveEpruvete": [ref(t["id"], "Room_G5_TestTube") for t in tubes],
              "dropPlaces": [ref(o["id"]) for o in places], "finalIDs": [-1] * len(places), "wantedIDs": d["wanted"],
              "easeType": 3, "normalObj": ref(normal_id), "skipObj": ref(skip_id)}
    children = [{"name": "Normal", "id": normal_id, "children": places + drains + tubes + [stopper]},
                {"name": "Skip", "id": skip_id, "active": False, "children": solved}]
    return "Room_G5_TestTubesMinigame", fields, children, [7, 6], [], [sound_reactions(TUBE_SOUNDS)]
