#!/usr/bin/env python3
"""Writes the wheel of fortune's scene parts with placeholder art.

    tools/generate_wheel_scenes.py [--content content]

In content/scenes/ui/SpinTheWheelDialog.json it gives each sector label its
three reward icons (coins, hints, skips) and a SpinTheWheelReward, puts the
31 rim lamps (LampsSpinTheWheel, three images each: off, dim, lit) under the
wheel, makes the pointer a SpinPinTrigger with a peg per sector, lists the
labels on the dialog and makes the control shown after a stop the spin
again for a video. It writes content/scenes/ui/SpinCollectRewardDialog.json,
the collect dialog (DailyorSpinRewardDialog). In content/scenes/ui/MainMenu.json
it adds the wheel's button (MainSpinButton, test id MainMenuSpinButton) on
lines of its own, once. Everything else in those scenes stays.
Rerunnable: a second run leaves no diff.
"""

import argparse
import json
import math
import pathlib

from generate_download_dialogs import AMBER, CLICK, CREAM, INK, button, call, dialog, localize, rect, text, write

CANVAS = "UI/DialogCanvas"
WHEEL = CANVAS + "/SpinTheWheelDialog/Frame/Panel"
COLLECT = CANVAS + "/SpinCollectRewardDialog/Frame/Panel"
MENU = CANVAS + "/MainMenu/Frame/Panel"
# The reward icons by item type: coins, hints, skips.
ICONS = [("Coins", [0.95, 0.78, 0.2, 1]), ("Hints", [0.4, 0.7, 1.0, 1]), ("Skips", [0.45, 0.85, 0.45, 1])]
LAMPS = 31
LAMP_RADIUS = 245
LAMP_IMAGES = [("Off", [0.35, 0.3, 0.25, 1]), ("Dim", [0.7, 0.6, 0.3, 1]), ("Lit", [1.0, 0.95, 0.55, 1])]


def image(name, color, pos=(0, 0), size=(0, 0), stretch=False, sprite="Sprites/UiCircle", active=True):
    node = {"name": name, "components": [
        rect(pos, size, stretch),
        {"type": "UiImage", "fields": {"sprite": sprite, "color": color, "raycastTarget": False}}]}
    if not active:
        node["active"] = False
    return node


def find(node, name):
    return next(c for c in node["children"] if c["name"] == name)


def put(children, node):
    """Replaces the child of the same name, or appends the node."""
    for i, c in enumerate(children):
        if c["name"] == node["name"]:
            children[i] = node
            return
    children.append(node)


def component(node, kind):
    return next((c for c in node["components"] if c["type"] == kind), None)


def set_component(node, kind, fields):
    existing = component(node, kind)
    if existing:
        existing["fields"] = fields
    else:
        node["components"].append({"type": kind, "fields": fields})


def reward_icons(path):
    return [image(kind, color, (-60, 0), (36, 36), active=False) for kind, color in ICONS], \
        [{"path": path + "/" + kind} for kind, _ in ICONS]


def lamps():
    children = []
    for i in range(LAMPS):
        angle = 2 * math.pi * i / LAMPS
        pos = (round(LAMP_RADIUS * math.sin(angle), 1), round(LAMP_RADIUS * math.cos(angle), 1))
        children.append({"name": "Lamp%d" % i, "components": [rect(pos, (18, 18))],
                         "children": [image(n, c, stretch=True, active=(k == 0)) for k, (n, c) in enumerate(LAMP_IMAGES)]})
    return {"name": "Lamps", "components": [rect((0, 60), (520, 520)), {"type": "LampsSpinTheWheel", "fields": {}}],
            "children": children}


def wheel_dialog(scene):
    panel = scene["root"]["children"][0]["children"][0]
    pivot = find(panel, "WheelPivot")
    labels = []
    for i in range(8):
        sector = find(pivot, "Sector%d" % i)
        path = WHEEL + "/WheelPivot/Sector%d" % i
        icons, refs = reward_icons(path)
        sector["children"] = icons
        set_component(sector, "SpinTheWheelReward", {"rewards": refs, "amountText": {"path": path, "component": "UiText"}})
        labels.append({"path": path, "component": "SpinTheWheelReward"})
    put(panel["children"], lamps())
    # The lamps sit under the wheel: just before it among the panel's children.
    names = [c["name"] for c in panel["children"]]
    lamp = panel["children"].pop(names.index("Lamps"))
    panel["children"].insert([c["name"] for c in panel["children"]].index("WheelPivot"), lamp)
    pointer = find(panel, "Pointer")
    set_component(pointer, "SpinPinTrigger", {"wheel": {"path": WHEEL, "component": "SpinTheWheelDialog"}, "pegs": 8})
    fields = component(panel, "SpinTheWheelDialog")["fields"]
    fields["spinTheWheelRewards"] = labels
    # After a stop the next spin is paid by a video.
    spin = find(panel, "Spin")
    set_component(spin, "Button", {"onClickCalls": {"calls": [call(WHEEL, "SpinTheWheelDialog", "SpinAgain"), CLICK]}})
    set_component(spin, "CorvaneTestId", {"testId": "SpinAgainButton"})
    label = find(spin, "Label")
    component(label, "UiText")["fields"]["text"] = "Spin again"
    set_component(label, "LocalizeMe", {"textId": 3505})
    return scene


def collect_dialog():
    name = "SpinCollectRewardDialog"
    icons = [image(kind, color, (0, 0), (120, 120), active=False) for kind, color in ICONS]
    holder = {"name": "RewardHolder", "components": [rect((0, 50), (120, 120))], "children": icons}
    amount = {"name": "Amount", "components": [
        rect((0, -50), (400, 70)),
        {"type": "UiText", "fields": {"text": "0", "fontSize": 48, "color": CREAM, "alignment": "MiddleCenter",
                                      "font": "Fonts/Text-Bold"}}]}
    fields = {"rewardHolder": {"path": COLLECT + "/Box/RewardHolder"},
              "rewardAmountText": {"path": COLLECT + "/Box/Amount", "component": "UiText"}}
    scene = dialog(name, name, {"type": "DailyorSpinRewardDialog", "fields": fields}, [
        text("Title", "You won!", 3508, (0, 180), (800, 80), 44),
        holder,
        amount,
        button("Collect", "Collect", 3004, (0, -170), [call(COLLECT, "DailyorSpinRewardDialog", "CollectButton")],
               test_id="SpinCollectButton"),
    ], size=(800, 520))
    # Back collects (the dialog's own handler), so the bus does not close it unpaid.
    component(scene, "DialogInstance")["fields"]["controlEscapeButton"] = False
    return scene


def menu_button():
    path = MENU + "/SpinButton"
    return {"name": "SpinButton", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [24, -220],
                                             "sizeDelta": [280, 120], "pivot": [0, 0.5]}},
        {"type": "UiImage", "fields": {"color": AMBER, "raycastTarget": True}},
        {"type": "Button", "fields": {"onClickCalls": {"calls": [
            call("Managers/SpinTheWheelController", "SpinTheWheelController", "MainSpinButtonClicked"), CLICK]}}},
        {"type": "MainSpinButton", "fields": {
            "button": {"path": path, "component": "Button"}, "icon": {"path": path, "component": "UiImage"},
            "timeLabel": {"path": path + "/Time"}, "timeText": {"path": path + "/Time", "component": "UiText"},
            "spinningLook": {"path": path + "/Glow"}}},
        {"type": "CorvaneTestId", "fields": {"testId": "MainMenuSpinButton"}}],
        "children": [
            image("Glow", [1.0, 0.95, 0.55, 0.35], stretch=True, sprite="Sprites/White", active=False),
            {"name": "Label", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                     "anchoredPosition": [0, 18], "sizeDelta": [260, 50]}},
                {"type": "UiText", "fields": {"text": "Lucky wheel", "fontSize": 32, "color": INK, "alignment": "MiddleCenter",
                                              "font": "Fonts/Text-Bold", "bestFit": True, "minSize": 14, "maxSize": 32}},
                localize(3507)]},
            {"name": "Time", "active": False, "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                     "anchoredPosition": [0, -30], "sizeDelta": [260, 40]}},
                {"type": "UiText", "fields": {"text": "", "fontSize": 28, "color": INK, "alignment": "MiddleCenter",
                                              "font": "Fonts/Text-Bold"}},
                {"type": "CorvaneTestId", "fields": {"testId": "MainMenuSpinTime"}}]}]}


def add_menu_button(path):
    """Inserts the button before the menu's BookBlocker, on lines of its own."""
    lines = path.read_text(encoding="utf-8").split("\n")
    if any('"name": "SpinButton"' in line for line in lines):
        return
    at = next(i for i, line in enumerate(lines) if line.strip() == '"name": "BookBlocker",') - 1
    indent = lines[at][:len(lines[at]) - len(lines[at].lstrip())]
    block = json.dumps(menu_button(), indent=2, ensure_ascii=False).split("\n")
    block = [indent + line for line in block]
    block[-1] += ","
    lines[at:at] = block
    path.write_text("\n".join(lines), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    ui = args.content / "scenes" / "ui"
    wheel = ui / "SpinTheWheelDialog.json"
    original = wheel.read_text(encoding="utf-8")
    scene = wheel_dialog(json.loads(original))
    tail = "\n" if original.endswith("\n") else ""
    wheel.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + tail, encoding="utf-8")
    write(ui / "SpinCollectRewardDialog.json", collect_dialog())
    add_menu_button(ui / "MainMenu.json")


if __name__ == "__main__":
    main()
