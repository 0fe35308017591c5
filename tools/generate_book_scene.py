#!/usr/bin/env python3
"""Writes content/scenes/ui/Book.json: the book menu's 3D book, its page
camera and the four page canvases (main, shop, levels, settings) drawn into
the page texture, with the level list's templates and its 51 world and room
pictures.

    tools/generate_book_scene.py [content-dir]
"""
import colorsys
import json
import os
import sys

PAGE_W, PAGE_H = 2256, 1125
BOOK_Y = 1000.0  # the book lies far above the rooms, where no room camera looks
PAPER = [0.93, 0.89, 0.80, 1]
INK = [0.20, 0.16, 0.12, 1]


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=None):
    f = {"anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def centred(x, y, w, h):
    """A rect by its centre in page pixels (origin at the lower-left corner)."""
    return rect((0, 0), (0, 0), (x, y), (w, h))


def fill():
    return rect((0, 0), (1, 1))


def image(color, raycast=False):
    return {"type": "UiImage", "fields": {"color": color, "raycastTarget": raycast}}


def text(value, size, color=INK, font="Fonts/Text-Regular", align="MiddleCenter"):
    return {"type": "UiText", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align, "font": font}}


def localized(text_id):
    return {"type": "LocalizeMe", "fields": {"textId": text_id}}


def obj(name, components, children=None, active=True, **extra):
    o = {"name": name, "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    o.update(extra)
    return o


def label(name, value, size, text_id=None, **kw):
    comps = [fill(), text(value, size, **kw)]
    if text_id is not None:
        comps.append(localized(text_id))
    return obj(name, comps)


def button(name, x, y, w, h, color, caption, text_id, calls, test_id=None):
    comps = [centred(x, y, w, h), image(color, True),
             {"type": "Button", "fields": {"onClickCalls": {"calls": calls + [
                 {"target": {"path": "Audio/ButtonClick"}, "component": "AudioSource", "method": "PlayOneShot"}]}}}]
    if test_id:
        comps.append({"type": "CorvaneTestId", "fields": {"testId": test_id}})
    return obj(name, comps, [label("Label", caption, 54, text_id, font="Fonts/Text-Bold")])


def quad(w, h):
    x, y = w / 2, h / 2
    return {"vertices": [[-x, -y, 0], [x, -y, 0], [x, y, 0], [-x, y, 0]], "uvs": [[0, 0], [1, 0], [1, 1], [0, 1]],
            "triangles": [0, 1, 2, 0, 2, 3]}


def mesh_object(name, pos, w, h, color, order, collider=False):
    comps = [{"type": "MeshRenderer", "fields": {"mesh": quad(w, h), "color": color, "order": order}}]
    if collider:
        comps.append({"type": "MeshCollider"})
    return obj(name, comps, position=list(pos))


def page_canvas(name, order, children, active, extra=()):
    comps = [rect((0, 0), (1, 1)),
             {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "sortingOrder": order,
                                           "worldCamera": {"path": "Book/PageCamera", "component": "Camera"}}},
             {"type": "CanvasGroup", "fields": {"alpha": 1 if active else 0}},
             {"type": "CustomRaycaster"}]
    comps.extend(extra)
    return obj(name, comps, children, active=active)


def main_page():
    return page_canvas("MainPage", 0, [
        obj("PreviewFrame", [centred(564, 600, 960, 560), image([0.25, 0.21, 0.17, 1])], [
            obj("LevelPreview", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1666, 937)),
                                 {"type": "RawImage", "fields": {"color": [1, 1, 1, 1], "raycastTarget": False}}],
                scale=[0.55, 0.55, 1]),
        ]),
        obj("PreviewCaption", [centred(564, 230, 900, 90), text("Your next room", 56), localized(3109)]),
        obj("BookTitle", [centred(1692, 760, 1000, 200), text("Deskbound", 150, font="Fonts/Text-Bold")]),
        obj("BookTagline", [centred(1692, 560, 1000, 160), text("Escape the rooms, one puzzle at a time.", 54), localized(13)]),
        obj("BookHint", [centred(1692, 330, 1000, 160), text("Open the levels tab to replay any room you have reached.", 44),
                         localized(3100)]),
        button("MoreGamesButton", 1972, 150, 500, 120, [0.45, 0.3, 0.2, 1], "More games", 2402,
               [{"target": {"path": "UI/DialogCanvas/MainMenu/Frame/Panel"}, "component": "BookInterfaceController",
                 "method": "MoreGames"}], "BookMoreGamesButton"),
        button("SettingsButton", 1412, 150, 500, 120, [0.45, 0.3, 0.2, 1], "Settings", 2401,
               [{"target": {"path": MENU}, "component": "BookInterfaceController", "method": "ShowPage",
                 "argument": SETTINGS_PAGE}], "BookSettingsButton"),
    ], True, [{"type": "MainBookScreenCanvas", "fields": {
        "levelPreviewCamera": {"path": "BookPreviewCamera", "component": "Camera"},
        "levelPreview": {"path": "Book/Pages/MainPage/PreviewFrame/LevelPreview", "component": "RawImage"}}}])


MENU = "UI/DialogCanvas/MainMenu/Frame/Panel"
SETTINGS = "Book/Pages/SettingsPage"
SETTINGS_PAGE = 6  # the book's page id of its settings page
ROW_COLOR = [0.55, 0.45, 0.35, 1]
ROW_W, ROW_H = 380, 110


def fitted(value, size):
    """A settings page label on one line, shrunk to its box for the longer languages."""
    t = text(value, size, font="Fonts/Text-Bold")
    t["fields"].update({"wrap": False, "bestFit": True, "minSize": 16, "maxSize": size})
    return t


def settings_call(method):
    return [{"target": {"path": SETTINGS}, "component": "BookMainSettingsDialog", "method": method}]


def settings_button(name, x, y, caption, text_id, calls, test_id, children=(), width=ROW_W):
    """A row of the settings page; a row with children keeps its right part for them."""
    comps = [centred(x, y, width, ROW_H), image(ROW_COLOR, True),
             {"type": "Button", "fields": {"onClickCalls": {"calls": calls + [
                 {"target": {"path": "Audio/ButtonClick"}, "component": "AudioSource", "method": "PlayOneShot"}]}}},
             {"type": "CorvaneTestId", "fields": {"testId": test_id}}]
    caption_box = [rect((0.03, 0.1), (0.6, 0.9))] if children else [rect((0.04, 0.1), (0.96, 0.9))]
    return obj(name, comps, [obj("Label", caption_box + [fitted(caption, 36), localized(text_id)])]
               + list(children))


def indicator(name, caption, text_id, test_id, active):
    return obj(name, [rect((0.62, 0.12), (0.97, 0.88)), image(PAPER), {"type": "CorvaneTestId", "fields": {"testId": test_id}}],
               [obj("Label", [fill(), fitted(caption, 38), localized(text_id)])], active=active)


# The left page: the switches in two columns; the right page: the links. Both
# keep clear of the page's outer edges, where the main menu's side buttons lie
# over the book on a 4:3 screen.
LEFT_X, RIGHT_X = (500, 900), (1410, 1890)
LINK_W = 460
SWITCH_Y = (780, 620, 460)
LINK_Y = (930, 770, 610, 450, 290)


def switch(name, x, y, caption, text_id, method, tag):
    return settings_button(name + "Row", x, y, caption, text_id, settings_call(method), "BookSettings%sToggle" % tag, [
        indicator(name + "On", "On", 720, "BookSettings%sOn" % tag, True),
        indicator(name + "Off", "Off", 721, "BookSettings%sOff" % tag, False)])


def difficulty_choice():
    def choice(name, y, caption, text_id, method, checked):
        return obj(name, [centred(320, y, 480, 100), image(ROW_COLOR, True), {"type": "Button", "fields": {
            "onClickCalls": {"calls": settings_call(method)}}}, {"type": "CorvaneTestId", "fields": {"testId": "BookSettings" + name}}],
            [obj("Label", [fill(), text(caption, 40, font="Fonts/Text-Bold"), localized(text_id)]),
             obj("Check", [centred(440, 50, 40, 40), image([0.2, 0.5, 0.3, 1])], active=checked)])
    return obj("DifficultyPanel", [fill(), image([0, 0, 0, 0.5], True), {"type": "Button", "fields": {
        "onClickCalls": {"calls": settings_call("DiffPanelClicked")}}}], [
        obj("Choice", [centred(700, PAGE_H / 2, 640, 420), image(PAPER, True)], [
            obj("Title", [centred(320, 350, 600, 80), text("Difficulty", 46, font="Fonts/Text-Bold"), localized(705)]),
            choice("EasyButton", 230, "Easy", 706, "EasyClicked", False),
            choice("NormalButton", 100, "Normal", 707, "NormalClicked", True),
        ])], active=False)


def settings_page():
    """The full settings' twin as a page of the book, turned to from the main
    page's Settings and left through its Back or the tabs: the switches, the
    difficulty and the language on the left page, the other dialogs, the
    outside links (feedback among them) and the cloud save on the right."""
    def level(name, caption, text_id):
        return obj(name, [rect((0.62, 0.1), (0.97, 0.9)), fitted(caption, 36), localized(text_id)])
    difficulty = settings_button("DifficultyRow", LEFT_X[0], SWITCH_Y[2], "Difficulty", 705, settings_call("DifficultyButton"),
                                 "BookSettingsDifficultyButton",
                                 [level("EasyLabel", "Easy", 706), level("NormalLabel", "Normal", 707)])
    links = [("CreditsButton", "Credits", 709, "Credits", "BookSettingsCreditsButton"),
             ("RateButton", "Rate the game", 712, "RateGame", "BookSettingsRateButton"),
             ("PrivacyButton", "Privacy policy", 713, "PrivacyPolicy", "BookSettingsPrivacyButton"),
             ("MoreGamesButton", "More games", 714, "MoreGames", "BookSettingsMoreGamesButton"),
             ("FeedbackButton", "Feedback", 722, "GiveFeedback", "BookSettingsFeedbackButton"),
             ("ResetProgressButton", "Reset progress", 710, "ResetProgress", "BookSettingsResetProgressButton"),
             ("IntroButton", "Intro", 711, "ShowIntro", "BookSettingsIntroButton"),
             ("SaveButton", "Save progress", 715, "SaveProgress", "BookSettingsSaveButton"),
             ("LoadButton", "Load progress", 716, "LoadProgress", "BookSettingsLoadButton")]
    rows = [
        switch("Sound", LEFT_X[0], SWITCH_Y[0], "Sound", 701, "ToggleSound", "Sound"),
        switch("Music", LEFT_X[1], SWITCH_Y[0], "Music", 702, "ToggleMusic", "Music"),
        switch("Vibration", LEFT_X[0], SWITCH_Y[1], "Vibration", 703, "ToggleVibration", "Vibration"),
        switch("Fullscreen", LEFT_X[1], SWITCH_Y[1], "Fullscreen", 704, "ToggleFullscreen", "Fullscreen"),
        difficulty,
        settings_button("LanguageButton", LEFT_X[1], SWITCH_Y[2], "Language", 11, settings_call("Language"),
                        "BookSettingsLanguageButton"),
    ] + [settings_button(name, RIGHT_X[i % 2], LINK_Y[i // 2], caption, text_id, settings_call(method), test_id, width=LINK_W)
         for i, (name, caption, text_id, method, test_id) in enumerate(links)]
    back = button("BackButton", 700, 150, 500, 120, [0.45, 0.3, 0.2, 1], "Back", 2415,
                  [{"target": {"path": MENU}, "component": "BookInterfaceController", "method": "ShowPage", "argument": 0}],
                  "BookSettingsBackButton")
    fields = {f: {"path": "%s/%s" % (SETTINGS, p)} for f, p in (
        ("soundOn", "SoundRow/SoundOn"), ("soundOff", "SoundRow/SoundOff"), ("musicOn", "MusicRow/MusicOn"),
        ("musicOff", "MusicRow/MusicOff"), ("vibrationOn", "VibrationRow/VibrationOn"), ("vibrationOff", "VibrationRow/VibrationOff"),
        ("fullscreenOn", "FullscreenRow/FullscreenOn"), ("fullscreenOff", "FullscreenRow/FullscreenOff"),
        ("easyDiff", "DifficultyRow/EasyLabel"), ("normalDiff", "DifficultyRow/NormalLabel"),
        ("easyDiffCheck", "DifficultyPanel/Choice/EasyButton/Check"), ("normalDiffCheck", "DifficultyPanel/Choice/NormalButton/Check"),
        ("diffPanel", "DifficultyPanel"))}
    title = obj("SettingsTitle", [centred(640, 980, 960, 160), fitted("Settings", 110), localized(700)])
    return page_canvas("SettingsPage", 3, [title] + rows + [back, difficulty_choice()], False,
                       [{"type": "BookMainSettingsDialog", "fields": fields}])


SHOP = "Book/Pages/ShopPage"
SHOP_TABS = [  # (name, caption, text id, shop tab dialog)
    ("Coins", "Coins", 4100, "CoinsShopDialog"),
    ("Hints", "Hints", 4101, "HintsShopDialog"),
    ("Skips", "Skips", 4102, "SkipsShopDialog"),
]


def shop_open_button(name, tab_dialog, test_id):
    return obj(name, [centred(430, 120, 560, 160), image([0.45, 0.3, 0.2, 1], True), {"type": "Button"},
                      {"type": "ButtonAction", "fields": {"openDialogs": ["MainShopDialog", tab_dialog],
                                                          "opensShop": True, "shopOpenedFrom": "MainMenu"}},
                      {"type": "CorvaneTestId", "fields": {"testId": test_id}}],
               [label("Label", "Shop", 64, 3000, font="Fonts/Text-Bold")])


def book_card(shelf, kind, remote, item_type, amount, price, color):
    """A bundle card of the book's shop page, bought with coins."""
    path = SHOP + "/" + shelf + "/Card"
    return obj("Card", [centred(430, 430, 300, 380), image([0.62, 0.52, 0.40, 1], True),
                        {"type": kind, "fields": {
                            "purchasableItem": {"remoteConfigId": remote, "itemType": item_type, "purchaseType": "ForCoins",
                                                "amount": amount, "priceInCoins": price},
                            "rewardText": {"path": path + "/Amount", "component": "UiText"},
                            "priceText": {"path": path + "/Buy/Label", "component": "UiText"}, "isBook": True}}], [
        obj("Icon", [centred(150, 280, 130, 130), image(color)]),
        obj("Amount", [centred(150, 170, 260, 70), text("x" + str(amount), 56, font="Fonts/Text-Bold")]),
        button("Buy", 150, 60, 240, 90, [0.85, 0.62, 0.25, 1], str(price), None,
               [{"target": {"path": path}, "component": kind, "method": "CardClicked"}], "BookShopBuy_" + remote),
    ])


def shop_page():
    tabs = []
    for i, (name, caption, text_id, _) in enumerate(SHOP_TABS):
        x = 1392 + 300 * i
        tabs.append(obj("Tab%sActive" % name, [centred(x, 1010, 280, 90), image([0.85, 0.62, 0.25, 1])],
                        [label("Label", caption, 48, text_id, font="Fonts/Text-Bold")], active=i == 0))
        tabs.append(button("Tab%s" % name, x, 1010, 280, 90, [0.62, 0.52, 0.40, 1], caption, text_id,
                           [{"target": {"path": SHOP}, "component": "ShopMenuBook", "method": "ActivateTab", "argument": i}],
                           "BookShop%sTab" % name))
        tabs[-1]["active"] = i != 0
    shelves = [obj("ShopShelf", [centred(1692, 560, 860, 700), image([0.80, 0.72, 0.58, 1])], [
        shop_open_button("ShopOpenButton", "CoinsShopDialog", "BookShopOpenButton")])]
    for name, kind, remote, item_type, amount, price, color in (
            ("Hints", "HintsShopCard", "hint_pack_3", "Hints", 3, 300, [0.5, 0.8, 0.95, 1]),
            ("Skips", "SkipsShopCard", "skip_pack_1", "Skips", 1, 500, [0.7, 0.95, 0.6, 1])):
        shelf = "ShopShelf" + name
        tab_dialog = next(t[3] for t in SHOP_TABS if t[0] == name)
        shelves.append(obj(shelf, [centred(1692, 560, 860, 700), image([0.80, 0.72, 0.58, 1])], [
            book_card(shelf, kind, remote, item_type, amount, price, color),
            shop_open_button("ShopOpenButton", tab_dialog, "BookShopOpen%sButton" % name)], active=False))
    refs = lambda names: [{"path": SHOP + "/" + n} for n in names]
    return page_canvas("ShopPage", 1, [
        obj("ShopTitle", [centred(564, 800, 900, 200), text("Shop", 130, font="Fonts/Text-Bold"), localized(3101)]),
        obj("ShopNote", [centred(564, 520, 900, 240), text("Coins, hints and skips for the rooms ahead.", 54), localized(3102)]),
        obj("OrnamentRegular", [centred(564, 250, 600, 60), image([0.55, 0.42, 0.3, 1])], active=False),
        obj("OrnamentMasked", [centred(564, 250, 600, 60), image([0.55, 0.42, 0.3, 0.35])]),
        *tabs,
        *shelves,
    ], False, [{"type": "ShopMenuBook", "fields": {
        "activeTabs": refs("Tab%sActive" % t[0] for t in SHOP_TABS),
        "inactiveTabs": refs("Tab%s" % t[0] for t in SHOP_TABS),
        "realTabs": refs(["ShopShelf", "ShopShelfHints", "ShopShelfSkips"]),
        "regularOrnament": {"path": SHOP + "/OrnamentRegular"},
        "maskedOrnament": {"path": SHOP + "/OrnamentMasked"}}}])


LOOKS = [  # (name, colour, caption, text id)
    ("LookLocked", [0.55, 0.53, 0.50, 1], "Locked", 3103),
    ("LookCompleted", [0.42, 0.62, 0.38, 1], "Done", 3104),
    ("LookSkipped", [0.80, 0.60, 0.28, 1], "Skipped", 3105),
    ("LookActive", [0.33, 0.50, 0.75, 1], "Next", 3106),
]
TEMPLATES = "Book/Pages/LevelsPage/Templates"


def look(name, color, caption, text_id):
    base = TEMPLATES + "/" + name
    return obj(name, [
        rect((0.5, 1), (0.5, 1), (0, 0), (250, 300), pivot=(0.5, 1)), image(color, True),
        {"type": "LevelButtonHolder", "fields": {
            "levelButtonNameText": {"path": base + "/Number", "component": "UiText"},
            "maskTransform": {"path": base + "/PictureSlot/Mask"}}},
    ], [
        obj("PictureSlot", [rect((0.5, 1), (0.5, 1), (0, -20), (210, 140), pivot=(0.5, 1))], [
            obj("Mask", [fill(), image([1, 1, 1, 1]), {"type": "Mask", "fields": {"showMaskGraphic": False}}]),
        ]),
        obj("Number", [rect((0, 0), (1, 0), (0, 70), (0, 90), pivot=(0.5, 0)), text("1", 72, [1, 1, 1, 1], "Fonts/Text-Bold")]),
        obj("State", [rect((0, 0), (1, 0), (0, 18), (0, 50), pivot=(0.5, 0)), text(caption, 36, [1, 1, 1, 1]),
                      localized(text_id)]),
    ], active=False)


def picture_color(i):
    r, g, b = colorsys.hsv_to_rgb((i * 0.137) % 1.0, 0.45, 0.85)
    return [round(r, 3), round(g, 3), round(b, 3), 1]


def levels_page():
    strip = "Book/Pages/LevelsPage/Strip"
    templates = obj("Templates", [rect((0, 0), (0, 0))], [
        obj("LevelButton", [
            rect((0, 1), (0, 1), (0, 0), (250, 300), pivot=(0.5, 1)),
            {"type": "Button"}, {"type": "ButtonAction"}, {"type": "ChooseLevelButton"},
        ]),
        *[look(*entry) for entry in LOOKS],
        obj("Divider", [rect((0, 1), (0, 1), (0, 0), (16, 620), pivot=(0.5, 1)), image([0.55, 0.45, 0.33, 1])]),
    ], active=False)
    pictures = obj("WorldPictures", [rect((0, 0), (0, 0))], [
        obj("Picture %d" % i, [fill(), image(picture_color(i))], [
            obj("Index", [fill(), text(str(i), 40, [0.15, 0.12, 0.1, 0.6])])]) for i in range(51)
    ], active=False)
    return page_canvas("LevelsPage", 2, [
        obj("LevelsTitle", [centred(PAGE_W / 2, 1040, 1200, 120), text("Levels", 96, font="Fonts/Text-Bold"), localized(3107)]),
        obj("Strip", [centred(PAGE_W / 2, 600, 1960, 720), image([0.86, 0.80, 0.69, 1], True), {"type": "Mask"},
                      {"type": "ScrollRect", "fields": {
                          "content": {"path": strip + "/Content", "component": "RectTransform"},
                          "viewport": {"path": strip, "component": "RectTransform"},
                          "horizontalScrollbar": {"path": "Book/Pages/LevelsPage/StripScrollBar", "component": "Scrollbar"},
                          "horizontal": True, "vertical": False, "movementType": "Clamped"}},
                      {"type": "ScrollControllLevels", "fields": {
                          "myScrollRect": {"path": strip, "component": "ScrollRect"},
                          "scrollBar": {"path": "Book/Pages/LevelsPage/StripScrollBar", "component": "Scrollbar"}}}], [
            obj("Content", [rect((0, 1), (0, 1), (0, -30), (0, 660), pivot=(0, 1)),
                            {"type": "HorizontalLayoutGroup", "fields": {
                                "spacing": 30, "paddingLeft": 40, "paddingRight": 40, "childAlignment": "UpperLeft",
                                "childControlWidth": False, "childControlHeight": False,
                                "childForceExpandWidth": False, "childForceExpandHeight": False}},
                            {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize"}}]),
        ]),
        obj("StripScrollBar", [centred(PAGE_W / 2, 205, 1960, 36), image([0.62, 0.52, 0.40, 1], True),
                               {"type": "Scrollbar", "fields": {"value": 0, "size": 0.1, "direction": "LeftToRight",
                                                                "handleRect": {"path": "Book/Pages/LevelsPage/StripScrollBar/Handle",
                                                                               "component": "RectTransform"}}}], [
            obj("Handle", [fill(), image([0.35, 0.27, 0.2, 1], True)])]),
        button("LevelsLeftArrow", 60, 600, 90, 260, [0.55, 0.42, 0.3, 1], "<", None,
               [{"target": {"path": strip}, "component": "ScrollControllLevels", "method": "LeftArrow"}], "LevelsLeftArrow"),
        button("LevelsRightArrow", PAGE_W - 60, 600, 90, 260, [0.55, 0.42, 0.3, 1], ">", None,
               [{"target": {"path": strip}, "component": "ScrollControllLevels", "method": "RightArrow"}], "LevelsRightArrow"),
        button("LevelsPlayButton", PAGE_W / 2, 95, 460, 130, [0.85, 0.62, 0.25, 1], "Play", 0,
               [{"target": {"path": "Book/Pages/LevelsPage"}, "component": "ChooseLevelDialog", "method": "PlayButtonClicked"}],
               "LevelsPlayButton"),
        templates,
        pictures,
    ], False, [{"type": "LevelsSection"},
               {"type": "ChooseLevelDialog", "fields": {
                   "buttonsHolder": {"path": strip + "/Content"},
                   "levelButtonTemplate": {"path": TEMPLATES + "/LevelButton"},
                   "buttonStates": [{"path": TEMPLATES + "/" + entry[0]} for entry in LOOKS],
                   "worldsImageHolder": {"path": "Book/Pages/LevelsPage/WorldPictures"},
                   "levelsDivider": {"path": TEMPLATES + "/Divider"},
                   "scrollBar": {"path": "Book/Pages/LevelsPage/StripScrollBar", "component": "Scrollbar"}}}])


def book():
    return {"root": obj("Book", [], [
        obj("BookCamera", [{"type": "Camera", "fields": {"orthographicSize": 5.4, "depth": 5,
                                                         "backgroundColor": [0.16, 0.11, 0.08, 1]}}],
            position=[0, 0, -10]),
        obj("PageCamera", [{"type": "Camera", "fields": {"cullingMask": 0, "backgroundColor": PAPER}},
                           {"type": "RenderTextureTarget", "fields": {
                               "width": PAGE_W, "height": PAGE_H,
                               "showOn": [{"path": "Book/Holder/Slika", "component": "MeshRenderer"}]}}],
            position=[0, 50, -10]),
        obj("Mapper", [{"type": "WorldToUIRaycastMapper", "fields": {
            "raycasters": [{"path": "Book/Pages/" + p, "component": "CustomRaycaster"}
                           for p in ("MainPage", "ShopPage", "LevelsPage", "SettingsPage")],
            "raycaster": {"path": "Book/Pages/MainPage", "component": "CustomRaycaster"},
            "mainCamera": {"path": "Book/BookCamera", "component": "Camera"},
            "screenObjectsBehindPages": [{"path": "UI/DialogCanvas/GameplayBlocker"}]}}]),
        obj("Holder", [], [
            mesh_object("Table", (0, 0, 3), 30, 14, [0.30, 0.20, 0.13, 1], -20),
            mesh_object("Cover", (0, 0, 2), 12.9, 6.6, [0.45, 0.18, 0.12, 1], -10),
            mesh_object("Slika", (0, 0, 0), 12.2, 6.084, [1, 1, 1, 1], 0, collider=True),
            mesh_object("Spine", (0, 0, -0.5), 0.05, 6.084, [0.55, 0.45, 0.35, 0.8], 5),
        ], position=[0, 0, 0]),
        obj("Pages", [], [main_page(), shop_page(), levels_page(), settings_page()]),
    ], active=False, position=[0, BOOK_Y, 0])}


def preview_camera():
    """The room's live preview on the main page; shown with the main page."""
    return {"root": obj("BookPreviewCamera", [{"type": "Camera", "fields": {"orthographicSize": 5.4, "depth": -10}},
                                              {"type": "Animator", "fields": {"controller": "Animations/MenuCamera"}}],
                        active=False, position=[0, 0, -10])}


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    for name, scene in (("Book.json", book()), ("BookPreviewCamera.json", preview_camera())):
        path = os.path.join(content, "scenes", "ui", name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(scene, f, indent=1, ensure_ascii=False)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    main()
