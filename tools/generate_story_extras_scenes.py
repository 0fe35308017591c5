#!/usr/bin/env python3
"""Writes the scene objects of the comics, the diary view and the pet cat.

    tools/generate_story_extras_scenes.py [--content content]

Writes content/scenes/ui/StoryExtras.json (the comic holder with the first
room's opening comic, id 101, in two parts of placeholder panels, and the
chapter comics of levels 5 to 30 with their captions in every language file,
its next and skip controls; the first room's black cover and the eye blink that
lifts it, with the blink's clip and controller in content/animations; the
diary's spreads, page labels and tap areas; the pet cat with its skeleton,
animator and fish), points the
ComicController object of content/scenes/ui/HudServices.json at them, adds
the file's include line to content/scenes/Start.json under the game canvas
and the blink's catalogue entries. Rerunnable: only these objects are
replaced, found by name; a second run leaves no diff.
"""

import argparse
import json
import pathlib
import re

from comic_texts import CAPTIONS, FIRST_ID
from generate_download_dialogs import call, rect, text, write

ROOT = "UI/GameCanvas/StoryExtras"
INCLUDE = "ui/StoryExtras.json"
AFTER_INCLUDE = "ui/GamePlayMenu.json"
OPENING_COMIC = 101
# (part, caption, text id, colour): two parts of one comic.
PANELS = [
    (0, "The evening the cat came home", 4802, [0.32, 0.36, 0.52, 1]),
    (0, "A diary under the bed", 4803, [0.45, 0.33, 0.28, 1]),
    (1, "Every room hides a clue", 4804, [0.28, 0.42, 0.34, 1]),
]
# The chapter comics, played on entering these levels while the story is off:
# two captioned panels each (captions in comic_texts.py).
CHAPTER_COMICS = [5, 10, 15, 20, 25, 30]
CHAPTER_COLOURS = [[0.3, 0.34, 0.5, 1], [0.5, 0.36, 0.3, 1]]
# The diary's spreads: placeholder entries, a text id each.
SPREADS = [("Day one. The cat found a key under the rug.", 4806),
           ("Day two. The painting hides more than dust.", 4807),
           ("Day three. Someone else has been in these rooms.", 4808)]
BLINK = "Animations/OpeningBlink"
# The eyes open, shut once and open for good: the cover's alpha by time.
BLINK_KEYS = [(0, 1), (0.35, 0.35), (0.6, 1), (1.0, 0.15), (1.5, 0)]


def image(color, raycast=False):
    return {"type": "UiImage", "fields": {"color": color, "raycastTarget": raycast}}


def control(name, label, text_id, pos, method, argument=None):
    target = call("Managers/HudServices/ComicController", "ComicController", method)
    if argument is not None:
        target["argument"] = argument
    return {"name": name, "components": [
        rect(pos, (260, 80)), image([0.85, 0.62, 0.25, 1], True),
        {"type": "Button", "fields": {"onClickCalls": {"calls": [target]}}},
        {"type": "CorvaneTestId", "fields": {"testId": "Comic" + name}}],
            "children": [text("Label", label, text_id, (0, 0), (240, 70), 30)]}


def chapter_caption_id(comic, panel):
    return FIRST_ID + 2 * CHAPTER_COMICS.index(comic) + panel


def comic_holder():
    panels = []
    for i, (_, caption, text_id, color) in enumerate(PANELS):
        panels.append({"name": f"Panel{i + 1}", "components": [
            rect((-520 + 520 * i, 40), (480, 620)), image(color),
            {"type": "CanvasGroup", "fields": {"alpha": 0}}],
                       "children": [text("Caption", caption, text_id, (0, -250), (440, 90), 30)]})
    for comic in CHAPTER_COMICS:
        for i in range(2):
            text_id = chapter_caption_id(comic, i)
            caption = text("Caption", CAPTIONS[text_id - FIRST_ID]["English"], text_id, (0, -250), (520, 90), 30)
            caption["components"].append({"type": "CorvaneTestId", "fields": {"testId": f"Comic{comic}Caption{i + 1}"}})
            panels.append({"name": f"Comic{comic}Panel{i + 1}", "components": [
                rect((-300 + 600 * i, 40), (560, 620)), image(CHAPTER_COLOURS[i]),
                {"type": "CanvasGroup", "fields": {"alpha": 0}}], "children": [caption]})
    return {"name": "ComicHolder", "active": False,
            "components": [rect(stretch=True), image([0, 0, 0, 0.85], True)],
            "children": panels + [control("Next", "Next", 4800, (780, -440), "NextComicGroupButton"),
                                  control("Skip", "Skip", 4801, (-780, -440), "StopComic", True)]}


def diary():
    spreads = []
    for i, (entry, text_id) in enumerate(SPREADS):
        spreads.append({"name": f"Spread{i + 1}", "active": i == 0,
                        "components": [rect((0, 0), (1200, 760)), image([0.93, 0.88, 0.76, 1])],
                        "children": [text("Entry", entry, text_id, (-300, 60), (520, 400), 30)]})
    areas = [{"name": name, "components": [
        rect(pos, (560, 700)), image([0, 0, 0, 0], True), {"type": "DiaryPageClick", "fields": {"left": left}},
        {"type": "BoxCollider2D", "fields": {"size": [5.6, 7]}},
        {"type": "Button", "fields": {"onClickCalls": {"calls": [
            call(f"{ROOT}/Diary/{name}", "DiaryPageClick", "Click")]}}},
        {"type": "CorvaneTestId", "fields": {"testId": "Diary" + name}}]}
        for name, pos, left in (("LeftPage", (-300, 0), True), ("RightPage", (300, 0), False))]
    labels = [{"name": name, "components": [
        rect(pos, (120, 50)),
        {"type": "UiText", "fields": {"text": number, "fontSize": 28, "color": [0.2, 0.16, 0.12, 1],
                                      "alignment": "MiddleCenter", "font": "Fonts/Text-Bold"}},
        {"type": "CorvaneTestId", "fields": {"testId": "Diary" + name}}]}
        for name, pos, number in (("PageLeft", (-500, -340), "1"), ("PageRight", (500, -340), "2"))]
    clue = {"name": "FakeClickClue", "components": [rect((300, -200), (90, 90)), image([1, 0.9, 0.75, 1])]}
    fields = {
        "pagesTextLeft": {"path": f"{ROOT}/Diary/PageLeft", "component": "UiText"},
        "pagesTextRight": {"path": f"{ROOT}/Diary/PageRight", "component": "UiText"},
        "allPages": [{"path": f"{ROOT}/Diary/Spread{i + 1}"} for i in range(len(SPREADS))],
        "fakeClickClue": {"path": f"{ROOT}/Diary/FakeClickClue"},
    }
    close = {"name": "Close", "components": [
        rect((640, 340), (90, 90)), image([0.6, 0.2, 0.18, 1], True),
        {"type": "Button", "fields": {"onClickCalls": {"calls": [
            call(f"{ROOT}/Diary", "DiaryController", "DiaryClosed"),
            {"target": {"path": f"{ROOT}/Diary"}, "method": "SetActive", "argument": False}]}}},
        {"type": "CorvaneTestId", "fields": {"testId": "DiaryClose"}}],
             "children": [text("Label", "X", 4809, (0, 0), (80, 80), 36)]}
    return {"name": "Diary", "active": False,
            "components": [rect(stretch=True), image([0, 0, 0, 0.7], True),
                           {"type": "DiaryController", "fields": fields}],
            "children": spreads + labels + areas + [clue, close,
                                                    text("Title", "Diary", 4805, (0, 340), (600, 70), 40)]}


CAT = f"{ROOT}/PetCat"
CAT_SKELETON = "Skeletons/PetCat"
CAT_CONTROLLER = "Animations/PetCat"
# The cat's states by the value of "AnimationIndex": (value, state and
# skeletal animation, looped, time scale, head's nod and tail's swing in degrees).
CAT_STATES = [(11, "Idle", True, 1, 4, 10), (0, "IdleLook", True, 1, 14, 6), (1, "IdleStretch", True, 0.8, -8, 20),
              (4, "FallAsleep", False, 1, -20, 4), (2, "Asleep", True, 0.5, -24, 2), (3, "WakeUp", False, 1, 10, 12),
              (5, "Applause", False, 1.2, 8, 30), (6, "FingerSnap", False, 1, 6, 24), (7, "FishCatch", False, 1, 18, 28),
              (8, "FishCatch2", False, 1, -12, 28), (9, "MouseCatch", False, 1.2, 20, 34), (10, "Smile", False, 1, 6, 8),
              (12, "Tapped", False, 1, 16, 40), (15, "Negative", False, 1.5, -16, 16)]


def pet_cat():
    """The cat beside the inventory bar: tapped, it answers; its reactions are bound by name."""
    fish = {"name": "Fish", "active": False, "components": [
        rect((480, 620), (60, 34)), image([0.95, 0.55, 0.2, 1]),
        {"type": "FishFromAquariumToCat", "fields": {"targetTransform": {"path": CAT}, "initialPosition": {"path": f"{CAT}/FishStart"},
                                                     "initPositionIsGood": True, "speed": 10}},
        {"type": "CorvaneTestId", "fields": {"testId": "CatFish"}}]}
    return {"name": "PetCat",
            "components": [rect((-560, -340), (140, 140)),
                           {"type": "SkeletonAnimation", "fields": {"skeletonData": CAT_SKELETON, "animationName": "Idle", "loop": True}},
                           {"type": "SkeletonGraphic", "fields": {"raycastTarget": True}},
                           {"type": "Animator", "fields": {"controller": CAT_CONTROLLER}},
                           {"type": "CatController", "fields": {"catAnimator": {"path": CAT, "component": "Animator"},
                                                                "animatorParameter": "AnimationIndex"}},
                           {"type": "Button", "fields": {"onClickCalls": {"calls": [call(CAT, "CatController", "CatClicked")]}}},
                           {"type": "CorvaneTestId", "fields": {"testId": "PetCat"}}],
            "children": [{"name": "FishStart", "components": [rect((480, 620), (10, 10))]}, fish, fish_reactions()]}


# The room whose aquarium sends a fish to the cat, and the reaction of its
# aquarium's finish.
AQUARIUM_ROOM = "Room J4"
AQUARIUM_REACTION = "AquariumOpened"


def fish_reactions():
    """The cat's reaction to the aquarium's finish: the fish is shown, which starts its flight. Registered
    with the reaction bus when the game screen starts, it answers in the aquarium's room only."""
    show_fish = {"target": {"path": f"{CAT}/Fish"}, "method": "SetActive", "argument": True}
    entry = {"reactionId": AQUARIUM_REACTION, "completionType": "Normal", "isLevelDependant": True,
             "levelName": AQUARIUM_ROOM, "reactionType": "Event", "multiEvent": {"calls": [show_fish]}}
    return {"name": "FishReactions",
            "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [entry]}},
                           {"type": "AddReactionObjectListener"}]}


def cat_skeleton():
    def bone_keys(angle, length):
        return {"rotate": [{"time": 0, "angle": 0}, {"time": length / 2, "angle": angle}, {"time": length, "angle": 0}]}

    animations = {name: {"duration": 2, "bones": {"head": bone_keys(nod, 2), "tail": bone_keys(swing, 2)}}
                  for _, name, _, _, nod, swing in CAT_STATES}
    box = lambda w, h: {"width": w, "height": h}
    return {"bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "head", "parent": "body", "y": 0.45},
                      {"name": "tail", "parent": "body", "x": -0.45}],
            "slots": [{"name": "tail", "bone": "tail", "attachment": "tail", "color": [0.85, 0.55, 0.25, 1]},
                      {"name": "body", "bone": "body", "attachment": "body", "color": [0.95, 0.7, 0.35, 1]},
                      {"name": "head", "bone": "head", "attachment": "head", "color": [0.98, 0.76, 0.42, 1]}],
            "skins": {"default": {"tail": {"tail": box(70, 18)}, "body": {"body": box(110, 70)}, "head": {"head": box(64, 56)}}},
            "animations": animations}


def cat_controller():
    states = [{"name": name, "behaviours": [{"type": "CatSpinState", "fields": {"animationName": name, "speed": speed, "loop": loop}}]}
              for _, name, loop, speed, _, _ in CAT_STATES]
    transitions = [{"from": "AnyState", "to": name, "conditions": [{"parameter": "AnimationIndex", "mode": "Equals", "threshold": value}]}
                   for value, name, *_ in CAT_STATES]
    return {"name": "PetCat", "parameters": [{"name": "AnimationIndex", "type": "Int"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": transitions}]}


def blink_clip():
    keys = [{"time": t, "value": a} for t, a in BLINK_KEYS]
    return {"name": "OpeningBlink", "length": BLINK_KEYS[-1][0],
            "curves": [{"path": "", "property": "color.a", "curve": {"keys": keys}}]}


def blink_controller():
    return {"name": "OpeningBlink",
            "layers": [{"name": "Base", "states": [{"name": "Open", "clip": BLINK + "Clip"}]}]}


def story_extras():
    # The cover takes the taps under it until the blink lifts it. The cat comes
    # first so that the comics, the covers and the diary draw over it.
    return {"name": "StoryExtras", "components": [rect(stretch=True)],
            "children": [pet_cat(), comic_holder(),
                         {"name": "BlackScreen", "active": False,
                          "components": [rect(stretch=True), image([0, 0, 0, 1], True)]},
                         {"name": "Blink", "active": False,
                          "components": [rect(stretch=True), image([0, 0, 0, 1]),
                                         {"type": "Animator", "fields": {"controller": BLINK}}]},
                         diary()]}


def comic_fields():
    parts = []
    for part, _, _, _ in PANELS:
        if len(parts) <= part:
            parts.append({"comicIndex": OPENING_COMIC, "comicGroups": []})
    for i, (part, _, _, _) in enumerate(PANELS):
        parts[part]["comicGroups"].append({
            "duration": 3,
            "comicCanvasGroup": {"path": f"{ROOT}/ComicHolder/Panel{i + 1}", "component": "CanvasGroup"}})
    for comic in CHAPTER_COMICS:
        parts.append({"comicIndex": comic, "comicGroups": [
            {"duration": 3, "comicCanvasGroup": {"path": f"{ROOT}/ComicHolder/Comic{comic}Panel{i + 1}",
                                                 "component": "CanvasGroup"}} for i in range(2)]})
    return {"comicHolder": {"path": f"{ROOT}/ComicHolder"}, "blinkingAnim": {"path": f"{ROOT}/Blink"},
            "blackScreen": {"path": f"{ROOT}/BlackScreen"}, "allComics": parts}


def point_comic_controller(path):
    scene = json.loads(path.read_text(encoding="utf-8"))
    for child in scene["root"]["children"]:
        if child.get("name") == "ComicController":
            child["components"] = [{"type": "ComicController", "fields": comic_fields()}]
            break
    else:
        scene["root"]["children"].append({"name": "ComicController", "components": [
            {"type": "ComicController", "fields": comic_fields()}]})
    write(path, scene)


def add_include(path):
    lines = path.read_text(encoding="utf-8").split("\n")
    if any(f'"include": "{INCLUDE}"' in line for line in lines):
        return
    for i, line in enumerate(lines):
        if f'"include": "{AFTER_INCLUDE}"' in line:
            indent = line[:len(line) - len(line.lstrip())]
            lines.insert(i + 1, f'{indent}{{ "include": "{INCLUDE}" }},')
            break
    else:
        raise SystemExit(f"{path}: no include of {AFTER_INCLUDE} to place {INCLUDE} after")
    path.write_text("\n".join(lines), encoding="utf-8")


def write_blink(content):
    folder = content / "animations"
    for name, tree in (("OpeningBlink.controller.json", blink_controller()), ("OpeningBlinkClip.clip.json", blink_clip()),
                       ("PetCat.skeleton.json", cat_skeleton()), ("PetCat.controller.json", cat_controller())):
        (folder / name).write_text(json.dumps(tree, indent=2) + "\n", encoding="utf-8")
    path = content / "catalogue.json"
    catalogue = json.loads(path.read_text(encoding="utf-8"))
    have = {e["address"] for e in catalogue["entries"]}
    wanted = [{"address": BLINK, "file": "animations/OpeningBlink.controller.json", "type": "json",
               "labels": ["AnimatorController"]},
              {"address": BLINK + "Clip", "file": "animations/OpeningBlinkClip.clip.json", "type": "json",
               "labels": ["AnimationClip"]},
              {"address": CAT_SKELETON, "file": "animations/PetCat.skeleton.json", "type": "json", "labels": ["Skeleton"]},
              {"address": CAT_CONTROLLER, "file": "animations/PetCat.controller.json", "type": "json",
               "labels": ["AnimatorController"]}]
    added = [e for e in wanted if e["address"] not in have]
    if added:
        catalogue["entries"].extend(added)
        path.write_text(json.dumps(catalogue, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def write_captions(localization):
    """The chapter comics' captions: kept where they stand, new ones after the diary's texts."""
    def row(language, text_id):
        caption = CAPTIONS[text_id - FIRST_ID]
        value = caption.get(language, caption["English"]).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        return f'<line size="1.0" id="{text_id}">{value}</line>\n'

    own = range(FIRST_ID, FIRST_ID + len(CAPTIONS))
    for path in sorted(localization.glob("*.xml")):
        body = path.read_text(encoding="utf-8")
        pattern = re.compile(r'<line size="1.0" id="(48\d\d)">.*?</line>\n')
        body = pattern.sub(lambda m: row(path.stem, int(m.group(1))) if int(m.group(1)) in own else m.group(0), body)
        present = {int(m.group(1)) for m in pattern.finditer(body)}
        missing = "".join(row(path.stem, i) for i in own if i not in present)
        last = None
        for last in pattern.finditer(body):
            pass
        at = last.end() if last else body.index("</root>")
        path.write_text(body[:at] + missing + body[at:], encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    scenes = args.content / "scenes"
    write(scenes / "ui" / "StoryExtras.json", story_extras())
    point_comic_controller(scenes / "ui" / "HudServices.json")
    add_include(scenes / "Start.json")
    write_blink(args.content)
    write_captions(args.content / "localization")


if __name__ == "__main__":
    main()
