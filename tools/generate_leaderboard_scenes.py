#!/usr/bin/env python3
"""Writes the live event's leaderboard scenes with placeholder art.

    tools/generate_leaderboard_scenes.py [--content content]

Writes content/scenes/ui/LiveOpsLeaderboardDialog.json (dialog 48): a scroll
view whose column holds 20 rows, each after a spacer, and a spacer after the
last; the climbing copy of the player's row on a layer beside the column;
the timer, the collect and close buttons and the reward bubble. Adds the
leaderboard panel to the level-done dialog (content/scenes/ui/
LevelDoneDialog.json: its frame gets an animator whose "ShowDialogWithLB"
shows the panel beside the dialog's box, "ShowDialogNoLB" the box alone),
writes that animator's controller and clips, the fallback avatar picture
(content/sprites/liveops/DefaultAvatar.png, the controller's default
`defaultAvatars`) and their catalogue entries, and gives
content/scenes/Start.json the dialog. Rerunnable: generated files are
replaced whole, and only those objects and entries change in the others.
"""

import argparse
import json
import pathlib
import struct
import zlib

CANVAS = "UI/DialogCanvas/"
DIALOG = "LiveOpsLeaderboardDialog"
ROOT = CANVAS + DIALOG + "/Frame/Panel"
LEVEL_DONE = CANVAS + "LevelDoneDialog/Frame/Panel"
PAIRS = 20  # the shipped maxParticipantsPerTable
ROW_W, ROW_H, PAIR = 800, 150, 160

LIGHT = [0.95, 0.9, 0.7, 1]
DARK = [0.12, 0.1, 0.08, 1]
ME = [1, 0.82, 0.3, 1]
MEDALS = [[0.98, 0.8, 0.2, 1], [0.78, 0.8, 0.85, 1], [0.8, 0.5, 0.25, 1], [0.35, 0.32, 0.4, 1]]
TITLE_TEXT, LOADING_TEXT = 5313, 10  # "Leaderboard", "Loading..."


def rect(x=0, y=0, w=0, h=0, full=False, anchor=(0.5, 0.5), pivot=None):
    if full:
        f = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    else:
        f = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def image(color, ray=False):
    return {"type": "UiImage", "fields": {"color": color, "raycastTarget": ray}}


def node(name, comps, children=(), active=True):
    o = {"name": name, "components": comps, "children": list(children)}
    if not active:
        o["active"] = False
    return o


def box(name, x, y, w, h, color, children=(), active=True):
    return node(name, [rect(x, y, w, h), image(color)], children, active)


def text(name, x, y, w, h, t, size, color=LIGHT, tid=0, align="MiddleCenter", font="Fonts/Text-Bold", active=True):
    fields = {"text": t, "fontSize": size, "color": color, "alignment": align, "bestFit": True, "minSize": 14, "maxSize": size}
    if font:
        fields["font"] = font
    comps = [rect(x, y, w, h), {"type": "UiText", "fields": fields}]
    if tid:
        comps.append({"type": "LocalizeMe", "fields": {"textId": tid}})
    return node(name, comps, active=active)


def button(name, x, y, w, h, target, comp, method, label, tid=0, active=True):
    comps = [rect(x, y, w, h), image([0.85, 0.62, 0.25, 1], True),
             {"type": "Button", "fields": {"onClickCalls": {"calls": [
                 {"target": {"path": target}, "component": comp, "method": method},
                 {"target": {"path": "Audio/ButtonClick"}, "component": "AudioSource", "method": "PlayOneShot"}]}}}]
    return node(name, comps, [text("Label", 0, 0, w - 20, h - 10, label, 30, DARK, tid)], active)


def ref(path, comp=None):
    r = {"path": path}
    if comp:
        r["component"] = comp
    return r


def row_parts(path, width, button_room=False):
    """The visuals of a row or its copy, and the fields naming them."""
    x0, x1 = -width / 2, width / 2
    small = width < 600
    size = 28 if small else 34
    avatar = 80 if small else 110
    rank_x = x0 + (40 if small else 60)
    avatar_x = rank_x + (70 if small else 110)
    name_from = avatar_x + avatar / 2 + 10
    points_w = 130 if small else 160
    name_to = x1 - points_w - (90 if button_room else 10)
    children = [
        box("Background", 0, 0, width, ROW_H, [0.28, 0.25, 0.31, 1]),
        box("Mark", 0, 0, width, ROW_H, [0.55, 0.42, 0.15, 0.55], active=False),
    ] + [box("Medal%d" % k, rank_x, 0, 64 if small else 80, 64 if small else 80, MEDALS[k], active=(k == 3)) for k in range(4)] + [
        text("Rank", rank_x, 0, 64, 56, "", size, DARK),
        node("Avatar", [rect(avatar_x, 0, avatar, avatar), {"type": "RawImage", "fields": {"texture": AVATAR_ADDRESS}}]),
        text("Name", (name_from + name_to) / 2, 0, name_to - name_from, 60, "", size, LIGHT, align="MiddleLeft"),
        text("AltName", (name_from + name_to) / 2, 0, name_to - name_from, 60, "", size, LIGHT, align="MiddleLeft", font="",
             active=False),
        text("Points", x1 - points_w / 2 - 10, 0, points_w, 60, "", size - 4, LIGHT, align="MiddleRight"),
    ]
    fields = {"rankText": ref(path + "/Rank", "UiText"), "nameText": ref(path + "/Name", "UiText"),
              "alternativeName": ref(path + "/AltName", "UiText"), "balansText": ref(path + "/Points", "UiText"),
              "playerAvatar": ref(path + "/Avatar", "RawImage"),
              "medalsObjs": [ref(path + "/Medal%d" % k) for k in range(4)], "mark": ref(path + "/Mark"),
              "meColor": ME, "othersColor": LIGHT}
    return children, fields


def column(base, width, with_bubble):
    """The spacers and rows of a column at `base`."""
    out = []
    for i in range(PAIRS + 1):
        out.append(node("Spacer%d" % i, [rect(0, 0, width, 0), {"type": "LeaderboardEmptyField", "fields": {
            "targetHeight": PAIR, "speed": 300}}]))
        if i == PAIRS:
            break
        path = base + "/LeaderboardRow%d" % i
        children, fields = row_parts(path, width, with_bubble)
        if with_bubble:
            children.append(button("RewardButton", width / 2 - 220, 0, 64, 64, path, "PlayerFieldLeaderBoard",
                                   "RewardInfoButtonClicked", "?"))
            children.append(node("BubblePosition", [rect(width / 2 - 220, 110, 10, 10)]))
            fields["liveOpsLeaderBoardDialog"] = ref(ROOT, "LiveOpsLeaderBoardDialog")
            fields["bubblePosition"] = ref(path + "/BubblePosition", "RectTransform")
        out.append(node("LeaderboardRow%d" % i, [rect(0, 0, width, PAIR), {"type": "PlayerFieldLeaderBoard", "fields": fields}],
                        children, active=False))
    return out


def scroll_view(base, x, y, w, h, extra=(), bubbles=False):
    """A vertical scroll view at `base` + "/Scroll" with the column of rows."""
    scroll = base + "/Scroll"
    col = scroll + "/Viewport/Column"
    col_node = node("Column", [
        rect(0, 0, 0, 0, anchor=(0.5, 1), pivot=(0.5, 1)),
        {"type": "VerticalLayoutGroup", "fields": {"paddingTop": 8, "childAlignment": "UpperCenter", "controlContentHeight": True}},
    ], column(col, w - 20, bubbles))
    col_node["components"][0]["fields"].update({"anchorMin": [0, 1], "anchorMax": [1, 1]})
    viewport = node("Viewport", [rect(full=True), {"type": "RectMask2D"}], [col_node] + list(extra))
    return node("Scroll", [rect(x, y, w, h), image([0.16, 0.14, 0.18, 1], True),
                           {"type": "ScrollRect", "fields": {"content": ref(col, "RectTransform"),
                                                              "viewport": ref(scroll + "/Viewport", "RectTransform"),
                                                              "vertical": True, "horizontal": False,
                                                              "movementType": "Clamped"}}], [viewport])


def leaderboard_dialog():
    scroll = ROOT + "/Box/Scroll"
    layer = scroll + "/Viewport/DummyLayer"
    dummy_path = layer + "/DummyPlayer"
    dummy_children, dummy_fields = row_parts(dummy_path, ROW_W, True)
    dummy_fields.update({"verticalSpeed": 300, "endVerticalPosition": 200})
    dummy = node("DummyPlayer", [rect(0, 0, ROW_W, ROW_H, anchor=(0.5, 1)),
                                 {"type": "DummyPlayerLeaderBoard", "fields": dummy_fields}], dummy_children, active=False)
    dummy_layer = node("DummyLayer", [rect(0, 0, 0, 0, anchor=(0.5, 1), pivot=(0.5, 1))], [dummy], active=False)
    dummy_layer["components"][0]["fields"].update({"anchorMin": [0, 1], "anchorMax": [1, 1]})
    bubble_path = ROOT + "/Box/BubbleInfo"
    bubble = node("BubbleInfo", [rect(0, 0, 320, 170), image([0.98, 0.95, 0.85, 1], True), {"type": "BubbleRewardInfo", "fields": {
        "trophies": [ref(bubble_path + "/Trophy%d" % k) for k in range(4)],
        "parts": [ref(bubble_path + "/" + p) for p in ("Coins", "Hints", "Skips")],
        "rewardTexts": [ref(bubble_path + "/" + p + "/Amount", "UiText") for p in ("Coins", "Hints", "Skips")]}}],
        [box("Trophy%d" % k, -120, 30, 60, 60, MEDALS[k], active=False) for k in range(4)] +
        [box(p, -40 + 80 * k, -40, 70, 70, c, [text("Amount", 0, -45, 80, 30, "", 24, DARK)], active=False)
         for k, (p, c) in enumerate([("Coins", MEDALS[0]), ("Hints", [0.6, 0.8, 0.98, 1]), ("Skips", [0.7, 0.95, 0.6, 1])])],
        active=False)
    content = [
        text("Title", 0, 440, 600, 70, "Leaderboard", 52, LIGHT, TITLE_TEXT),
        box("TimerHolder", 0, 350, 360, 56, [0.3, 0.26, 0.32, 1], [text("Timer", 0, 0, 340, 50, "", 34)]),
        scroll_view(ROOT + "/Box", 0, -20, ROW_W + 40, 580, [dummy_layer], bubbles=True),
        button("CollectButton", 0, -430, 320, 80, ROOT, "LiveOpsLeaderBoardDialog", "CollectRewardButtonClicked", "Collect",
               3004, active=False),
        button("CloseButton", 400, 440, 80, 80, ROOT, "LiveOpsLeaderBoardDialog", "CloseButton", "X"),
        button("InfoButton", -400, 440, 80, 80, ROOT, "LiveOpsLeaderBoardDialog", "InfoButtonClicked", "i"),
        bubble,
    ]
    fields = {"playersHolderWorld": ref(scroll + "/Viewport/Column", "RectTransform"),
              "timertext": ref(ROOT + "/Box/TimerHolder/Timer", "UiText"),
              "collectRewardButton": ref(ROOT + "/Box/CollectButton"), "dummyPlayer": ref(dummy_path),
              "dummyList": ref(layer, "RectTransform"), "bubbleInfo": ref(bubble_path)}
    b = box("Box", 0, 0, ROW_W + 100, 1000, [0.2, 0.18, 0.22, 1], content)
    b["components"][1]["fields"]["raycastTarget"] = True
    panel = node("Panel", [rect(full=True), image([0, 0, 0, 0.6], True),
                           {"type": "LiveOpsLeaderBoardDialog", "fields": fields}], [b], active=False)
    return node(DIALOG, [rect(full=True), {"type": "DialogInstance", "fields": {
        "dialogInstanceId": "LiveOpsLeaderboardDialog", "controlEscapeButton": False, "blockGameplay": True}}],
        [node("Frame", [rect(full=True)], [panel])])


def level_done_panel():
    """The leaderboard beside the level-done dialog's box."""
    base = LEVEL_DONE + "/LeaderboardPanel"
    width = 480
    fields = {"playersHolderWorld": ref(base + "/Scroll/Viewport/Column", "RectTransform"),
              "timertext": ref(base + "/TimerHolder/Timer", "UiText"), "fieldSize": PAIR,
              "timerHolder": ref(base + "/TimerHolder"), "loader": ref(base + "/Loader")}
    p = node("LeaderboardPanel", [rect(700, 0, width, 600), image([0.2, 0.18, 0.22, 1], True),
                                  {"type": "LiveOpsLeaderBoardLevelDone", "fields": fields}], [
        text("Title", 0, 265, 420, 50, "Leaderboard", 36, LIGHT, TITLE_TEXT),
        box("TimerHolder", 0, 215, 240, 44, [0.3, 0.26, 0.32, 1], [text("Timer", 0, 0, 220, 40, "", 28)]),
        scroll_view(base, 0, -60, width - 20, 460),
        box("Loader", 0, -60, width - 20, 460, [0.16, 0.14, 0.18, 1], [text("Label", 0, 0, 300, 60, "Loading...", 30, LIGHT, LOADING_TEXT)]),
    ], active=False)
    return p


def clip(name, panel, board):
    return {"name": name, "length": 0.01, "wrapMode": "ClampForever",
            "active": [{"path": "Panel", "keys": [{"time": 0, "value": panel}]},
                       {"path": "Panel/LeaderboardPanel", "keys": [{"time": 0, "value": board}]}]}


def level_done_controller():
    return {"name": "LevelDoneDialog",
            "parameters": [{"name": t, "type": "Trigger"} for t in ("ShowDialogNoLB", "ShowDialogWithLB", "CloseDialog")],
            "layers": [{"name": "Base", "defaultState": "Hidden",
                        "states": [{"name": "Hidden", "clip": "Animations/LevelDoneHidden"},
                                   {"name": "Shown", "clip": "Animations/LevelDoneShown"},
                                   {"name": "ShownWithLB", "clip": "Animations/LevelDoneShownWithLB"}],
                        "transitions": [
                            {"from": "AnyState", "to": "Shown", "conditions": [{"parameter": "ShowDialogNoLB", "mode": "If"}]},
                            {"from": "AnyState", "to": "ShownWithLB", "conditions": [{"parameter": "ShowDialogWithLB", "mode": "If"}]},
                            {"from": "AnyState", "to": "Hidden", "conditions": [{"parameter": "CloseDialog", "mode": "If"}]}]}]}


ANIMATIONS = {
    "LevelDoneDialog.controller.json": ("Animations/LevelDoneDialog", "AnimatorController", level_done_controller()),
    "LevelDoneHidden.clip.json": ("Animations/LevelDoneHidden", "AnimationClip", clip("LevelDoneHidden", False, False)),
    "LevelDoneShown.clip.json": ("Animations/LevelDoneShown", "AnimationClip", clip("LevelDoneShown", True, False)),
    "LevelDoneShownWithLB.clip.json": ("Animations/LevelDoneShownWithLB", "AnimationClip", clip("LevelDoneShownWithLB", True, True)),
}
AVATAR_ADDRESS = "Sprites/LiveOpsDefaultAvatar"
AVATAR_FILE = "sprites/liveops/DefaultAvatar.png"


def add_level_done_panel(path):
    scene = json.loads(path.read_text(encoding="utf-8"))
    frame = scene["children"][0]
    frame["components"] = [c for c in frame["components"] if c["type"] != "Animator"]
    frame["components"].append({"type": "Animator", "fields": {"controller": "Animations/LevelDoneDialog"}})
    panel = frame["children"][0]
    panel["children"] = [c for c in panel["children"] if c["name"] != "LeaderboardPanel"] + [level_done_panel()]
    path.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def png(width, height, pixel):
    """A PNG of RGBA pixels from pixel(x, y)."""
    raw = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def default_avatar():
    """A grey head and shoulders on a soft blue disc."""
    n = 64
    def pixel(x, y):
        cx, cy = x - n / 2 + 0.5, y - n / 2 + 0.5
        if cx * cx + cy * cy > (n / 2) ** 2:
            return (0, 0, 0, 0)
        head = cx * cx + (cy + 8) ** 2 < 11 ** 2
        body = cy > 8 and cx * cx + (cy - 30) ** 2 < 22 ** 2
        return (215, 215, 222, 255) if head or body else (92, 118, 158, 255)
    return png(n, n, pixel)


def add_catalogue_entries(path):
    catalogue = json.loads(path.read_text(encoding="utf-8"))
    entries = catalogue["entries"]
    mine = [{"address": a, "file": "animations/" + f, "type": "json", "labels": [label]} for f, (a, label, _) in ANIMATIONS.items()]
    mine.append({"address": AVATAR_ADDRESS, "file": AVATAR_FILE, "type": "sprite", "labels": ["Sprite"], "pixelsPerUnit": 100})
    addresses = {e["address"] for e in mine}
    kept = [e for e in entries if e.get("address") not in addresses]
    at = next((i + 1 for i, e in enumerate(kept) if e.get("address") == "Sprites/OfferIcon"), len(kept))
    catalogue["entries"] = kept[:at] + mine + kept[at:]
    path.write_text(json.dumps(catalogue, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def add_to_start(path):
    """The dialog after the level-done dialog."""
    s = path.read_text(encoding="utf-8")
    include = '{ "include": "ui/%s.json" },' % DIALOG
    if include not in s:
        anchor = '{ "include": "ui/LevelDoneDialog.json" },'
        at = s.index(anchor)
        indent = s[s.rindex("\n", 0, at) + 1:at]
        s = s[:at + len(anchor)] + "\n" + indent + include + s[at + len(anchor):]
    path.write_text(s, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    ui = args.content / "scenes" / "ui"
    (ui / (DIALOG + ".json")).write_text(json.dumps(leaderboard_dialog(), indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    add_level_done_panel(ui / "LevelDoneDialog.json")
    for name, (_, _, doc) in ANIMATIONS.items():
        (args.content / "animations" / name).write_text(json.dumps(doc, indent=2) + "\n", encoding="utf-8")
    avatar = args.content / AVATAR_FILE
    avatar.parent.mkdir(parents=True, exist_ok=True)
    avatar.write_bytes(default_avatar())
    add_catalogue_entries(args.content / "catalogue.json")
    add_to_start(args.content / "scenes" / "Start.json")


if __name__ == "__main__":
    main()
