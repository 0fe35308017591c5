#!/usr/bin/env python3
"""Writes the coins page of the shop scene and the video cards of its hints
and skips pages, with placeholder art.

    tools/generate_shop_scene.py [--content content]

In content/scenes/ui/ShopDialog.json it replaces the coins page (found by
name) with a sideways scroll view: arrows, a scroll bar and a card row that
is ordered by its page order, holding a video card, the starter pack card,
the regular, coupon and discount coin cards; above the row the coupon, the
discount and the holiday discount timers. It adds or replaces the video
card of the hints and skips pages and the coin balance label that counts to
each new balance, and sets the shop component's card lists, timers, scroll
view and video cards. Everything else in the scene stays.
Rerunnable: a second run leaves no diff.
"""

import argparse
import json
import pathlib

BOX = "UI/DialogCanvas/ShopDialog/Frame/Panel/Box"
PAGE = BOX + "/CoinsPage"
SCROLL = PAGE + "/Scroll"
CONTENT = SCROLL + "/Content"
CLICK = {"target": {"path": "Audio/ButtonClick"}, "component": "AudioSource", "method": "PlayOneShot"}
CREAM = [0.95, 0.9, 0.7, 1]
INK = [0.12, 0.1, 0.08, 1]
AMBER = [0.85, 0.62, 0.25, 1]
CARD = [0.3, 0.26, 0.32, 1]
GOLD = [0.98, 0.8, 0.2, 1]

# (card name, remote id, store product, amount, placeholder "was" price of the discount card)
COIN_PACKS = [("coins_500", "coins_small", "coins_500", 500, "1.49 EUR"),
              ("coins_1200", "coins_medium", "coins_1200", 1200, "2.99 EUR"),
              ("coins_2500", "coins_big", "coins_2500", 2500, "5.99 EUR")]
ORDER = ["money_pack_video", "starter_pack", "special_offer", "coins_small", "coins_medium", "coins_big"]


def rect(pos=(0, 0), size=(0, 0), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=None):
    fields = {"anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def stretch():
    return rect(amin=(0, 0), amax=(1, 1))


def image(color, ray=False):
    return {"type": "UiImage", "fields": {"color": color, "raycastTarget": ray}}


def text(value, size, color=CREAM):
    return {"type": "UiText", "fields": {"text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter",
                                         "font": "Fonts/Text-Bold", "bestFit": True, "minSize": 14, "maxSize": size}}


def obj(name, components, children=(), active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def label(name, pos, size, value, font_size, text_id=0, color=CREAM, active=True):
    comps = [rect(pos, size), text(value, font_size, color)]
    if text_id:
        comps.append({"type": "LocalizeMe", "fields": {"textId": text_id}})
    return obj(name, comps, active=active)


def ref(path, component=None):
    r = {"path": path}
    if component:
        r["component"] = component
    return r


def card(page, name, kind, item, icon, amount_text, test_id, extra_children=(), extra_fields=None, video=False):
    """A shop card as the pages draw it: icon, amount, buy button with its price."""
    path = page + "/" + name
    buy_children = [obj("Price", [stretch(), text("", 30, INK), {"type": "CorvaneTestId", "fields": {"testId": test_id.replace("ShopBuy", "ShopPrice")}}])]
    children = [obj("Icon", [rect((0, 110), (110, 110)), image(icon)]),
                label("Amount", (0, 10), (180, 70), amount_text, 44),
                obj("Buy", [rect((0, -140), (170, 80)), image(AMBER, True),
                            {"type": "Button", "fields": {"onClickCalls": {"calls": [
                                {"target": {"path": path}, "component": kind, "method": "CardClicked"}, CLICK]}}},
                            {"type": "CorvaneTestId", "fields": {"testId": test_id}}], buy_children)]
    fields = {"purchasableItem": item, "rewardText": ref(path + "/Amount", "UiText"), "priceText": ref(path + "/Buy/Price", "UiText")}
    if video:
        children[2]["children"].append(label("Watch", (0, 0), (170, 80), "Watch", 30, 4106, INK, active=False))
        fields["videoParts"] = ref(path + "/Buy/Watch")
    children.extend(extra_children)
    fields.update(extra_fields or {})
    return obj(name, [rect((0, 0), (200, 390), amin=(0, 1), amax=(0, 1), pivot=(0.5, 1)) if page == CONTENT else rect((-240, 20), (200, 420)),
                      image(CARD, True), {"type": kind, "fields": fields}], children)


def coin_item(remote, product, amount):
    return {"remoteConfigId": remote, "itemType": "Coins", "purchaseType": "Consumable", "inAppPurchaseKey": product, "amount": amount}


def coin_cards():
    regular, coupon, discount = [], [], []
    for name, remote, product, amount, was in COIN_PACKS:
        regular.append(card(CONTENT, "Card_" + name, "CoinsShopCard", coin_item(remote, product, amount), GOLD, str(amount),
                            "ShopBuy_" + name))
        # The coupon card shows the bundle against half of it crossed out.
        path = CONTENT + "/CardCoupon_" + name
        coupon.append(card(CONTENT, "CardCoupon_" + name, "CoinsShopCard", coin_item(remote, product, amount), GOLD, str(amount),
                           "ShopBuyCoupon_" + name, [label("OldAmount", (0, 60), (180, 40), "", 28, color=[0.7, 0.65, 0.6, 1])],
                           {"oldRewardText": ref(path + "/OldAmount", "UiText")}))
        path = CONTENT + "/CardDiscount_" + name
        discount.append(card(CONTENT, "CardDiscount_" + name, "CoinsShopCard", coin_item(remote, product, amount), GOLD, str(amount),
                             "ShopBuyDiscount_" + name,
                             [label("Badge", (60, 170), (110, 44), "", 28, color=GOLD),
                              label("OldPrice", (0, -78), (180, 36), "", 26, color=[0.7, 0.65, 0.6, 1])],
                             {"discountText": ref(path + "/Badge", "UiText"), "oldPriceText": ref(path + "/OldPrice", "UiText"),
                              "oldPurchasableItem": {"remoteConfigId": remote + "_was", "itemType": "Coins", "priceText": was},
                              "hasOldItem": True}))
    for c in coupon + discount:
        c["active"] = False
    return regular, coupon, discount


def video_card(page, name, kind, item, icon, test_id):
    path = page + "/" + name
    extra = {}
    if kind != "CoinsShopCard":
        extra = {"coinsParts": ref(path + "/Buy/Price")}
    return card(page, name, kind, item, icon, "x" + str(item["amount"]) if kind != "CoinsShopCard" else str(item["amount"]),
                test_id, extra_fields=extra, video=True)


def pack_card():
    name = "Card_starter_pack"
    path = CONTENT + "/" + name
    item = {"remoteConfigId": "starter_pack", "itemType": "SpecialOffer", "purchaseType": "Consumable",
            "inAppPurchaseKey": "starter_pack", "rewards": [{"itemType": "Coins", "amount": 1000}, {"itemType": "Hints", "amount": 5}]}
    return card(CONTENT, name, "CoinsShopCard", item, [0.95, 0.55, 0.35, 1], "", "ShopBuy_starter_pack",
             [label("Title", (0, 170), (190, 40), "Starter pack", 28, 4108),
              label("EndsIn", (0, -78), (190, 34), "Ends in #", 24, active=False)],
             {"endsInText": ref(path + "/EndsIn", "UiText"), "endsInTextId": 4105})


def timer(name, pos):
    return obj(name, [rect(pos, (560, 40))], [label("Label", (-120, 0), (300, 40), "Offer ends in", 26, 4113),
                                               label("Time", (160, 0), (240, 40), "", 28, color=GOLD)], active=False)


def arrow(name, x, caption, test_id):
    return obj(name, [rect((x, -30), (50, 120)), image([0.55, 0.5, 0.58, 1], True),
                      {"type": "Button", "fields": {"onClickCalls": {"calls": [CLICK]}}},
                      {"type": "CorvaneTestId", "fields": {"testId": test_id}}],
               [obj("Label", [stretch(), text(caption, 40, INK)])])


def coins_page(regular, coupon, discount):
    video = video_card(CONTENT, "Card_coins_video", "CoinsShopCard",
                       {"remoteConfigId": "money_pack_video", "itemType": "Coins", "purchaseType": "ForVideo", "amount": 150},
                       GOLD, "ShopBuy_coins_video")
    content = obj("Content", [rect((0, 0), (0, 400), amin=(0, 1), amax=(0, 1), pivot=(0, 1)),
                              {"type": "HorizontalLayoutGroup", "fields": {
                                  "spacing": 20, "paddingLeft": 20, "paddingRight": 20, "paddingTop": 5, "childAlignment": "UpperLeft",
                                  "childControlWidth": False, "childControlHeight": False,
                                  "childForceExpandWidth": False, "childForceExpandHeight": False}},
                              {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize"}},
                              {"type": "SortChildShopItems", "fields": {
                                  "shopItemSort": {"remoteConfigId": "shop_coins_order", "Order": ORDER},
                                  "startChild": 1, "childType": "Coins"}}],
                  [video, pack_card()] + regular + coupon + discount)
    scroll = obj("Scroll", [rect((0, -30), (1060, 400)), image([0, 0, 0, 0.15], True), {"type": "Mask"},
                            {"type": "ScrollRect", "fields": {
                                "content": ref(CONTENT, "RectTransform"), "viewport": ref(SCROLL, "RectTransform"),
                                "horizontalScrollbar": ref(PAGE + "/ScrollBar", "Scrollbar"),
                                "horizontal": True, "vertical": False, "movementType": "Clamped"}},
                            {"type": "ScrollControllShop", "fields": {
                                "scrollBar": ref(PAGE + "/ScrollBar", "Scrollbar"), "contentCoins": ref(CONTENT, "RectTransform"),
                                "leftArrow": ref(PAGE + "/LeftArrow", "Button"), "rightArrow": ref(PAGE + "/RightArrow", "Button")}}],
                 [content])
    bar = obj("ScrollBar", [rect((0, -245), (1060, 14)), image([0.45, 0.4, 0.48, 1], True),
                            {"type": "Scrollbar", "fields": {"value": 0, "size": 0.5, "direction": "LeftToRight",
                                                             "handleRect": ref(PAGE + "/ScrollBar/Handle", "RectTransform")}}],
              [obj("Handle", [stretch(), image([0.75, 0.7, 0.78, 1], True)])])
    return obj("CoinsPage", [rect((0, -10), (1200, 460))], [
        timer("CouponTimer", (200, 195)), timer("DiscountTimer", (200, 195)), timer("DiscountXmasTimer", (200, 195)),
        scroll, bar, arrow("LeftArrow", -570, "<", "ShopCoinsLeftArrow"),
        arrow("RightArrow", 570, ">", "ShopCoinsRightArrow")])


def put(children, node):
    """Replaces the child of node's name, or adds node before the first page card."""
    for i, c in enumerate(children):
        if c["name"] == node["name"]:
            children[i] = node
            return
    children.insert(0, node)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    path = args.content / "scenes" / "ui" / "ShopDialog.json"
    scene = json.loads(path.read_text(encoding="utf-8"))
    panel = scene["root"]["children"][0]["children"][0]
    box = panel["children"][0]
    regular, coupon, discount = coin_cards()
    put(box["children"], coins_page(regular, coupon, discount))
    put(box["children"], obj("CoinsBalance", [rect((-500, 330), (200, 60)), text("", 36, GOLD),
                                              {"type": "TrackInventoryBalance", "fields": {"itemType": "Coins"}},
                                              {"type": "CorvaneTestId", "fields": {"testId": "ShopCoinsBalance"}}]))
    pages = {c["name"]: c for c in box["children"]}
    put(pages["HintsPage"]["children"], video_card(BOX + "/HintsPage", "Card_hint_pack_video", "HintsShopCard",
        {"remoteConfigId": "hint_pack_video", "itemType": "Hints", "purchaseType": "ForVideo", "amount": 1},
        [0.5, 0.8, 0.95, 1], "ShopBuy_hint_pack_video"))
    put(pages["SkipsPage"]["children"], video_card(BOX + "/SkipsPage", "Card_skip_pack_video", "SkipsShopCard",
        {"remoteConfigId": "skips_pack_video", "itemType": "Skips", "purchaseType": "ForVideo", "amount": 1},
        [0.7, 0.95, 0.6, 1], "ShopBuy_skip_pack_video"))
    shop = next(c for c in panel["components"] if c["type"] == "ShopDialogMain")["fields"]
    shop["regularShopCards"] = [ref(CONTENT + "/" + c["name"]) for c in regular]
    shop["coupon_ShopCards"] = [ref(CONTENT + "/" + c["name"]) for c in coupon]
    shop["discount_ShopCards"] = [ref(CONTENT + "/" + c["name"]) for c in discount]
    shop["rewardedCards"] = [ref(CONTENT + "/Card_coins_video"), ref(BOX + "/HintsPage/Card_hint_pack_video"),
                             ref(BOX + "/SkipsPage/Card_skip_pack_video")]
    for field, name in (("SpecialOfferTimer", "CouponTimer"), ("SpecialOfferTimerDiscount", "DiscountTimer"),
                        ("SpecialOfferTimerDiscountXmas", "DiscountXmasTimer")):
        shop[field] = ref(PAGE + "/" + name)
    for field, name in (("SpecialOfferEndsInText", "CouponTimer"), ("SpecialOfferDiscountEndsInText", "DiscountTimer"),
                        ("SpecialOfferDiscountXmasEndsInText", "DiscountXmasTimer")):
        shop[field] = ref(PAGE + "/" + name + "/Time", "UiText")
    shop["coinsScroll"] = ref(SCROLL, "ScrollControllShop")
    path.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
