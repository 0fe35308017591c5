#!/usr/bin/env python3
"""Writes the scene objects of the comics, the diary view and the pet cat.

    tools/generate_story_extras_scenes.py [--content content]

Writes content/scenes/ui/StoryExtras.json (the comic holder with the first
room's opening comic, id 101, in two parts of placeholder panels, its next
and skip controls; the first room's black cover and the eye blink that
lifts it, with the blink's clip and controller in content/animations; the
diary's spreads, page labels and tap areas; the pet cat), points the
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
            panels.append({"name": f"Comic{comic}Panel{i + 1}", "components": [
                rect((-300 + 600 * i, 40), (560, 620)), image(CHAPTER_COLOURS[i]),
                {"type": "CanvasGroup", "fields": {"alpha": 0}}],
                           "children": [text("Caption", CAPTIONS[text_id - FIRST_ID]["English"], text_id, (0, -250),
                                             (520, 90), 30)]})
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


def pet_cat():
    return {"name": "PetCat", "active": False,
            "components": [rect((-820, -380), (220, 220)), image([0.95, 0.7, 0.35, 1]),
                           {"type": "CatController", "fields": {"animatorParameter": "AnimationIndex"}}]}


def blink_clip():
    keys = [{"time": t, "value": a} for t, a in BLINK_KEYS]
    return {"name": "OpeningBlink", "length": BLINK_KEYS[-1][0],
            "curves": [{"path": "", "property": "color.a", "curve": {"keys": keys}}]}


def blink_controller():
    return {"name": "OpeningBlink",
            "layers": [{"name": "Base", "states": [{"name": "Open", "clip": BLINK + "Clip"}]}]}


def story_extras():
    # The cover takes the taps under it until the blink lifts it.
    return {"name": "StoryExtras", "components": [rect(stretch=True)],
            "children": [comic_holder(),
                         {"name": "BlackScreen", "active": False,
                          "components": [rect(stretch=True), image([0, 0, 0, 1], True)]},
                         {"name": "Blink", "active": False,
                          "components": [rect(stretch=True), image([0, 0, 0, 1]),
                                         {"type": "Animator", "fields": {"controller": BLINK}}]},
                         diary(), pet_cat()]}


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
    for name, tree in (("OpeningBlink.controller.json", blink_controller()), ("OpeningBlinkClip.clip.json", blink_clip())):
        (folder / name).write_text(json.dumps(tree, indent=2) + "\n", encoding="utf-8")
    path = content / "catalogue.json"
    catalogue = json.loads(path.read_text(encoding="utf-8"))
    have = {e["address"] for e in catalogue["entries"]}
    wanted = [{"address": BLINK, "file": "animations/OpeningBlink.controller.json", "type": "json",
               "labels": ["AnimatorController"]},
              {"address": BLINK + "Clip", "file": "animations/OpeningBlinkClip.clip.json", "type": "json",
               "labels": ["AnimationClip"]}]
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
