"""The goal line of each puzzle close-up: one short localised sentence that
says what the puzzle wants ("Slide the blocks so the red one reaches the
exit"), shown while the close-up is open.

The texts are in content/rooms/puzzle_goals.json:

    {"goals": [{"key": "PuzzleGoal/blocks", "id": 31000, "families": ["blocks"],
                "texts": {"English": "...", "German": "...", ...}}]}

Each entry names the puzzle families (tools/rooms/families/<family>.py, and
the code locks' "wheels" and "keypad") that share its line; every family a
room places needs exactly one entry, every language of hints.LANGUAGES a
text, and each id lies in NUMBERS. build.py writes the lines of those
numbers into content/localization/<Language>.xml in one block where they
stood (the first time: before </root>), the other lines byte for byte as
they were.

The label (goal_line) is an overlay canvas inside the close-up, so it shows
exactly while the close-up is open; its text follows the language through
LocalizeMe. It stands in the close-up's bottom band, between the puzzle and
the HUD's progress bar, or in the top band under the HUD's counters when the
puzzle's pieces reach down into the bottom one. When the puzzle's task
raises a reaction at its finish, the label answers it by hiding, so a
solved close-up no longer asks for anything.
"""

import json
import pathlib
import sys
from xml.sax.saxutils import escape

from rooms import hints

SOURCE = "rooms/puzzle_goals.json"
NUMBERS = range(31000, 32000)
# A close-up's pieces lie within these heights (world units from its centre)
# when a band is free: the view is 10.8 high, the HUD takes about 2 units at
# the top and 1 at the bottom, and the line needs about 0.7.
BOTTOM_FREE_ABOVE = -3.45
TOP_FREE_BELOW = 2.45
# The label in canvas units (a 1920 x 1080 reference): its width leaves the
# HUD's corner buttons and the helper beside the bar free, its height fits
# two lines of a long text at a smaller size.
WIDTH, HEIGHT = 1000, 72
BOTTOM_OFFSET, TOP_OFFSET = 116, 215


def load(content=pathlib.Path("content")):
    """The goal entries, checked: every language, ids in NUMBERS, no family or id twice."""
    path = content / SOURCE
    goals = json.loads(path.read_text())["goals"]
    problems, families, ids = [], {}, set()
    for goal in goals:
        key = goal.get("key", "")
        if not key.startswith("PuzzleGoal/"):
            problems.append(f"{key!r}: a key starts with PuzzleGoal/")
        if goal.get("id") not in NUMBERS or goal["id"] in ids:
            problems.append(f"{key}: id {goal.get('id')} is outside {NUMBERS.start}..{NUMBERS.stop - 1} or taken")
        ids.add(goal.get("id"))
        texts = goal.get("texts", {})
        problems += [f"{key} has no {language} text" for language in hints.LANGUAGES
                     if not isinstance(texts.get(language), str) or not texts[language].strip()]
        problems += [f"{key}: unknown language {language}" for language in texts if language not in hints.LANGUAGES]
        for family in goal.get("families", []):
            if family in families:
                problems.append(f"{family} has two goals, {families[family]} and {key}")
            families[family] = key
    if problems:
        sys.exit("\n".join(f"content/{SOURCE}: {p}" for p in problems))
    return goals


def goal_of(family, goals):
    goal = next((g for g in goals if family in g["families"]), None)
    if goal is None:
        sys.exit(f"content/{SOURCE}: the puzzle family {family!r} has no goal line")
    return goal


def piece_heights(value, y=0.0, scale=1.0):
    """(lowest, highest) edge of the drawn pieces under `value`, the body behind them left out."""
    if value.get("name") in ("Dim", "Body") or value.get("active") is False:
        return None
    position, size = value.get("position", [0, 0]), value.get("scale", [1, 1])
    y, scale_y = y + position[1] * scale, scale * size[1]
    edges = [(y - scale_y / 2, y + scale_y / 2)] if any(
        c.get("type") == "SpriteRenderer" for c in value.get("components", [])) else []
    edges += [e for child in value.get("children", []) if (e := piece_heights(child, y, scale_y))]
    return (min(e[0] for e in edges), max(e[1] for e in edges)) if edges else None


def band_of(close_up):
    """"bottom", or "top" when the pieces reach into the bottom band but leave the top one free."""
    heights = [h for child in close_up["children"] if (h := piece_heights(child))]
    if not heights:
        return "bottom"
    low, high = min(h[0] for h in heights), max(h[1] for h in heights)
    return "top" if low < BOTTOM_FREE_ABOVE and high <= TOP_FREE_BELOW else "bottom"


def solved_reaction(name, tasks):
    """The reaction of the task that the puzzle `name` finishes, or "" when none does."""
    for task in tasks:
        for condition in task.get("conditions", []):
            if condition.get("conditionEvent") == "CompleteMiniGame" and name in condition.get("interactableNames", []):
                return task.get("reactionID", "")
    return ""


def goal_line(name, number, band, reaction):
    """The label object of close-up `name`: text `number` in `band`, hidden by `reaction`."""
    top = band == "top"
    rect = {"anchorMin": [0.5, 1 if top else 0], "anchorMax": [0.5, 1 if top else 0], "pivot": [0.5, 1 if top else 0],
            "anchoredPosition": [0, -TOP_OFFSET if top else BOTTOM_OFFSET], "sizeDelta": [WIDTH, HEIGHT]}
    components = [{"type": "Canvas", "fields": {"sortingOrder": 5}},
                  {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                      "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}}]
    if reaction:
        components.append({"type": "ReactionObject", "fields": {"reactionEvents": [
            {"reactionId": reaction, "reactionType": "Toggle", "toogleSelf": True}]}})
    return {"name": f"{name}Goal", "layer": "UI", "components": components, "children": [{
        "name": "GoalLine", "layer": "UI",
        "components": [{"type": "RectTransform", "fields": rect},
                       {"type": "UiText", "fields": {
                           "text": "", "fontSize": 34, "color": [0.98, 0.93, 0.75, 1], "alignment": "MiddleCenter",
                           "font": "Fonts/Text-Bold", "bestFit": True, "minSize": 18, "maxSize": 34,
                           "raycastTarget": False, "outlineColor": [0, 0, 0, 0.85], "outlineWidth": 2}},
                       {"type": "LocalizeMe", "fields": {"textId": number}}]}]}


def add_goal(close_up_zone, item, tasks, goals):
    """Adds the goal line of `item` (a lock or puzzle: "family" or "kind") to its close-up."""
    close_up = close_up_zone["children"][0]
    goal = goal_of(item.get("kind") or item["family"], goals)
    close_up["children"].append(goal_line(item["name"], goal["id"], band_of(close_up),
                                          solved_reaction(item["name"], tasks)))


def write_lines(content, sources):
    """The goal lines in the language files under `content` (the output's content/, the files
    copied from the sources), from the texts under `sources`."""
    goals = load(sources)
    for language in hints.LANGUAGES:
        path = content / "localization" / f"{language}.xml"
        lines = [f'<line size="1.0" id="{g["id"]}">{escape(" ".join(g["texts"][language].split()))}</line>'
                 for g in sorted(goals, key=lambda g: g["id"])]
        text = hints.rewrite_lines(path.read_bytes().decode("utf-8"), lines, NUMBERS)
        path.write_bytes(text.encode("utf-8"))
