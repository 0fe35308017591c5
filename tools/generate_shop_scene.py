#!/usr/bin/env python3
"""Writes the pages of the shop scene with placeholder art, and the coin
products they sell to the store catalogue and the local store.

    tools/generate_shop_scene.py [--content content]

In content/scenes/ui/ShopDialog.json it replaces the coins page (found by
name) with a sideways scroll view: arrows, a scroll bar and a card row that
is ordered by its page order, holding a video card, the starter pack card,
the regular, coupon and discount coin cards; above the row the coupon, the
discount and the holiday discount timers. It writes the cards of the hints
and skips pages (a video card and a coin bundle with its pictures), the
balance labels that count to each new balance, the tab buttons' chosen
marks, and sets the shop component's card lists, timers, scroll view, tab
animators and video cards, and the notice shown while the store cannot
sell. Every card is its own button. Everything else in
the scene stays. The coupon's and the discount's coin products are added to
the store catalogue in content/scenes/Start.json and to the local store's
products in content/config/device-profile.json.
Rerunnable: a second run leaves no diff.
"""

import argparse
import json
import pathlib

PANEL = "UI/DialogCanvas/ShopDialog/Frame/Panel"
BOX = PANEL + "/Box"
PAGE = BOX + "/CoinsPage"
SCROLL = PAGE + "/Scroll"
CONTENT = SCROLL + "/Content"
CLICK = {"target": {"path": "Audio/ButtonClick"}, "component": "AudioSource", "method": "PlayOneShot"}
CREAM = [0.95, 0.9, 0.7, 1]
INK = [0.12, 0.1, 0.08, 1]
AMBER = [0.85, 0.62, 0.25, 1]
CARD = [0.3, 0.26, 0.32, 1]
GOLD = [0.98, 0.8, 0.2, 1]

# (card name, remote id, store product, amount, ribbon): the regular coin bundles.
# While the coupon runs its cards sell "<product>_coupon", twice the coins for
# the same price; while the discount runs, "<product>_discount", the same
# coins for less, against the regular price crossed out.
COIN_PACKS = [("coins_500", "coins_small", "coins_500", 500, None),
              ("coins_1200", "coins_medium", "coins_1200", 1200, "mostPopular"),
              ("coins_2500", "coins_big", "coins_2500", 2500, "bestValue")]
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


def card(page, name, kind, item, icon, amount_text, test_id, extra_children=(), extra_fields=None, video=False, pos=(-240, 20)):
    """A shop card as the pages draw it: icon (or bundle pictures), amount, and
    the price on a buy plate. The card itself is the button, so the page's
    sorter can link the cards for the gamepad."""
    path = page + "/" + name
    buy_children = [obj("Price", [stretch(), text("", 30, INK), {"type": "CorvaneTestId", "fields": {"testId": test_id.replace("ShopBuy", "ShopPrice")}}])]
    icon_node = bundle_pictures(kind, icon) if kind != "CoinsShopCard" else obj("Icon", [rect((0, 110), (110, 110)), image(icon)])
    children = [icon_node,
                label("Amount", (0, 10), (180, 70), amount_text, 44),
                obj("Buy", [rect((0, -140), (170, 80)), image(AMBER)], buy_children)]
    fields = {"purchasableItem": item, "rewardText": ref(path + "/Amount", "UiText"), "priceText": ref(path + "/Buy/Price", "UiText")}
    if kind != "CoinsShopCard":
        fields["rewardIcons"] = ref(path + "/RewardIcons")
    if video:
        children[2]["children"].append(label("Watch", (0, 0), (170, 80), "Watch", 30, 4106, INK, active=False))
        fields["videoParts"] = ref(path + "/Buy/Watch")
    children.extend(extra_children)
    fields.update(extra_fields or {})
    place = rect((0, 0), (200, 390), amin=(0, 1), amax=(0, 1), pivot=(0.5, 1)) if page == CONTENT else rect(pos, (200, 420))
    return obj(name, [place, image(CARD, True),
                      {"type": "Button", "fields": {"onClickCalls": {"calls": [
                          {"target": {"path": path}, "component": kind, "method": "CardClicked"}, CLICK]}}},
                      {"type": kind, "fields": fields},
                      {"type": "CorvaneTestId", "fields": {"testId": test_id}}], children)


def bundle_pictures(kind, color):
    """The bundle pictures of a hints or skips card: a pile per bundle size,
    biggest first (the card shows one by its item's id), over a base that
    always shows."""
    piles = 5 if kind == "HintsShopCard" else 4
    children = []
    for i in range(piles):
        count = piles - i
        children.append(obj("Pile" + str(i), [rect((0, 0), (110, 110))],
                            [obj("Piece" + str(k), [rect((-30 + 15 * (k % 5), -30 + 14 * k), (56, 56)), image(color)])
                             for k in range(count)], active=(i == 0)))
    children.append(obj("Base", [rect((0, -50), (120, 12)), image([0.2, 0.17, 0.22, 1])]))
    return obj("RewardIcons", [rect((0, 110), (110, 110))], children)


def ribbons(path):
    """Best-value and most-popular ribbons over a coin card, shown by its item."""
    return [obj("Ribbons", [rect((0, 175), (190, 40))], [
        obj("BestValue", [stretch(), image([0.8, 0.25, 0.25, 1])], [label("Label", (0, 0), (180, 36), "Best value", 24, 4118)],
            active=False),
        obj("MostPopular", [stretch(), image([0.25, 0.45, 0.8, 1])], [label("Label", (0, 0), (180, 36), "Most popular", 24, 4119)],
            active=False)])], {"ribbons": [ref(path + "/Ribbons/BestValue"), ref(path + "/Ribbons/MostPopular")]}


def coin_item(remote, product, amount, ribbon=None):
    item = {"remoteConfigId": remote, "itemType": "Coins", "purchaseType": "Consumable", "inAppPurchaseKey": product, "amount": amount}
    if ribbon:
        item[ribbon] = True
    return item


def coin_products():
    """Every coin item the coins page sells, as the store catalogue lists them."""
    items = []
    for _, remote, product, amount, ribbon in COIN_PACKS:
        items += [coin_item(remote, product, amount), coin_item(remote + "_coupon", product + "_coupon", 2 * amount),
                  coin_item(remote + "_discount", product + "_discount", amount)]
    return items


def coin_cards():
    regular, coupon, discount = [], [], []
    for name, remote, product, amount, ribbon in COIN_PACKS:
        path = CONTENT + "/Card_" + name
        marks, fields = ribbons(path)
        regular.append(card(CONTENT, "Card_" + name, "CoinsShopCard", coin_item(remote, product, amount, ribbon), GOLD, str(amount),
                            "ShopBuy_" + name, marks, fields))
        # The coupon card shows its doubled bundle against the regular one crossed out.
        path = CONTENT + "/CardCoupon_" + name
        marks, fields = ribbons(path)
        fields["oldRewardText"] = ref(path + "/OldAmount", "UiText")
        coupon.append(card(CONTENT, "CardCoupon_" + name, "CoinsShopCard",
                           coin_item(remote + "_coupon", product + "_coupon", 2 * amount, ribbon), GOLD, str(2 * amount),
                           "ShopBuyCoupon_" + name, [label("OldAmount", (0, 60), (180, 40), "", 28, color=[0.7, 0.65, 0.6, 1])] + marks,
                           fields))
        path = CONTENT + "/CardDiscount_" + name
        marks, fields = ribbons(path)
        fields.update({"discountText": ref(path + "/Badge", "UiText"), "oldPriceText": ref(path + "/OldPrice", "UiText"),
                       "oldPurchasableItem": coin_item(remote, product, amount), "hasOldItem": True})
        discount.append(card(CONTENT, "CardDiscount_" + name, "CoinsShopCard",
                             coin_item(remote + "_discount", product + "_discount", amount, ribbon), GOLD, str(amount),
                             "ShopBuyDiscount_" + name,
                             [label("Badge", (60, 170), (110, 44), "", 28, color=GOLD),
                              label("OldPrice", (0, -78), (180, 36), "", 26, color=[0.7, 0.65, 0.6, 1])] + marks, fields))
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
            "inAppPurchaseKey": "starter_pack", "removeAds": True,
            "rewards": [{"itemType": "Coins", "amount": 1000}, {"itemType": "Hints", "amount": 5}]}
    return card(CONTENT, name, "CoinsShopCard", item, [0.95, 0.55, 0.35, 1], "", "ShopBuy_starter_pack",
             [label("Title", (0, 170), (190, 40), "Starter pack", 28, 4108),
              label("EndsIn", (0, -78), (190, 34), "Ends in #", 24, active=False),
              obj("NoAds", [rect((60, 60), (90, 40)), image([0.9, 0.5, 0.4, 1])], [label("Label", (0, 0), (86, 36), "No ads", 20, 4107)],
                  active=False)],
             {"endsInText": ref(path + "/EndsIn", "UiText"), "endsInTextId": 4105, "noAdsIcon": ref(path + "/NoAds")})


def bundle_card(page, name, kind, item, color, kind_text, kind_id, test_id):
    """A hints or skips bundle bought with coins."""
    return card(page, name, kind, item, color, "x" + str(item["amount"]), test_id,
                [label("Kind", (0, -40), (180, 40), kind_text, 26, kind_id)], pos=(0, 20))


def balance(name, item_type, test_id, pos=(-500, 330)):
    return obj(name, [rect(pos, (200, 60)), text("", 36, GOLD),
                      {"type": "TrackInventoryBalance", "fields": {"itemType": item_type}},
                      {"type": "CorvaneTestId", "fields": {"testId": test_id}}])


TABS = [("TabCoins", 0), ("TabHints", 1), ("TabSkips", 2)]
# (page, card kind, item type, video item id, (coin bundle id, amount, price in coins), colour, kind label, its text id)
BUNDLE_PAGES = [("HintsPage", "HintsShopCard", "Hints", "hint_pack_video", ("hint_pack_3", 3, 300), [0.5, 0.8, 0.95, 1], "hints", 4120),
                ("SkipsPage", "SkipsShopCard", "Skips", "skips_pack_video", ("skips_pack_1", 1, 250), [0.7, 0.95, 0.6, 1], "skips", 4121)]


def mark_tab(tab, index):
    """A tab button whose animator's "Enabled" marks the chosen tab."""
    tab["components"] = [c for c in tab["components"] if c["type"] not in ("Animator", "CoinsTabEnabled")]
    tab["components"] += [{"type": "Animator", "fields": {"controller": "Animations/ShopTab"}},
                          {"type": "CoinsTabEnabled", "fields": {"shopDialogMain": ref(PANEL, "ShopDialogMain"), "myIndex": index}}]
    tab["children"] = [c for c in tab.get("children", []) if c["name"] != "Chosen"]
    tab["children"].insert(0, obj("Chosen", [rect((0, -38), (240, 8)), image(GOLD)], active=False))


def store_unavailable():
    """The line above the card row, beside the offer timers, shown while the store cannot sell."""
    return obj("StoreUnavailable", [rect((-330, 185), (500, 36)), text("Purchases are not available right now", 24, AMBER),
                                    {"type": "LocalizeMe", "fields": {"textId": 4122}},
                                    {"type": "CorvaneTestId", "fields": {"testId": "ShopStoreUnavailable"}}], active=False)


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


# Regular prices of the local store; the discount sells for 30 % less.
PRICES = {"coins_500": 0.99, "coins_1200": 1.99, "coins_2500": 3.99}
DISCOUNT = 0.3


def store_products():
    products = []
    for _, _, product, amount, _ in COIN_PACKS:
        price = PRICES[product]
        for suffix, coins, value in (("_coupon", 2 * amount, price), ("_discount", amount, round(price * (1 - DISCOUNT), 2))):
            # The local store writes the price text in the device's locale.
            products.append({"id": product + suffix, "title": str(coins) + " coins",
                             "priceMicros": int(round(value * 1000000)), "currency": "EUR"})
    return products


def add_to_store(content, items, products):
    """Lists items in the store catalogue of content/scenes/Start.json and
    products on the local store of content/config/device-profile.json, each
    once (by product id); what is there already stays as it is."""
    start = content / "scenes" / "Start.json"
    lines = start.read_text(encoding="utf-8").split("\n")
    for i, line in enumerate(lines):
        if '"type": "MyIAPManager"' not in line:
            continue
        body = line.strip()
        comma = body.endswith(",")
        node = json.loads(body.rstrip(","))
        fields = node["components"][0]["fields"]
        known = {item["inAppPurchaseKey"] for item in fields["inApps"]}
        fields["inApps"] += [item for item in items if item["inAppPurchaseKey"] not in known]
        lines[i] = line[:len(line) - len(line.lstrip())] + json.dumps(node, ensure_ascii=False) + ("," if comma else "")
    start.write_text("\n".join(lines), encoding="utf-8")
    path = content / "config" / "device-profile.json"
    profile = json.loads(path.read_text(encoding="utf-8"))
    known = {p["id"] for p in profile["store"]["products"]}
    profile["store"]["products"] += [p for p in products if p["id"] not in known]
    path.write_text(json.dumps(profile, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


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
    put(box["children"], balance("CoinsBalance", "Coins", "ShopCoinsBalance"))
    put(box["children"], store_unavailable())
    pages = {c["name"]: c for c in box["children"]}
    for page, kind, item_type, video, pack, color, kind_text, kind_id in BUNDLE_PAGES:
        at = BOX + "/" + page
        short = pack[0][:pack[0].index("_")].rstrip("s")  # "hint" or "skip": card names and test ids
        pages[page]["children"] = [
            video_card(at, "Card_" + short + "_pack_video", kind,
                       {"remoteConfigId": video, "itemType": item_type, "purchaseType": "ForVideo", "amount": 1},
                       color, "ShopBuy_" + short + "_pack_video"),
            bundle_card(at, "Card_" + short + "_pack_" + pack[0][-1], kind,
                        {"remoteConfigId": pack[0], "itemType": item_type, "purchaseType": "ForCoins", "amount": pack[1],
                         "priceInCoins": pack[2]},
                        color, kind_text, kind_id, "ShopBuy_" + short + "_pack_" + pack[0][-1]),
            balance(item_type + "Balance", item_type, "Shop" + item_type + "Balance", (500, 330))]
    for name, index in TABS:
        mark_tab(pages[name], index)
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
    shop["storeUnavailableNotice"] = ref(BOX + "/StoreUnavailable")
    shop["tabAnimators"] = [ref(BOX + "/" + name, "Animator") for name, _ in TABS]
    path.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    add_to_store(args.content, coin_products(), store_products())


if __name__ == "__main__":
    main()
