#!/usr/bin/env python3
"""Places the notification, review and launcher-icon objects in the start
scene and the consent-step texts, the online gate and the device benchmark
in the loading scene.

Writes content/scenes/ui/Notifications.json and
content/scenes/ui/IconWorkLifecycle.json, includes them in
content/scenes/Start.json once, and replaces (or adds) the loading scene's
objects "ConsentTexts", "OnlineGate" and "DeviceAnalyzer"; the gate holds
back "StartUp", which starts inactive. Rerunnable.
"""
import argparse
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from scene_edit import add_include  # noqa: E402

# Text ids of content/localization (5500-5514).
ENGAGEMENT_TEXTS = [5500, 5501, 5502, 5503, 5504, 5505]
CHURN_TEXTS = [5506, 5507]
DAILY_TEXTS = [5508, 5509, 5510, 5511]
FREE_COINS_TEXT, FREE_HINTS_TEXT, PURCHASE_TEXT = 5512, 5513, 5514

# Emoji types: indexes of content/emoji/Emoji.xml.
KEY, MAGNIFIER, FERRIS_WHEEL, GIFT = 608, 604, 240, 208


def notification(name, notif_id):
    return {"notifName": name, "notifId": notif_id}


def coins(amount):
    return {"rewards": [{"itemType": "Coins", "amount": amount}]}


def hints(amount):
    return {"rewards": [{"itemType": "Hints", "amount": amount}]}


def emoji_set(name, before=(), after=()):
    return {"ime_notifikacije": name,
            "nizEmotikonaPreNotifikacije": [{"oneEmoji": e} for e in before],
            "nizEmotikonaPosleNotifikacije": [{"oneEmoji": e} for e in after]}


def notifications_root():
    manager = {
        "engagementNotificationTexts": ENGAGEMENT_TEXTS,
        "engagementNotifications": [notification("engagement_%d" % i, 110 + i) for i in range(4)],
        "conditionalNotificationTexts": CHURN_TEXTS,
        "conditionalNotifications": [notification("churn_%d" % i, 100 + i) for i in range(3)],
        "dailyRewardNotificationTexts": DAILY_TEXTS,
        "dailyRewardNotifications": [notification("daily_%d" % i, 103 + i) for i in range(7)],
        "freeCoinsNotificationTexts": [FREE_COINS_TEXT],
        "freeCoinsNotifications": [notification("free_coins", 117)],
        "freeHintsNotificationTexts": [FREE_HINTS_TEXT],
        "freeHintsNotifications": [notification("free_hints", 118)],
        "purchaseNotFinishedNotificationTexts": [PURCHASE_TEXT],
        "purchaseNotFinishedNotifications": [notification("purchase_not_finished", 119)],
        "churnReward1": coins(50),
        "churnReward2": coins(100),
        "freeCoinsReward1": coins(150),
        "motivationReward1": hints(1),
        "freeHintsReward1": hints(2),
    }
    emojis = {"notifEmotikoni": [emoji_set("engagement_1", before=[KEY]), emoji_set("engagement_2", after=[MAGNIFIER]),
                                 emoji_set("daily_1", before=[FERRIS_WHEEL]), emoji_set("daily_2", after=[GIFT])]}
    return {"root": {"name": "Notifications", "components": [
        {"type": "NotificationsManager", "fields": manager},
        {"type": "Emojis", "fields": emojis},
        {"type": "NotificationInit"},
        {"type": "GPlayAppReview", "fields": {"packageName": "com.deskbound.game"}},
    ]}}


def icons_root():
    return {"root": {"name": "IconWorkLifecycle", "components": [{"type": "IconWorkLifecycle"}]}}


def loading_objects():
    consent = {"name": "ConsentTexts", "components": [
        {"type": "LocalizationManager", "fields": {
            "universalFont": "Fonts/Latin", "arabicFont": "Fonts/Arabic", "koreanFont": "Fonts/CJK",
            "japanFont": "Fonts/CJK", "thaiFont": "Fonts/Latin", "chineseFont": "Fonts/CJK"}},
        {"type": "CustomDialogBridge"},
    ]}
    gate = {"name": "OnlineGate", "components": [
        {"type": "OnlineConnectionController", "fields": {"startObject": {"path": "StartUp"}}}]}
    # The rendering load: faint quads behind the loading canvas.
    load = [{"name": "Quad%d" % i, "position": [(i % 6) * 1.5 - 3.75, (i // 6) * 1.5 - 2.25, 5],
             "components": [{"type": "SpriteRenderer", "fields": {
                 "sprite": "Sprites/White", "color": [1, 1, 1, 0.02], "order": -100}}]} for i in range(24)]
    analyzer = {"name": "DeviceAnalyzer", "children": [
        {"name": "Manager", "components": [{"type": "DeviceAnalyzerManager"}]},
        {"name": "Benchmark", "components": [
            {"type": "DeviceAnalyzerController", "fields": {
                "renderAnalayzer": {"path": "DeviceAnalyzer/Benchmark", "component": "RenderAnalayzer"}}},
            {"type": "RenderAnalayzer", "fields": {
                "deviceAnalyzerController": {"path": "DeviceAnalyzer/Benchmark", "component": "DeviceAnalyzerController"},
                "holder": {"path": "DeviceAnalyzer/Benchmark/RenderLoad"}}},
        ], "children": [{"name": "RenderLoad", "active": False, "children": load}]},
    ]}
    return [consent, gate, analyzer]


def write(path, document):
    text = json.dumps(document, indent=1, ensure_ascii=False) + "\n"
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def update_loading(path):
    text = path.read_text(encoding="utf-8")
    scene = json.loads(text)
    ours = loading_objects()
    names = {o["name"] for o in ours}
    objects = [o for o in scene["objects"] if o.get("name") not in names]
    for o in objects:
        if o.get("name") == "StartUp":
            o["active"] = False
    at = next(i for i, o in enumerate(objects) if o.get("name") == "StartUp")
    scene["objects"] = objects[:at] + ours + objects[at:]
    new = json.dumps(scene, indent=1, ensure_ascii=False)
    if new != text:
        path.write_text(new, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    scenes = args.content / "scenes"
    write(scenes / "ui" / "Notifications.json", notifications_root())
    write(scenes / "ui" / "IconWorkLifecycle.json", icons_root())
    start_path = scenes / "Start.json"
    start = start_path.read_text(encoding="utf-8")
    start = add_include(start, "ui/BookPreviewCamera.json", '{ "include": "ui/Notifications.json" }')
    start = add_include(start, "ui/Notifications.json", '{ "include": "ui/IconWorkLifecycle.json" }')
    if start != start_path.read_text(encoding="utf-8"):
        start_path.write_text(start, encoding="utf-8")
    update_loading(scenes / "Loading.json")


if __name__ == "__main__":
    main()
