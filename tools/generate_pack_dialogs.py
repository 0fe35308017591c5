#!/usr/bin/env python3
"""Writes the older offers' dialog scenes with placeholder art.

    tools/generate_pack_dialogs.py [--content content]

Writes content/scenes/ui/SpecialOffer{Starter,Standard,Temp}PackDialog.json,
SpecialOfferRewardedVideoDialog.json, SpecialOfferCouponDialog.json and
SpecialOfferDiscount{,Xmas}Dialog.json and the packs' success dialogs
PackPurchase{Starter,Standard,Temp}Dialog.json, each opened by its dialog id. Texts
carry their text ids (4100-4199). Rerunnable: the files are replaced whole.
It also gives the offers' controller in content/scenes/ui/HudServices.json
its packs, video offers, coupon and discount (the paid packs are the same
items as the store catalogue's in content/scenes/Start.json, where the
standard and temporary packs are added, with their products on the local
store), leaving the rest of that scene as it is. The level-done dialog's
continue button starts the paid packs, and the main menu gets a button per
pack (content/scenes/ui/LevelDoneDialog.json, MainMenu.json; only those
objects change).
"""

import argparse
import json
import pathlib

from generate_shop_scene import add_to_store

CANVAS = 'UI/DialogCanvas/'

def rect(x=0, y=0, w=0, h=0, full=False):
    if full:
        f = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    else:
        f = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    return {"type": "RectTransform", "fields": f}

def image(color, ray=False):
    return {"type": "UiImage", "fields": {"color": color, "raycastTarget": ray}}

LIGHT = [0.95, 0.9, 0.7, 1]
DARK = [0.12, 0.1, 0.08, 1]

def label(name, x, y, w, h, t, size, tid=0, color=LIGHT, children=None):
    comps = [rect(x, y, w, h), {"type": "UiText", "fields": {"text": t, "fontSize": size, "color": color, "alignment": "MiddleCenter",
             "font": "Fonts/Text-Bold", "bestFit": True, "minSize": 14, "maxSize": size}}]
    if tid:
        comps.append({"type": "LocalizeMe", "fields": {"textId": tid}})
    o = {"name": name, "components": comps}
    if children:
        o["children"] = children
    return o

def box(name, x, y, w, h, color, children=()):
    return {"name": name, "components": [rect(x, y, w, h), image(color)], "children": list(children)}

def button(name, x, y, w, h, calls, tid, t, testId, close=None, then=()):
    comps = [rect(x, y, w, h), image([0.85, 0.62, 0.25, 1], True),
             {"type": "Button", "fields": {"onClickCalls": {"calls": calls + [
                 {"target": {"path": "Audio/ButtonClick"}, "component": "AudioSource", "method": "PlayOneShot"}]}}}]
    if close:
        comps.append({"type": "ButtonAction", "fields": {"openDialogs": list(then), "closeDialogs": [close]}})
    comps.append({"type": "CorvaneTestId", "fields": {"testId": testId}})
    lab = {"name": "Label", "components": [rect(full=True), {"type": "UiText", "fields": {"text": t, "fontSize": 32, "color": DARK,
           "alignment": "MiddleCenter", "font": "Fonts/Text-Bold", "bestFit": True, "minSize": 14, "maxSize": 32}}]}
    if tid:
        lab["components"].append({"type": "LocalizeMe", "fields": {"textId": tid}})
    return {"name": name, "components": comps, "children": [lab]}

def dialog(name, dialogId, comp, fields, content, escape=True):
    base = CANVAS + name + '/Frame/Panel'
    def resolve(v):
        if isinstance(v, str) and v.startswith('@'):
            return base + '/Box/' + v[1:]
        if isinstance(v, dict):
            return {k: resolve(x) for k, x in v.items()}
        if isinstance(v, list):
            return [resolve(x) for x in v]
        return v
    def fix(o):
        for c in o.get("components", []):
            c["fields"] = resolve(c.get("fields", {}))
        for ch in o.get("children", []):
            fix(ch)
    b = box("Box", 0, 0, 1000, 620, [0.2, 0.18, 0.22, 1], content)
    b["components"][1]["fields"]["raycastTarget"] = True
    fix(b)
    panel = {"name": "Panel", "active": False, "components": [rect(full=True), image([0, 0, 0, 0.6], True),
             {"type": comp, "fields": resolve(fields)}], "children": [b]}
    return {"name": name, "components": [rect(full=True), {"type": "DialogInstance", "fields": {
        "dialogInstanceId": dialogId, "controlEscapeButton": escape, "blockGameplay": True}}],
        "children": [{"name": "Frame", "components": [rect(full=True)], "children": [panel]}]}

def ref(p, c=None):
    r = {"path": '@' + p}
    if c:
        r["component"] = c
    return r

def call(name, comp, method):
    return [{"target": {"path": CANVAS + name + '/Frame/Panel'}, "component": comp, "method": method}]

GOLD = [0.98, 0.8, 0.2, 1]
def pack(name, dialogId, packType, titleId, titleText, tag):
    c = "SpecialOfferPackDialog"
    content = [
        label("Title", 0, 250, 800, 70, titleText, 48, titleId),
        box("Coins", -300, 60, 220, 220, [0.3, 0.26, 0.32, 1], [
            box("Icon", 0, 40, 110, 110, GOLD),
            label("OldCoins", 0, -40, 200, 40, "", 26),
            label("NewCoins", 0, -80, 200, 50, "", 40)]),
        box("Hints", 0, 120, 160, 120, [0.3, 0.26, 0.32, 1], [box("Icon", 0, 20, 70, 70, [0.6, 0.8, 0.98, 1]), label("Count", 0, -40, 140, 40, "", 30)]),
        box("Skips", 200, 120, 160, 120, [0.3, 0.26, 0.32, 1], [box("Icon", 0, 20, 70, 70, [0.7, 0.95, 0.6, 1]), label("Count", 0, -40, 140, 40, "", 30)]),
        box("NoAds", 100, -20, 160, 120, [0.3, 0.26, 0.32, 1], [label("Label", 0, 0, 140, 60, "No ads", 28, 4107)]),
        label("Badge", 380, 250, 140, 60, "", 34, 0, GOLD),
        label("OldPrice", -120, -170, 220, 50, "", 30),
        label("EndsIn", 120, -170, 260, 40, "Offer ends in", 26, 4113, children=None),
        label("Time", 120, -205, 260, 40, "", 28),
        button("Buy", -150, -265, 260, 80, call(name, c, "BuyButton"), 0, "", "PackBuy_" + tag),
        button("Close", 150, -265, 260, 80, [], 12, "Close", "PackClose_" + tag, close=dialogId),
    ]
    content[9]["children"][0]["name"] = "NewPrice"
    fields = {"packType": packType, "titles": [ref("Title")], "ownTitle": ref("Title"),
              "newPriceText": ref("Buy/NewPrice", "UiText"), "oldPriceText": ref("OldPrice", "UiText"),
              "timeText": ref("Time", "UiText"), "badgeText": ref("Badge", "UiText"),
              "coinsRewardObject": ref("Coins"), "hintsRewardObject": ref("Hints"), "skipsRewardObject": ref("Skips"),
              "removeAdsRewardObject": ref("NoAds"), "hintsCount": ref("Hints/Count", "UiText"),
              "skipsCount": ref("Skips/Count", "UiText"), "oldCoinText": ref("Coins/OldCoins", "UiText"),
              "newCointText": ref("Coins/NewCoins", "UiText"),
              "rewardsTransforms": [ref("Hints", "RectTransform"), ref("Skips", "RectTransform"), ref("NoAds", "RectTransform")],
              "positions": [[0, 120], [200, 120], [100, -20], [40, 90], [240, 90], [140, 60]]}
    return dialog(name, dialogId, c, fields, content)

def video():
    name, c = "SpecialOfferRewardedVideoDialog", "SpecialOfferRewardedVideoDialog"
    def reward(n, x, color):
        return box(n, x, 40, 200, 200, [0.3, 0.26, 0.32, 1], [box("Icon", 0, 30, 100, 100, color), label("Amount", 0, -60, 180, 50, "", 36)])
    content = [label("Title", 0, 240, 800, 70, "Watch a video and get", 44, 4114),
               reward("Coins", -240, GOLD), reward("Hints", 0, [0.6, 0.8, 0.98, 1]), reward("Skips", 240, [0.7, 0.95, 0.6, 1]),
               button("Watch", -150, -220, 260, 80, call(name, c, "WatchVideoButtonClicked"), 4106, "Watch", "VideoOfferWatch"),
               button("Cancel", 150, -220, 260, 80, call(name, c, "CancelButtonClick"), 4115, "No, thanks", "VideoOfferCancel")]
    fields = {"coinsReward": ref("Coins/Amount", "UiText"), "hintsReward": ref("Hints/Amount", "UiText"),
              "skipsReward": ref("Skips/Amount", "UiText"), "coinsRewardHolder": ref("Coins"),
              "hintsRewardHolder": ref("Hints"), "skipsRewardHolder": ref("Skips")}
    return dialog(name, "SpecialOfferRewardedVideo", c, fields, content, escape=False)

def shopWide(name, dialogId, comp, titleId, titleText, sentenceId, sentence, extra, tag):
    content = [label("Title", 0, 240, 800, 70, titleText, 48, titleId),
               label("Offer", 0, 80, 860, 140, sentence, 36, sentenceId),
               label("Flag", 360, 240, 160, 60, "", 34, 0, GOLD),
               label("EndsIn", 0, -60, 400, 40, "Offer ends in", 28, 4113),
               label("Available", 0, -100, 400, 40, "", 28),
               label("Time", 0, -140, 400, 40, "", 28),
               button("Buy", -150, -240, 260, 80, call(name, comp, "BuyButton"), 3003, "Buy", tag + "Buy"),
               # Opened as a level starts, over the room: closed, the HUD comes back.
               button("Close", 150, -240, 260, 80, [], 12, "Close", tag + "Close", close=dialogId, then=["GamePlayMenu"])]
    if sentenceId and comp == "SpecialOfferDiscountDialog":
        content[1]["components"].pop()  # the dialog writes the sentence with its badge
    fields = {"timeText": ref("Time", "UiText"), "offerAvailableTime": ref("Available", "UiText")}
    fields.update(extra)
    scene = dialog(name, dialogId, comp, fields, content)
    scene["components"][1]["fields"]["openDialogsOnClose"] = ["GamePlayMenu"]
    return scene


def packSuccess(name, dialogId, packId, titleId, titleText, tag):
    c = "PackPurchaseRewardDialog"
    def row(n, y, color, caption, tid):
        return box(n, 0, y, 520, 70, [0.3, 0.26, 0.32, 1], [box("Icon", -200, 0, 50, 50, color),
                                                             label("Amount", 40, 0, 360, 60, caption, 34, tid)])
    content = [label("Title", 0, 240, 800, 70, titleText, 48, titleId),
               label("Done", 0, 170, 800, 50, "Purchase successful", 34, 3001),
               row("Coins", 80, GOLD, "", 0), row("Hints", 0, [0.6, 0.8, 0.98, 1], "", 0),
               row("Skips", -80, [0.7, 0.95, 0.6, 1], "", 0), row("NoAds", -160, [0.9, 0.5, 0.4, 1], "Ads removed", 3005),
               button("Collect", 0, -250, 300, 80, call(name, c, "CollectButton"), 3004, "Collect", "PackCollect_" + tag)]
    fields = {"packId": packId, "dialog": dialogId, "rewardCoins": ref("Coins"), "rewardHints": ref("Hints"),
              "rewardSkips": ref("Skips"), "rewardRemoveAds": ref("NoAds"),
              "rewardAmount_coins_Text": ref("Coins/Amount", "UiText"), "rewardAmount_hints_Text": ref("Hints/Amount", "UiText"),
              "rewardAmount_skips_Text": ref("Skips/Amount", "UiText")}
    return dialog(name, dialogId, c, fields, content)


def scenes():
    return {
        "PackPurchaseStarterDialog": packSuccess("PackPurchaseStarterDialog", "StarterPackSuccessfulPurchaseDialog", "starter_pack",
                                                 4108, "Starter pack", "Starter"),
        "PackPurchaseStandardDialog": packSuccess("PackPurchaseStandardDialog", "SpecialOfferStandardSuccessfulPurchaseDialog",
                                                  "special_offer", 4116, "Standard pack", "Standard"),
        "PackPurchaseTempDialog": packSuccess("PackPurchaseTempDialog", "SpecialOfferTempSuccessfulPurchaseDialog",
                                              "special_offer_temp", 4110, "Limited offer", "Temp"),
        "SpecialOfferStarterPackDialog": pack("SpecialOfferStarterPackDialog", "SpecialOfferDialog", "StarterPack", 4108, "Starter pack", "Starter"),
        "SpecialOfferStandardPackDialog": pack("SpecialOfferStandardPackDialog", "SpecialOfferDialog_StandardPack", "StandardPack", 4116, "Standard pack", "Standard"),
        "SpecialOfferTempPackDialog": pack("SpecialOfferTempPackDialog", "SpecialOfferDialog_Temp", "TempPack", 4110, "Limited offer", "Temp"),
        "SpecialOfferRewardedVideoDialog": video(),
        "SpecialOfferCouponDialog": shopWide("SpecialOfferCouponDialog", "SpecialOfferCouponDialog", "SpecialOfferCouponDialog", 4109, "Special offer",
                                             4111, "Coupon: more coins for the same price!", {"title": ref("Title")}, "Coupon"),
        "SpecialOfferDiscountDialog": shopWide("SpecialOfferDiscountDialog", "SpecialOfferDiscountDialog", "SpecialOfferDiscountDialog", 4109, "Special offer",
                                               4112, "Now ### on every coin pack!", {"dialogId": "SpecialOfferDiscountDialog", "offerTextId": 4112,
                                               "offerText": ref("Offer", "UiText"), "flagText": ref("Flag", "UiText")}, "Discount"),
        "SpecialOfferDiscountXmasDialog": shopWide("SpecialOfferDiscountXmasDialog", "SpecialOfferDiscountXmasDialog", "SpecialOfferDiscountDialog", 4117, "Holiday sale",
                                                   4112, "Now ### on every coin pack!", {"dialogId": "SpecialOfferDiscountXmasDialog", "offerTextId": 4112,
                                                   "offerText": ref("Offer", "UiText"), "flagText": ref("Flag", "UiText")}, "Xmas"),
    }


def reward(kind, amount):
    return {"itemType": kind, "amount": amount}


# The starter pack: sold on the store as "starter_pack", from the third level
# on, once per install, for two days.
STARTER_PACK = {
    "item": {"remoteConfigId": "starter_pack", "itemType": "SpecialOffer", "purchaseType": "Consumable",
             "inAppPurchaseKey": "starter_pack", "removeAds": True,
             "rewards": [reward("Coins", 1000), reward("Hints", 5)]},
    "duration": 172800, "activateOnLevel": 3, "maxActivationCount": 1, "offerNorAvailableForXHours": 72,
}
# The standard pack: from the fifth level on, a day at a time, three times,
# two days apart, against a crossed-out price.
STANDARD_PACK = {
    "item": {"remoteConfigId": "special_offer", "itemType": "SpecialOffer", "purchaseType": "Consumable",
             "inAppPurchaseKey": "special_offer",
             "rewards": [reward("Coins", 2000), reward("Hints", 10), reward("Skips", 3)]},
    "duration": 86400, "activateOnLevel": 5, "maxActivationCount": 3, "offerNorAvailableForXHours": 48,
    "oldPriceProductID": "special_offer_was",
}
# The temporary pack: from the eighth level on, six hours at a time, twice.
TEMP_PACK = {
    "item": {"remoteConfigId": "special_offer_temp", "itemType": "SpecialOffer", "purchaseType": "Consumable",
             "inAppPurchaseKey": "special_offer_temp",
             "rewards": [reward("Coins", 1500), reward("Skips", 5)]},
    "duration": 21600, "activateOnLevel": 8, "maxActivationCount": 2, "offerNorAvailableForXHours": 72,
    "oldPriceProductID": "special_offer_temp_was",
}
# The video offers: the non-watchers offer from the fourth level on, once per
# install, and the backup offer whenever it is switched on.
NON_WATCHERS = {
    "item": {"remoteConfigId": "s_offer_rv_non_watchers", "itemType": "RVNonWatchers", "purchaseType": "ForVideo",
             "rewards": [reward("Coins", 100), reward("Hints", 1)]},
    "activateOnLevel": 4,
}
BACKUP = {
    "item": {"remoteConfigId": "bckup_rv_offer", "itemType": "BckupOffer", "purchaseType": "ForVideo",
             "rewards": [reward("Coins", 50), reward("Skips", 1)]},
}
# The coupon and the discount ship switched off: the level entry starts them
# on any level from activateOnLevel on, so their remote documents
# ("specialOfferCoupon", "specialOfferDiscount") switch them on.
COUPON = {"remoteConfigId": "specialOfferCoupon", "enabled": False, "activateOnLevel": 6, "maxActivationCount": 2,
          "duration": 86400, "offerNorAvailableForXHours": 120}
DISCOUNT = {"remoteConfigId": "specialOfferDiscount", "enabled": False, "activateOnLevel": 10, "maxActivationCount": 2,
            "duration": 86400, "discountPercent": 30, "offerNorAvailableForXHours": 120, "isXmas": False}

# The store's items and products of the paid packs; "..._was" products only
# give the crossed-out price.
PACK_PRODUCTS = [("starter_pack", "Starter pack", 2.99), ("special_offer", "Standard pack", 4.99),
                 ("special_offer_was", "Standard pack", 9.99), ("special_offer_temp", "Limited offer", 2.99),
                 ("special_offer_temp_was", "Limited offer", 5.99)]


def store_products():
    return [{"id": pid, "title": title, "price": "%.2f EUR" % price, "priceMicros": int(round(price * 1000000)), "currency": "EUR"}
            for pid, title, price in PACK_PRODUCTS]


def give_controller_packs(path):
    scene = json.loads(path.read_text(encoding="utf-8"))
    def walk(o):
        for c in o.get("components", []):
            if c["type"] == "SpecialOfferController":
                c.setdefault("fields", {}).update({
                    "starterPack": STARTER_PACK, "standard_pack": STANDARD_PACK, "tempPack": TEMP_PACK,
                    "s_offer_rv_non_watchers": NON_WATCHERS, "bckup_rv_offer": BACKUP,
                    "specialOfferCoupon": COUPON, "specialOfferDiscount": DISCOUNT})
        for ch in o.get("children", []):
            walk(ch)
    walk(scene["root"])
    path.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


CONTROLLER = "Managers/HudServices/SpecialOfferController"


def start_packs_on_continue(path):
    """The level-done dialog's continue button starts the paid packs whose
    rules allow it (the level order then stands on the next level), so a
    started pack's dialog opens as that level starts."""
    scene = json.loads(path.read_text(encoding="utf-8"))
    def walk(o):
        comps = o.get("components", [])
        if any(c["type"] == "CorvaneTestId" and c["fields"].get("testId") == "LevelDoneContinueButton" for c in comps):
            button = next(c for c in comps if c["type"] == "Button")
            calls = button.setdefault("fields", {}).setdefault("onClickCalls", {}).setdefault("calls", [])
            calls[:] = [c for c in calls if c.get("component") != "SpecialOfferController"]
            calls += [{"target": {"path": CONTROLLER}, "component": "SpecialOfferController", "method": m}
                      for m in ("ActivateStarterPack", "ActivateStandardPack", "ActivateTempPack")]
        for ch in o.get("children", []):
            walk(ch)
    walk(scene)
    path.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


MENU = "UI/DialogCanvas/MainMenu/Frame/Panel"
# (object, screen field, dialog, title id, English title, test id)
MENU_PACKS = [("StarterPackButton", "specialOfferStarterPack", "SpecialOfferDialog", 4108, "Starter pack", "MainMenuStarterPackButton"),
              ("StandardPackButton", "specialOfferStandardPack", "SpecialOfferDialog_StandardPack", 4116, "Standard pack",
               "MainMenuStandardPackButton"),
              ("TempPackButton", "specialOfferTempPack", "SpecialOfferDialog_Temp", 4110, "Limited offer", "MainMenuTempPackButton")]


def place_menu_packs(path):
    """The main menu's pack buttons: each shows while its pack runs, with its
    time left, and opens the pack's dialog."""
    scene = json.loads(path.read_text(encoding="utf-8"))
    panel = scene["children"][0]["children"][0]
    screen = next(c for c in panel["components"] if c["type"] == "MainMenuScreen")["fields"]
    names = {m[0] for m in MENU_PACKS}
    panel["children"] = [c for c in panel["children"] if c["name"] not in names]
    at = next(i for i, c in enumerate(panel["children"]) if c["name"] == "BookBlocker")
    for k, (name, field, dialog_id, tid, title, test_id) in enumerate(MENU_PACKS):
        node = button(name, 800, 300 - 120 * k, 280, 100, [], 0, "", test_id)
        node["active"] = False
        node["components"].insert(2, {"type": "ButtonAction", "fields": {"openDialogs": [dialog_id], "closeDialogs": []}})
        node["components"][1]["fields"]["color"] = [0.8, 0.2, 0.25, 1]
        node["children"] = [label("Label", 0, 20, 260, 50, title, 30, tid), label("Timer", 0, -25, 260, 40, "", 26)]
        panel["children"].insert(at + k, node)
        screen[field] = {"path": MENU + "/" + name}
        screen[field + "Text"] = {"path": MENU + "/" + name + "/Timer", "component": "UiText"}
    path.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    for name, scene in scenes().items():
        with open(args.content / "scenes" / "ui" / (name + ".json"), "w") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")
    give_controller_packs(args.content / "scenes" / "ui" / "HudServices.json")
    add_to_store(args.content, [STANDARD_PACK["item"], TEMP_PACK["item"]], store_products())
    start_packs_on_continue(args.content / "scenes" / "ui" / "LevelDoneDialog.json")
    place_menu_packs(args.content / "scenes" / "ui" / "MainMenu.json")


if __name__ == "__main__":
    main()
