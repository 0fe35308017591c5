"""The matches and the slots share one parent (the puzzle), so the slots' local
place and angle are the matches'. The first solution's slots carry a hidden
match that a skip shows.

Slots (local x, y, angle) on the board; the matches lie beside it until the box
is tapped.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, collider, sound_reactions


MATCH_SOUNDS = {"piecePress": "Wooden_Click_1", "pieceRelease": "Wooden_Click_2", "MatchesPutIn": "Pickup_Gameplay_1"}


def build(p, ids):
    """The matches and the slots share one parent (the puzzle), so the slots' local place and angle are
    the matches'. The first solution's slots carry a hidden match that a skip shows."""
    d = p["data"]
    match_look = [0.95, 0.8, 0.45, 1]
    slots = []
    for k, (x, y, angle) in enumerate(d["slots"]):
        slot = {"name": f"{p['name']}Slot{k}", "id": ids.take(), "position": [x, y, -0.1], "rotation": [0, 0, angle],
                "children": [art(f"{p['name']}Slot{k}Mark", [0.35, 0.3, 0.25, 1], [0, 0, 0.05], [1.6, 0.06])]}
        if k in d["first"]:
            slot["scale"] = [1, 1]
            slot["components"] = [dict(sprite(match_look), enabled=False)]
        slots.append(slot)
    matches = []
    for k, (x, y, angle) in enumerate(d["matches"]):
        matches.append({"name": f"{p['name']}Match{k}", "id": ids.take(), "layer": PUZZLE_LAYER,
                        "position": [x, y, -0.15], "rotation": [0, 0, angle],
                        "components": [{"type": "Room_G4_Match"}, collider([1.6, 0.18])],
                        "children": [art("Stick", match_look, [0, 0, 0], [1.6, 0.18]),
                                     art("Head", [0.8, 0.15, 0.1, 1], [0.75, 0, -0.01], [0.22, 0.24])]})
    box = {"name": "Matchbox", "position": [2.4, -2.3, -0.1], "scale": [1.4, 0.7],
           "components": [{"type": "InteractableCollection", "fields": {"interactableName": "Matchbox"}},
                          {"type": "ClickEventObject"}, sprite([0.7, 0.25, 0.2, 1]), collider([1, 1]),
                          {"type": "ReactionObject", "fields": {"reactionEvents": [
                              {"reactionId": "MatchesPutIn", "reactionType": "SendMessage",
                               "scriptName": p["name"], "functionName": "UbacioSibice"},
                              {"reactionId": "MatchesPutIn", "reactionType": "Toggle"}]}}]}
    board = art(f"{p['name']}Board", [0.25, 0.2, 0.18, 1], [-1.0, 0, 0.02], [3.6, 3.0])
    fields = {"allSibice": [ref(m["id"], "Room_G4_Match") for m in matches],
              "allSibicePositions": [ref(o["id"]) for o in slots], "puzzleLayerMask": PUZZLE_MASK,
              "firstSolution": [ref(slots[k]["id"]) for k in d["first"]],
              "secondSolution": [ref(slots[k]["id"]) for k in d["second"]], "easeType": 3}
    return ("Room_G4_MatchesMinigame", fields, [board] + slots + matches + [box], [8, 5.6], [],
            [sound_reactions(MATCH_SOUNDS)])
