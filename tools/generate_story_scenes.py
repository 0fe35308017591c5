#!/usr/bin/env python3
"""Writes the story core's scene objects, story table and texts.

    tools/generate_story_scenes.py [--content content]

Writes the story dialog (57), the evidence board (58) and the evidence
showcase (61) under content/scenes/ui/ with placeholder art, the HUD's story
header and evidence counter (ui/StoryHud.json), the story controller's
fields with its evidence holder (the envelope of every room that has
evidence, 16 in all) in ui/HudServices.json, the story table
(config/story_table.json with its catalogue entry "Config/StoryTable") and
the text ids 4600-4699 in every language file. Rerunnable: it replaces only its own objects (found by
name), include lines and text rows.
"""

import argparse
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from generate_download_dialogs import AMBER, CANVAS, CREAM, INK, button, call, dialog, rect, text, write  # noqa: E402
from story_texts import ENDING_IDS, LABEL_IDS, LINE_IDS, TEXTS  # noqa: E402

CONTROLLER = "Managers/HudServices/StorySystemController"
HOLDER = f"{CONTROLLER}/EvidenceHolder"
HUD_CANVAS = "UI/GameCanvas"
OWN_IDS = range(4600, 4700)

FILES, MEDIA, BELONGINGS = "FILES_DOCUMENTS", "RECORDING_PHOTOS", "BELONGINGS_ASSETS"
# The story's evidence, one piece a room: (room, level number, picture colour,
# label text id, board tab). 8 documents, 4 recordings and photos, 4
# belongings: the 16 the counter counts.
EVIDENCE = [("A1", 1, [0.93, 0.86, 0.62, 1], 4612, FILES), ("A3", 3, [0.78, 0.85, 0.93, 1], 4613, FILES)] + [
    (room, number, color, LABEL_IDS[room], group) for room, number, color, group in [
        ("A5", 5, [0.86, 0.35, 0.3, 1], FILES), ("B5", 10, [0.55, 0.7, 0.85, 1], MEDIA),
        ("C5", 15, [0.9, 0.8, 0.45, 1], FILES), ("D5", 20, [0.8, 0.82, 0.86, 1], BELONGINGS),
        ("E5", 25, [0.5, 0.75, 0.6, 1], MEDIA), ("F5", 30, [0.92, 0.9, 0.82, 1], FILES),
        ("G5", 35, [0.85, 0.7, 0.35, 1], BELONGINGS), ("H5", 40, [0.7, 0.6, 0.85, 1], MEDIA),
        ("I5", 45, [0.75, 0.85, 0.6, 1], FILES), ("J5", 50, [0.6, 0.45, 0.5, 1], BELONGINGS),
        ("K5", 55, [0.95, 0.95, 0.95, 1], FILES), ("L5", 60, [0.35, 0.35, 0.4, 1], MEDIA),
        ("M5", 65, [0.6, 0.8, 0.8, 1], BELONGINGS), ("N5", 70, [0.95, 0.75, 0.75, 1], FILES)]]
# Where the envelope lies in its room: right of the room's furniture, unless that is taken.
ENVELOPE_AT = {room: [6.5, 2.2, 0] for room, *_ in EVIDENCE} | {"G5": [5.25, -1.0, 0]}
# The last room's closing monologue.
ENDING_ROOM, ENDING_LEVEL = "S5", 95
# The first room's envelope is also the room object its task "EnvelopeClick" waits for.
ENVELOPE_TASK_ROOM = "A1"


def koverta(room):
    return f"Room_Koverta_{room}"


def story_table():
    def line(text_id, header=4604):
        return {"storySCText": text_id, "headerSCText": header, "storyTexts": TEXTS[text_id]["English"]}

    later = [{"levelName": f"Room {room}", "lvlOrderType": "Default_Order", "country": room, "levelIndex": number - 1,
              "storyType": "Collectible", "hasCollectable": True, "singleStoryLine": [line(LINE_IDS[room])]}
             for room, number, *_ in EVIDENCE if room in LINE_IDS]
    ending = {"levelName": f"Room {ENDING_ROOM}", "lvlOrderType": "Default_Order", "country": ENDING_ROOM,
              "levelIndex": ENDING_LEVEL - 1, "storyType": "Monologue", "singleStoryLine": [line(i) for i in ENDING_IDS]}
    return {"storyData": {"storyLevelData": [
        {"levelName": "Room A1", "lvlOrderType": "Default_Order", "country": "A1", "levelIndex": 0,
         "storyType": "Collectible", "tutorial": True, "hasCollectable": True,
         "singleStoryLine": [], "singleStoryLine_Tutorial": [line(4600)]},
        {"levelName": "Room A2", "lvlOrderType": "Default_Order", "country": "A2", "levelIndex": 1,
         "storyType": "Monologue", "singleStoryLine": [line(4601), line(4602)]},
        {"levelName": "Room A3", "lvlOrderType": "Default_Order", "country": "A3", "levelIndex": 2,
         "storyType": "Collectible", "hasCollectable": True, "singleStoryLine": [line(4603)]},
        *later, ending,
    ]}, "skipIDs": []}


def image(color, pos=(0, 0), size=(0, 0), stretch=False, raycast=False):
    return [rect(pos, size, stretch), {"type": "UiImage", "fields": {"color": color, "raycastTarget": raycast}}]


def label(name, english, text_id, pos, size=(900, 80), font_size=36):
    return text(name, english, text_id, pos, size, font_size)


def plain_text(name, english, pos, size, font_size=36, test_id=None, alignment="MiddleCenter"):
    components = [rect(pos, size), {"type": "UiText", "fields": {
        "text": english, "fontSize": font_size, "color": CREAM, "alignment": alignment, "font": "Fonts/Text-Bold"}}]
    if test_id:
        components.append({"type": "CorvaneTestId", "fields": {"testId": test_id}})
    return {"name": name, "components": components}


def story_dialog():
    name = "StoryDialog"
    panel = f"{CANVAS}/{name}/Frame/Panel"
    box = f"{panel}/Box"
    fields = {"contentText": {"path": f"{box}/Text", "component": "UiText"},
              "headerText": {"path": f"{box}/Header", "component": "UiText"},
              "monologueObj": {"path": box}, "skipButtonObj": {"path": f"{panel}/Skip"},
              "avatar_Monologue": {"path": f"{panel}/Avatar"}, "leftArrow": {"path": f"{box}/LeftArrow"},
              "rightArrow": {"path": f"{box}/RightArrow"}, "timeBetweenLetters": 0.03}
    tree = dialog(name, name, {"type": "StoryDialog", "fields": fields}, [], size=(1500, 330))
    panel_node = tree["children"][0]["children"][0]
    box_node = panel_node["children"][0]
    box_node["components"][0] = rect((0, -330), (1500, 330))
    box_node["children"] = [
        plain_text("Header", "ME", (-560, 120), (300, 60), 34, alignment="MiddleLeft"),
        plain_text("Text", "", (0, -10), (1380, 200), 38, test_id="StoryDialogText", alignment="UpperLeft"),
        {"name": "LeftArrow", "active": False, "components": image(AMBER, (-700, 160), (40, 40))},
        {"name": "RightArrow", "components": image(AMBER, (700, 160), (40, 40))},
    ]
    panel_node["children"] = [
        {"name": "Avatar", "components": image([0.55, 0.45, 0.6, 1], (-640, -40), (260, 320))},
        {"name": "TapToContinue", "components": [
            rect(stretch=True), {"type": "UiImage", "fields": {"color": [0, 0, 0, 0], "raycastTarget": True}},
            {"type": "Button", "fields": {"onClickCalls": {"calls": [call(panel, "StoryDialog", "TapToContinueButtonClick")]}}},
            {"type": "CorvaneTestId", "fields": {"testId": "StoryTapToContinue"}}]},
        box_node,
        button("Skip", "Skip", 4611, (400, -100), [call(panel, "StoryDialog", "SkipButtonClicked")], test_id="StorySkip"),
    ]
    # Back is the dialog's own (skip rules), not the bus's.
    tree["components"][1]["fields"]["controlEscapeButton"] = False
    return tree


def small(node, size=(90, 90)):
    """A symbol button: a square instead of a text button's width."""
    node["components"][0]["fields"]["sizeDelta"] = list(size)
    return node


def evidence_board():
    name = "EvidenceDialog"
    panel = f"{CANVAS}/{name}/Frame/Panel"
    box = f"{panel}/Box"
    # A tab shows its items in rows of four, a documents page eight of them.
    slot = {room: sum(1 for other in EVIDENCE[:i] if other[4] == EVIDENCE[i][4]) % 8 for i, (room, *_) in enumerate(EVIDENCE)}
    items = [{"name": f"Item_{room}", "active": False, "components": [
        rect((-390 + 260 * (slot[room] % 4), 110 - 170 * (slot[room] // 4)), (220, 150)),
        {"type": "StoryAssetSingleData", "fields": {"assetType": koverta(room), "country": room, "assetGroup": group,
                                                    "lvlOrderType": "Default_Order", "dialog": True}}],
        "children": [{"name": "Picture", "components": image(color, (0, 18), (150, 95))},
                     {"name": "Frame", "components": [rect(stretch=True)]},
                     label("Label", TEXTS[text_id]["English"], text_id, (0, -55), (220, 40), 20)]}
        for room, _, color, text_id, group in EVIDENCE]
    tiles = [{"name": f"Tile_{room}", "active": False, "components": [
        *image(color, (-675 + 90 * i, -290), (76, 56), raycast=True),
        {"type": "EvidenceUIHelper", "fields": {"evidenceID": number, "hasStory": room != "A1"}},
        {"type": "Button", "fields": {"onClickCalls": {"calls": [call(f"{box}/Tiles/Tile_{room}", "EvidenceUIHelper",
                                                                       "evidenceClicked")]}}},
        {"type": "CorvaneTestId", "fields": {"testId": f"EvidenceTile{room}"}}]}
        for i, (room, number, color, *_) in enumerate(EVIDENCE)]
    zoom_pictures = [{"name": f"Picture_{room}", "active": False, "components": image(color, (0, 40), (520, 360))}
                     for room, _, color, *_ in EVIDENCE]
    fields = {"assetsList": [{"path": f"{box}/Items/Item_{room}", "component": "StoryAssetSingleData"} for room, *_ in EVIDENCE],
              "allEvidences": [{"path": f"{box}/Tiles/Tile_{room}", "component": "EvidenceUIHelper"} for room, *_ in EVIDENCE],
              "ZoomInEvidence": {"path": f"{box}/Zoom", "component": "CanvasGroup"},
              "showcaseImage": {"path": f"{box}/Zoom/Pictures"}, "replayStoryBtn": {"path": f"{box}/Zoom/Replay"}}
    tab = lambda n, t, x, method: button(n, TEXTS[t]["English"], t, (x, 230), [call(panel, name, method)], test_id=f"Evidence{n}")
    children = [
        label("Title", "Evidence", 4605, (0, 330)),
        tab("Documents", 4606, -420, "FilesButtonClicked"), tab("Recordings", 4607, 0, "MediaButtonClicked"),
        tab("Belongings", 4608, 420, "AssetsButtonClicked"),
        {"name": "Items", "components": [rect(stretch=True)], "children": items},
        {"name": "Tiles", "components": [rect(stretch=True)], "children": tiles},
        small(button("Left", "<", -1, (-640, 30), [call(panel, name, "ArrowLeftClicked")])),
        small(button("Right", ">", -1, (640, 30), [call(panel, name, "ArrowRightClicked")])),
        small(button("Back", "X", -1, (680, 350), [call(panel, name, "BackButton")], test_id="EvidenceBack")),
        {"name": "Zoom", "active": False, "components": [*image([0.1, 0.09, 0.12, 0.95], stretch=True, raycast=True),
                                                         {"type": "CanvasGroup", "fields": {"alpha": 0}}],
         "children": [{"name": "Pictures", "components": [rect(stretch=True)], "children": zoom_pictures},
                      button("Replay", TEXTS[4609]["English"], 4609, (0, -260), [call(panel, name, "ReplayStoryClicked")],
                             test_id="EvidenceReplay")]},
    ]
    for child in children:  # arrow and close labels are symbols, not texts
        for grand in child.get("children", []):
            grand["components"] = [c for c in grand["components"] if not (c["type"] == "LocalizeMe" and c["fields"]["textId"] == -1)]
    tree = dialog(name, name, {"type": name, "fields": fields}, children, size=(1500, 800))
    tree["components"][1]["fields"]["controlEscapeButton"] = False
    return tree


def evidence_showcase():
    name = "EvidenceShowcase"
    panel = f"{CANVAS}/{name}/Frame/Panel"
    content = f"{panel}/Content"
    pictures = [{"name": f"Picture_{room}", "active": False, "components": image(color, (0, 0), (420, 300))}
                for room, _, color, *_ in EVIDENCE]
    fields = {"showcaseImage": {"path": f"{content}/Pictures"},
              "envelopeObj": {"path": f"{content}/Envelope", "component": "CanvasGroup"},
              "dialogObj": {"path": content}, "envelopeOpened": {"path": f"{content}/Envelope/Open"},
              "envelopeClosed": {"path": f"{content}/Envelope/Closed"}, "upValue": 650, "easeInType": "EaseInBounce"}
    tree = dialog(name, name, {"type": "RectTransform", "fields": {}}, [])
    panel_node = tree["children"][0]["children"][0]
    panel_node["components"] = [rect(stretch=True), {"type": "UiImage", "fields": {"color": [0, 0, 0, 0.6], "raycastTarget": True}}]
    # The component sits one level down, so that its ancestor four levels up is the canvas.
    panel_node["children"] = [{"name": "Content", "components": [rect(stretch=True), {"type": name, "fields": fields}], "children": [
        {"name": "Envelope", "components": [rect((0, -120), (560, 360)), {"type": "CanvasGroup", "fields": {"alpha": 1}}], "children": [
            {"name": "Back", "components": image([0.62, 0.48, 0.3, 1], stretch=True)},
            {"name": "Closed", "components": image([0.8, 0.64, 0.4, 1], stretch=True)},
            {"name": "Open", "active": False, "components": image([0.86, 0.7, 0.46, 1], (0, 120), (560, 200))}]},
        {"name": "Pictures", "components": [rect(stretch=True)], "children": pictures},
        button("Close", "OK", 3202, (0, -400), [call(f"{panel}/Content", name, "EscapeButtonClicked")], test_id="ShowcaseClose")]}]
    tree["components"][1]["fields"]["controlEscapeButton"] = False
    return tree


def corner(components, anchor):
    """The components with their rect anchored and pivoted at `anchor` of the parent."""
    fields = components[0]["fields"]
    fields["anchorMin"] = fields["anchorMax"] = fields["pivot"] = list(anchor)
    return components


def story_hud():
    counter = f"{HUD_CANVAS}/StoryHud/EvidenceCounter"
    return {"root": {"name": "StoryHud", "components": [rect(stretch=True)], "children": [
        # Top centre, under the coin balance.
        {"name": "StoryHeader", "components": corner(image([0.2, 0.18, 0.22, 0.9], (0, -120), (420, 80)), (0.5, 1)), "children": [
            {"name": "Fill", "components": [rect((0, -30), (380, 12)), {"type": "UiImage", "fields": {
                "color": AMBER, "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}}]},
            plain_text("Progress", "0/16", (0, 6), (380, 50), 30, test_id="StoryHeaderProgress")]},
        {"name": "EvidenceCounter", "components": [
            # Top right, left of help and settings (the inventory bar takes the right edge below them).
            *corner(image([0.2, 0.18, 0.22, 0.9], (-228, -24), (240, 84), raycast=True), (1, 1)),
            {"type": "EnvelopeCollectedInfo", "fields": {"evidenceCollectedNumber": {"path": f"{counter}/Number", "component": "UiText"}}},
            {"type": "Button", "fields": {"onClickCalls": {"calls": [call(counter, "EnvelopeCollectedInfo", "OpenEvidenceFromGameplay")]}}},
            # The board opens over the game; its back then leaves the game where it was.
            {"type": "ButtonAction", "fields": {"openDialogs": ["EvidenceDialog"], "closeDialogs": []}},
            {"type": "CorvaneTestId", "fields": {"testId": "EvidenceCounter"}},
            # The counter hides through it while the story is off.
            {"type": "CanvasGroup", "fields": {"alpha": 1}}],
         # An envelope, and the count the counter sets from its first frame on.
         "children": [
             {"name": "Icon", "components": [rect((-78, 0), (56, 56)), {"type": "UiImage", "fields": {
                 "sprite": "Sprites/IconEvidence", "color": CREAM, "raycastTarget": False}}]},
             plain_text("Number", "", (30, 0), (150, 70), 36, test_id="EvidenceCounterText")]}]}}


def controller_node():
    envelopes = []
    for room, _, color, _, group in EVIDENCE:
        envelopes.append({"name": f"Pos_{room}", "active": False, "children": [{
            "name": koverta(room), "position": ENVELOPE_AT[room], "scale": [0.9, 0.6],
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/White", "color": [0.86, 0.7, 0.46, 1], "order": 40}},
                           {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
                           {"type": "StoryAssetSingleData", "fields": {"assetType": koverta(room), "country": room,
                                                                       "assetGroup": group, "lvlOrderType": "Default_Order"}},
                           {"type": "CorvaneTestId", "fields": {"testId": f"Envelope{room}"}}]
            + ([{"type": "InteractableCollection", "fields": {"interactableName": "EnvelopeClick"}},
                {"type": "ClickEventObject"}] if room == ENVELOPE_TASK_ROOM else []),
            "children": [{"name": "Glow", "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": "Sprites/White", "color": [1, 1, 0.7, 0.5], "order": 39}}]}]}]})
    fields = {"storyTableAddress": "Config/StoryTable", "assetsHolder": {"path": HOLDER},
              "progressTxt": {"path": f"{HUD_CANVAS}/StoryHud/StoryHeader/Progress", "component": "UiText"},
              "fillProgres": {"path": f"{HUD_CANVAS}/StoryHud/StoryHeader/Fill", "component": "UiImage"},
              "maxNumFilesItems": 8, "maxNumMediaItems": 4, "maxNumAssetItems": 4,
              "fadeScreenBlocker": {"path": f"{CONTROLLER}/FadeScreenBlocker"}}
    return {"name": "StorySystemController", "components": [{"type": "StorySystemController", "fields": fields}], "children": [
        {"name": "EvidenceHolder", "children": envelopes},
        {"name": "FadeScreenBlocker", "active": False, "scale": [40, 24],
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/White", "color": [0, 0, 0, 0.5], "order": 5000}}]}]}


def replace_by_name(children, node):
    for i, child in enumerate(children):
        if child.get("name") == node["name"]:
            children[i] = node
            return
    children.append(node)


def add_include(start_text, after, line):
    if line in start_text:
        return start_text
    anchor = start_text.index(after) + len(after)
    indent = re.search(r"\n( *)[^\n]*$", start_text[:anchor]).group(1)
    return start_text[:anchor] + ",\n" + indent + line + start_text[anchor:]


def xml_text(text):
    """A line's content: characters escaped, its rich-text tags that are XML
    elements (<br/>, <b>, </b>, ...) kept as elements, which the game reads as tags."""
    parts = re.split(r"(</?[A-Za-z]+\s*/?>)", text)
    return "".join(part if i % 2 else part.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
                   for i, part in enumerate(parts))


def write_texts(localization):
    """Keeps the story's rows where they stand; new ones go after the last of them."""
    for path in sorted(localization.glob("*.xml")):
        language = path.stem
        body = path.read_text(encoding="utf-8")
        row = lambda i: f'<line size="1.0" id="{i}">{xml_text(TEXTS[i].get(language, TEXTS[i]["English"]))}</line>\n'
        own = re.compile(r'<line size="1.0" id="(46\d\d)">.*?</line>\n')
        body = own.sub(lambda m: row(int(m.group(1))) if int(m.group(1)) in TEXTS else "", body)
        present = {int(m.group(1)) for m in own.finditer(body)}
        missing = "".join(row(i) for i in sorted(TEXTS) if i in OWN_IDS and i not in present)
        last = None
        for last in own.finditer(body):
            pass
        at = last.end() if last else body.index("</root>")
        body = body[:at] + missing + body[at:]
        path.write_text(body, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    content = args.content
    ui = content / "scenes" / "ui"
    write(ui / "StoryDialog.json", story_dialog())
    write(ui / "EvidenceDialog.json", evidence_board())
    write(ui / "EvidenceShowcase.json", evidence_showcase())
    write(ui / "StoryHud.json", story_hud())
    services_path = ui / "HudServices.json"
    services = json.loads(services_path.read_text(encoding="utf-8"))
    replace_by_name(services["root"]["children"], controller_node())
    write(services_path, services)
    start_path = content / "scenes" / "Start.json"
    start = start_path.read_text(encoding="utf-8")
    start = add_include(start, '{ "include": "ui/GamePlayMenu.json" }', '{ "include": "ui/StoryHud.json" }')
    for file_name in ("EvidenceShowcase", "EvidenceDialog", "StoryDialog"):
        start = add_include(start, '{ "include": "ui/SkipStory_2_Dialog.json" }', f'{{ "include": "ui/{file_name}.json" }}')
    start_path.write_text(start, encoding="utf-8")
    write(content / "config" / "story_table.json", story_table())
    catalogue_path = content / "catalogue.json"
    catalogue = json.loads(catalogue_path.read_text(encoding="utf-8"))
    entry = {"address": "Config/StoryTable", "file": "config/story_table.json", "type": "json", "labels": ["Config"]}
    if not any(e.get("address") == entry["address"] for e in catalogue["entries"]):
        catalogue["entries"].insert(next(i for i, e in enumerate(catalogue["entries"]) if e.get("address") == "Config/App") + 1, entry)
        catalogue_path.write_text(json.dumps(catalogue, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")
    write_texts(content / "localization")


if __name__ == "__main__":
    main()
