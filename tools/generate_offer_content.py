#!/usr/bin/env python3
"""Writes the screens and placeholder art of the remote-configured offers.

    tools/generate_offer_content.py [--content content]

Writes content/scenes/ui/NewSpecialOfferDialog.json (the offer dialog with
its four action buttons), NewSpecialOfferRewardDialog.json, the tester
dialog NewSpecialOfferCheatDialog.json, NewSpecialOfferIcons.json (the
three icon slots) and the placeholder pictures under content/sprites/offers/
(background, character, icon). Texts carry their text ids (4000-4099).
Rerunnable: the files are replaced whole.
"""

import argparse
import pathlib
import struct
import zlib

from generate_download_dialogs import AMBER, CREAM, INK, button, call, dialog, localize, rect, text, write

CANVAS = "UI/DialogCanvas"
ICONS = "UI/GameCanvas/NewSpecialOfferIcons"


def label(name, english, pos, size=(600, 60), font_size=34, text_id=None, active=True):
    node = {"name": name, "components": [
        rect(pos, size),
        {"type": "UiText", "fields": {"text": english, "fontSize": font_size, "color": CREAM, "alignment": "MiddleCenter",
                                      "font": "Fonts/Text-Bold", "bestFit": True, "minSize": 14, "maxSize": font_size}}]}
    if text_id is not None:
        node["components"].append(localize(text_id))
    if not active:
        node["active"] = False
    return node


def holder(name, pos, size, children, active=False):
    node = {"name": name, "components": [rect(pos, size)], "children": children}
    if not active:
        node["active"] = False
    return node


def ref(path, component=None):
    r = {"path": path}
    if component:
        r["component"] = component
    return r


def offer_button(panel, name, kind, english, text_id, pos, test_id):
    node = button(name, english, text_id, pos, [call(f"{panel}/Box/Buttons/{name}", "NewSpecialOfferButton", "OnButtonClick")],
                  test_id=test_id)
    node["active"] = False
    node["components"].append({"type": "NewSpecialOfferButton", "fields": {
        "buttonType": kind, "buttonLabelText": ref(f"{panel}/Box/Buttons/{name}/Label", "UiText")}})
    if kind == "Billing":
        # The label shows the store price, set by code.
        node["children"][0]["components"] = node["children"][0]["components"][:2]
    return node


def goods_row(name, amount_name, pos, width, icon, font_size):
    """An icon over an amount: one kind of goods of an offer."""
    return holder(name, pos, (width, width - 60), [
        {"name": "Icon", "components": [rect((0, icon // 3 - 3), (icon, icon)), {"type": "UiImage", "fields": {
            "sprite": "Sprites/OfferIcon", "color": [1, 1, 1, 1]}}]},
        label(amount_name, "0", (0, -(icon // 2 + 5)), (width, 50), font_size)])


def offer_dialog():
    name = "NewSpecialOfferDialog"
    panel = f"{CANVAS}/{name}/Frame/Panel"
    box = f"{panel}/Box"
    goods = lambda kind, pos: goods_row(f"{kind}Object", f"{kind}Text", pos, 180, 70, 30)
    fields = {
        "headerText": ref(f"{box}/Title", "UiText"), "descriptionText": ref(f"{box}/Description", "UiText"),
        "finePrintText": ref(f"{box}/FinePrint", "UiText"), "timerText": ref(f"{box}/Timer/Text", "UiText"),
        "discountText": ref(f"{box}/Discount/Text", "UiText"), "oldPriceText": ref(f"{box}/OldPrice/Text", "UiText"),
        "backgroundImage": ref(f"{box}/Background", "RawImage"), "characterImage": ref(f"{box}/CharacterHolder/Character", "RawImage"),
        "backgroundBackup": ref(f"{box}/BackgroundBackup"), "closeButton": ref(f"{box}/CloseButton", "Button"),
        "childButtons": [ref(f"{box}/Buttons/{b}", "NewSpecialOfferButton") for b in ("Buy", "Watch", "Collect", "Ok")],
        "timerObject": ref(f"{box}/Timer"), "resourcesHolder": ref(f"{box}/Resources"),
        "discountHolder": ref(f"{box}/Discount"), "oldPriceHolder": ref(f"{box}/OldPrice"),
        "coinsText": ref(f"{box}/Resources/CoinsObject/CoinsText", "UiText"),
        "hintsText": ref(f"{box}/Resources/HintsObject/HintsText", "UiText"),
        "skipsText": ref(f"{box}/Resources/SkipsObject/SkipsText", "UiText"),
        "coinsObject": ref(f"{box}/Resources/CoinsObject"), "hintsObject": ref(f"{box}/Resources/HintsObject"),
        "skipsObject": ref(f"{box}/Resources/SkipsObject"), "removeAdsObject": ref(f"{box}/Resources/RemoveAdsObject"),
    }
    close = button("CloseButton", "X", 4003, (440, 300), close=name, test_id="OfferCloseButton")
    close["components"][0] = rect((440, 300), (90, 90))
    return dialog(name, name, {"type": "NewSpecialOfferDialog", "fields": fields}, [
        {"name": "BackgroundBackup", "components": [rect(stretch=True), {"type": "UiImage", "fields": {
            "sprite": "Sprites/OfferBackground", "color": [1, 1, 1, 1]}}]},
        {"name": "Background", "active": False, "components": [rect(stretch=True), {"type": "RawImage", "fields": {}}]},
        holder("CharacterHolder", (-330, 40), (300, 420), [
            {"name": "Character", "components": [rect((0, 0), (300, 420)), {"type": "RawImage", "fields": {}}]}]),
        label("Title", "Special offer", (60, 270), (700, 80), 48, active=False),
        label("Description", "", (60, 170), (700, 110), 32, active=False),
        label("FinePrint", "", (0, -320), (900, 50), 22, active=False),
        holder("Timer", (60, 100), (400, 60), [label("Text", "", (0, 0), (400, 60), 30)]),
        holder("Resources", (60, -20), (720, 140), [
            goods("Coins", (-270, 0)), goods("Hints", (-90, 0)), goods("Skips", (90, 0)),
            holder("RemoveAdsObject", (270, 0), (180, 120), [label("Text", "No ads", (0, 0), (180, 60), 28, 4005)])]),
        holder("OldPrice", (-120, -140), (260, 60), [label("Text", "", (0, 0), (260, 60), 28)]),
        holder("Discount", (140, -140), (200, 60), [label("Text", "", (0, 0), (200, 60), 32)]),
        {"name": "Buttons", "components": [rect((60, -230), (420, 100))], "children": [
            offer_button(panel, "Buy", "Billing", "", 4000, (0, 0), "OfferBuyButton"),
            offer_button(panel, "Watch", "RewardedVideo", "Watch video", 4002, (0, 0), "OfferWatchButton"),
            offer_button(panel, "Collect", "CollectResources", "Collect", 4001, (0, 0), "OfferCollectButton"),
            offer_button(panel, "Ok", "Close", "OK", 4003, (0, 0), "OfferOkButton")]},
        close,
    ], size=(1000, 700))


def reward_dialog():
    name = "NewSpecialOfferRewardDialog"
    panel = f"{CANVAS}/{name}/Frame/Panel"
    box = f"{panel}/Box"
    row = lambda kind, pos: goods_row(f"Reward{kind}", "Amount", pos, 220, 80, 32)
    fields = {"rewardCoins": ref(f"{box}/RewardCoins"), "rewardHints": ref(f"{box}/RewardHints"),
              "rewardSkips": ref(f"{box}/RewardSkips"), "rewardRemoveAds": ref(f"{box}/RewardRemoveAds"),
              "rewardAmount_coins_Text": ref(f"{box}/RewardCoins/Amount", "UiText"),
              "rewardAmount_hints_Text": ref(f"{box}/RewardHints/Amount", "UiText"),
              "rewardAmount_skips_Text": ref(f"{box}/RewardSkips/Amount", "UiText")}
    component = {"type": "NewSpecialOfferRewardDialog", "fields": fields}
    dlg = dialog(name, name, component, [
        text("Title", "You got", 4006, (0, 180), font_size=44),
        row("Coins", (-330, 20)), row("Hints", (-110, 20)), row("Skips", (110, 20)),
        holder("RewardRemoveAds", (330, 20), (220, 140), [label("Text", "No ads", (0, 0), (220, 60), 28, 4005)]),
        button("Collect", "Collect", 4001, (0, -180), [call(panel, "NewSpecialOfferRewardDialog", "CollectButton")],
               test_id="OfferRewardCollect")])
    # The dialog grants nothing itself; its own back handling flies the icons.
    dlg["components"][1]["fields"]["controlEscapeButton"] = False
    return dlg


CHEAT_BUTTONS = [
    ("Purchase 0", "SetPurchaseToZero"), ("Purchase 2.99", "TestSimulatePurchase_299"),
    ("Purchase 9.99", "TestSimulatePurchase_999"), ("Interstitial", "TestSimulateInterstitialAdShown"),
    ("Level complete", "TestSimulateLevelComplete"), ("Rewarded video", "TestSimulateRewardedAdWatched"),
    ("Low balance", "TestSimulateLowBalance"), ("Session", "TestSimulateSessionCount"),
    ("Ads removed", "TestSimulateAdsRemoved"), ("Wipe offers", "TestDeletePrefsForOffesrs"),
    ("Active offers", "TestShowActiveOffersInfo"), ("Starter pack", "ForceActivateStarterPack"),
    ("Standard pack", "ForceActivateStandardPack"), ("Temporary pack", "ForceActivateTempPack"),
]


def cheat_dialog():
    name = "NewSpecialOfferCheatDialog"
    panel = f"{CANVAS}/{name}/Frame/Panel"
    children = [text("Title", "Offer tests", 4007, (0, 300), font_size=40)]
    for i, (english, method) in enumerate(CHEAT_BUTTONS):
        x, y = (-210 if i % 2 == 0 else 210), 200 - (i // 2) * 80
        node = button(method, english, 4007, (x, y), [call(panel, "NewSpecialOfferCheatDialog", method)])
        node["children"][0]["components"] = node["children"][0]["components"][:2]
        node["components"][0] = rect((x, y), (380, 66))
        children.append(node)
    children.append(button("Close", "Close", 4003, (0, -370), close=name))
    return dialog(name, name, {"type": "NewSpecialOfferCheatDialog", "fields": {"cooldownDuration": 2}}, children, size=(900, 860))


def icons():
    slots = []
    for i in range(3):
        slot = f"{ICONS}/Slot{i}"
        slots.append({"name": f"Slot{i}", "components": [
            rect((-880 + 0, 300 - i * 150), (130, 130)),
            {"type": "NewSpecialOfferIconButton", "fields": {
                "slotIndex": i, "visualContainer": ref(f"{slot}/Visual"), "iconImage": ref(f"{slot}/Visual/Icon", "RawImage"),
                "timerText": ref(f"{slot}/Visual/Timer", "UiText"), "timerObject": ref(f"{slot}/Visual/Timer"),
                "button": ref(f"{slot}/Visual", "Button")}}],
            "children": [{"name": "Visual", "active": False, "components": [
                rect(stretch=True), {"type": "UiImage", "fields": {"color": [0, 0, 0, 0.01], "raycastTarget": True}},
                {"type": "Button", "fields": {"onClickCalls": {"calls": [call(slot, "NewSpecialOfferIconButton", "OnButtonClick")]}}},
                {"type": "CorvaneTestId", "fields": {"testId": f"OfferIcon{i}"}}],
                "children": [
                    {"name": "Icon", "components": [rect((0, 10), (110, 110)), {"type": "RawImage", "fields": {}}]},
                    label("Timer", "", (0, -60), (160, 40), 24)]}]})
    return {"name": "NewSpecialOfferIcons", "components": [rect(stretch=True)], "children": slots}


def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def art(folder):
    folder.mkdir(parents=True, exist_ok=True)
    stripes = lambda x, y: (90 + (x + y) // 16 % 2 * 40, 40, 110, 255)
    figure = lambda x, y: (240, 200, 120, 255) if (x - 32) ** 2 + (y - 28) ** 2 < 400 or abs(x - 32) < 18 < y else (0, 0, 0, 0)
    star = lambda x, y: (250, 190, 40, 255) if abs(x - 32) + abs(y - 32) < 28 else (0, 0, 0, 0)
    (folder / "Background.png").write_bytes(png(128, 80, stripes))
    (folder / "Character.png").write_bytes(png(64, 96, figure))
    (folder / "Icon.png").write_bytes(png(64, 64, star))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    ui = args.content / "scenes" / "ui"
    write(ui / "NewSpecialOfferDialog.json", offer_dialog())
    write(ui / "NewSpecialOfferRewardDialog.json", reward_dialog())
    write(ui / "NewSpecialOfferCheatDialog.json", cheat_dialog())
    write(ui / "NewSpecialOfferIcons.json", icons())
    art(args.content / "sprites" / "offers")


if __name__ == "__main__":
    main()
