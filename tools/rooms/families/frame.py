"""A KeypadFrame round a slot keypad: setting the keypad's code completes a task
whose reaction calls the frame's Finish.

A frame round a slot keypad: the keypad's code tells the frame to finish.
"""

from rooms.objects import art, ref, spaced, tint
from rooms.parts import answer, call, collider


def build(p, ids):
    """A KeypadFrame round a slot keypad: setting the keypad's code completes
    a task whose reaction calls the frame's Finish."""
    d = p["data"]
    name, self_id = p["name"], ids.take()
    keypad = f"{name}Keypad"
    slots = []
    for k in range(len(d["code"])):
        start_id, end_id = ids.take(), ids.take()
        symbols = [art(f"{keypad}{k}Symbol{v}", tint(v, d["symbols"]), [0, 0, -0.01], [0.8, 0.8])
                   for v in range(d["symbols"])]
        slots.append({"name": f"{keypad}Slot{k}", "id": ids.take(),
                      "position": [round((k - (len(d["code"]) - 1) / 2) * 1.2, 2), -0.2, -0.1],
                      "components": [{"type": "InteractableCollection", "fields": {"interactableName": f"{keypad}Slot{k}"}},
                                     collider([1, 1]),
                                     {"type": "KeypadSlot", "fields": {"startPos": ref(start_id), "endPos": ref(end_id)}}],
                      "children": [{"name": "Strip", "children": symbols},
                                   {"name": "Start", "id": start_id, "position": [0, 1, 0]},
                                   {"name": "End", "id": end_id, "position": [0, 0, 0]}]})
    children = [{"name": keypad, "id": ids.take(), "position": [0, 0, 0],
                 "components": [{"type": "InteractableCollection", "fields": {"interactableName": keypad}},
                                {"type": "Keypad", "fields": {"code": d["code"]}}],
                 "children": slots},
                art("Glass", [0.7, 0.8, 0.9, 0.25], [0, 1.3, -0.15], [len(d["code"]) * 1.2, 1])]
    set_reaction = f"{keypad}Set"
    p["self_id"] = self_id
    p["extra_components"] = [{"type": "ReactionObject", "fields": {"reactionEvents": [
        answer(set_reaction, [call(self_id, "KeypadFrame", "Finish")])]}}]
    # the condition raises the reaction (a task's reaction that finishes the frame would be raised again
    # by the finish, before the task is marked done)
    p["tasks_before"] = [{"taskName": f"Set the {spaced(keypad)} code", "zoomZone": name, "reactionID": "",
                          "conditions": [{"conditionEvent": "CompleteKeypad", "interactableNames": [keypad],
                                          "reactionID": set_reaction}]}]
    p["reaction_ids"] = [set_reaction]
    p["names"] = [keypad] + [s["components"][0]["fields"]["interactableName"] for s in slots]
    return "KeypadFrame", {}, children, [len(d["code"]) * 1.2 + 0.8, 3.2]
