"""Room A1's step that teaches the hint:

    {"layout": "hint_tutorial", "startsOn": "KeyTaken", "delay": 1.5}

The step's object ("HintTutorial" in ActionListeners, inactive until the
step starts) carries CustomA1TutorialHintHandScript and a ClickEventObject:
the step points a hand at the HUD's help button, then at the help dialog's
hint button, and clicks its object once the hint is pressed. A reaction
object starts it `delay` seconds after the reaction `startsOn` (by default
once the drawer's key is taken, when the room's next hint group would cost a
hint). The click completes the level's condition "HintTutorialDone", which
the room does not wait for (a non-flow condition of the collection the step
starts in)."""

import json
import pathlib

from rooms.objects import ref
from rooms.placement import add_names, load, put, write

STEP_ID = 61000
STEP = "HintTutorial"
DONE = {"conditionEvent": "Clicked", "interactableNames": [STEP], "reactionID": "HintTutorialDone",
        "canBeUnfinished": True}


def step():
    return {
        "name": STEP, "id": STEP_ID, "active": False,
        "components": [
            {"type": "InteractableCollection", "fields": {"interactableName": STEP}},
            {"type": "ClickEventObject"},
            {"type": "CustomA1TutorialHintHandScript"},
        ],
    }


def starter(reaction, delay):
    return {
        "name": f"{STEP}Start",
        "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
            {"reactionId": reaction, "reactionType": "Event", "delay": delay,
             "multiEvent": {"calls": [{"target": ref(STEP_ID), "component": "CustomA1TutorialHintHandScript",
                                       "method": "StartTutorialHandHint"}]}}]}}],
    }


def place(room, placement, source):
    content = pathlib.Path("content")
    reaction = placement.get("startsOn", "KeyTaken")
    listeners_path = content / "rooms" / room.lower() / "ActionListeners.json"
    listeners = load(listeners_path, f"Room {room} ActionListeners")
    put(listeners.setdefault("children", []), [step(), starter(reaction, placement.get("delay", 1.5))])
    listeners_path.write_text(json.dumps(listeners, indent=2) + "\n")

    level_path = content / "levels" / f"Room{room}.json"
    level = json.loads(level_path.read_text())
    add_names(level, "interactablesNames", [STEP])
    add_names(level, "reactionIds", [DONE["reactionID"]])
    # the collection that follows the one the starting reaction ends
    collections = level["taskCollection"]
    ended = next(k for k, c in enumerate(collections)
                 if c.get("reactionID") == reaction or any(t.get("reactionID") == reaction for t in c["tasks"]))
    target = collections[min(ended + 1, len(collections) - 1)]
    kept = [c for c in target.get("nonFlowConditions", []) if c.get("reactionID") != DONE["reactionID"]]
    target["nonFlowConditions"] = kept + [DONE]
    write(level_path, level)
