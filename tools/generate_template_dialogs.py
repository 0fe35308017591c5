#!/usr/bin/env python3
"""Writes the live-ops message template dialogs and their reward dialog, with placeholder art.

    tools/generate_template_dialogs.py [--content content]

Writes content/scenes/ui/ KinoaOneCtaDialog.json (MainCTADialog_Kinoa),
KinoaTwoCtaDialog.json (MainTwoCTADialog_Kinoa), KinoaThreeCtaDialog.json
(MainThreeCTADialog_Kinoa), KinoaRollingTwoCtaDialog.json (RollingTwoCtaDialog),
KinoaRollingThreeCtaDialog.json (RollingThreeCtaDialog),
KinoaProgressionDialog.json (ProgressionDialog_Kinoa), KinoaDarkDialog.json
(DarkTemplateDialog_Kinoa) and KinoaRewardDialog.json (RewardDialogKinoa), each
opened by its dialog id, and LiveOpsTemplatesServices.json (the template
manager, its placement trigger and the feature settings among the managers).
The messages' pictures show in raw images hidden until they have loaded. The
main menu (content/scenes/ui/MainMenu.json) gets its lobby icons: only that
holder changes. Each element names the
message entry that fills it by its key (the keys are in docs/live-ops-templates.md).
The few fixed texts carry their ids (5450-5499; every language goes into
content/localization). content/scenes/Start.json includes the new scenes; only
those lines change. Rerunnable: the files are replaced whole.
"""

import argparse
import json
import pathlib
import re

from generate_pack_dialogs import CANVAS, GOLD, LIGHT, box, button, dialog, label, rect, ref
from scene_edit import write_language_texts

TEXTS = {
    5450: ("Your reward", "Deine Belohnung", "Ödülün", "Ваша награда", "あなたの報酬", "你的奖励", "مكافأتك", "Ta récompense", "Tu recompensa", "La tua ricompensa", "Sua recompensa", "보상", "Twoja nagroda", "Je beloning", "Твоя нагорода", "Tvoje odměna", "Din belöning", "Din belønning", "Belønningen din", "Recompensa ta", "Jutalmad", "Hadiahmu", "Tvoja odmena", "Tvoja nagrada"),
    5451: ("Collect", "Einsammeln", "Topla", "Забрать", "受け取る", "领取", "استلام", "Récupérer", "Recoger", "Ritira", "Coletar", "받기", "Odbierz", "Ophalen", "Забрати", "Vyzvednout", "Hämta", "Hent", "Hent", "Colectează", "Átvétel", "Ambil", "Vyzdvihnúť", "Preuzmi"),
    5452: ("No ads", "Keine Werbung", "Reklamsız", "Без рекламы", "広告なし", "无广告", "بدون إعلانات", "Sans pubs", "Sin anuncios", "Niente pubblicità", "Sem anúncios", "광고 없음", "Bez reklam", "Geen advertenties", "Без реклами", "Bez reklam", "Ingen reklam", "Ingen reklamer", "Ingen reklame", "Fără reclame", "Reklám nélkül", "Tanpa iklan", "Bez reklám", "Bez oglasa"),
    5453: ("Locked", "Gesperrt", "Kilitli", "Закрыто", "ロック中", "未解锁", "مقفل", "Verrouillé", "Bloqueado", "Bloccato", "Bloqueado", "잠김", "Zablokowany", "Op slot", "Замкнено", "Zamčeno", "Låst", "Låst", "Låst", "Blocat", "Zárolva", "Terkunci", "Zamknuté", "Zaključano"),
    5454: ("Ends in", "Endet in", "Bitişe kalan", "Осталось", "終了まで", "剩余时间", "ينتهي خلال", "Fin dans", "Termina en", "Termina tra", "Termina em", "종료까지", "Koniec za", "Eindigt over", "Закінчиться через", "Končí za", "Slutar om", "Slutter om", "Slutter om", "Se termină în", "Vége ennyi idő múlva:", "Berakhir dalam", "Končí o", "Završava za"),
}

COIN, HINT, SKIP = GOLD, [0.6, 0.8, 0.98, 1], [0.7, 0.95, 0.6, 1]
PANEL = [0.3, 0.26, 0.32, 1]
BADGE = [0.85, 0.2, 0.25, 1]
RESOURCES = (("coins", COIN), ("hints", HINT), ("skips", SKIP))


def text(tid):
    return TEXTS[tid][0]


def named(node, name):
    node["name"] = name
    return node


def picture(name, x=0, y=0, w=0, h=0, test_id=None, full=False):
    """A raw image for a message's picture, hidden until the picture has loaded (the art beneath shows meanwhile)."""
    comps = [rect(x, y, w, h, full=full), {"type": "RawImage", "fields": {"color": [1, 1, 1, 1], "raycastTarget": False}}]
    if test_id:
        comps.append({"type": "CorvaneTestId", "fields": {"testId": test_id}})
    return {"name": name, "active": False, "components": comps}


def cell_button(name, x, y, w, h, button_id, test_id, loader=False):
    """A template button: the Button with its background picture, its label and, beneath it, its cell."""
    node = button(name, x, y, w, h, [], 0, "", test_id)
    node["children"].insert(0, picture("Picture", full=True))
    node["children"].append({"name": "Cell", "components": [rect(full=True), {"type": "OneCtaSingleButtonField", "fields": {
        "buttonID": button_id, "buttonLabelTxt": {"path": "~" + name + "/Label", "component": "UiText"},
        "loaderOnButton": {"path": "~" + name + "/Loader"} if loader else None}}]})
    if loader:
        spinner = box("Loader", 0, 0, 50, 50, LIGHT)
        spinner["active"] = False
        node["children"].append(spinner)
    return node


def reward_cell(res, x, y, color, size=110):
    return {"name": "Reward_" + res, "components": [rect(x, y, size, size), {"type": "UiImage", "fields": {"color": PANEL}},
            {"type": "OneCtaSingleRewardField", "fields": {"resID": res, "amountTxt": {"path": "~Reward_" + res + "/Amount", "component": "UiText"}}}],
            "children": [box("Icon", 0, 14, size * 0.5, size * 0.5, color), label("Amount", 0, -size * 0.32, size, 34, "", 28)]}


def badge(name, x, y, w):
    return box(name, x, y, w, 50, BADGE, [label("Text", 0, 0, w - 10, 44, "", 26)])


def timer(x, y, key_dialog):
    node = {"name": "Timer", "active": False, "components": [rect(x, y, 320, 50), {"type": "UiImage", "fields": {"color": [0, 0, 0, 0.35]}},
            {"type": "KinoaButtonTimer", "fields": {"dialogID": key_dialog, "buttonTmpPro": {"path": "~Timer/Time", "component": "UiText"}}}],
            "children": [label("Time", 0, 0, 300, 44, "", 28)]}
    return node


def x_button(dialog_name):
    return cell_button("XButton", 450, 265, 70, 70, "close", dialog_name + "Close")


def resolve_local(node, base):
    """Paths "~a/b" are relative to the object that holds them, from `base`."""
    def walk(o, here):
        path = here + "/" + o["name"]
        for c in o.get("components", []):
            c["fields"] = fix(c.get("fields", {}), path)
        for ch in o.get("children", []):
            walk(ch, path)

    def fix(v, path):
        if isinstance(v, str) and v.startswith("~"):
            rel = v[1:]
            first = rel.split("/")[0]
            # The path starts at the holder's ancestor of that name, or the holder itself.
            parts = path.split("/")
            if first in parts:
                return "/".join(parts[:parts.index(first)]) + "/" + rel
            return path + "/" + rel
        if isinstance(v, dict):
            return {k: fix(x, path) for k, x in v.items() if x is not None}
        if isinstance(v, list):
            return [fix(x, path) for x in v]
        return v
    walk(node, base)
    return node


def finish(scene, name):
    # The dialog's own object is under the dialog canvas; its fields' "~" paths resolve from there.
    return resolve_local(scene, CANVAS.rstrip("/"))


def one_cta():
    name, c, did = "KinoaOneCtaDialog", "OneCtaTemplateDialog", "MainCTADialog_Kinoa"
    content = [picture("Background", test_id="KinoaOneCtaBackground", full=True),
               picture("Character", -390, -40, 200, 420, "KinoaOneCtaCharacter"),
               label("Header", 0, 250, 760, 70, "", 48),
               label("UpperText", 0, 185, 860, 50, "", 30),
               timer(0, 130, did),
               label("ResourceHeader", 0, 80, 600, 40, "", 30),
               badge("ResourceBadge", 330, 80, 160),
               box("Rewards", 0, -20, 420, 130, [0, 0, 0, 0], [reward_cell(r, -140 + 140 * i, 0, col) for i, (r, col) in enumerate(RESOURCES)]),
               label("OldPrice", -200, -120, 220, 40, "", 28),
               badge("DiscountBadge", 330, -120, 160),
               cell_button("MainButton", -150, -200, 280, 80, "main", "KinoaMainButton"),
               cell_button("VideoButton", 150, -200, 280, 80, "show_ad", "KinoaVideoButton", loader=True),
               label("FinePrint", 0, -275, 860, 36, "", 20),
               x_button(name)]
    b = "@Box/"
    fields = {"headerText": ref("Header", "UiText"), "upperText": ref("UpperText", "UiText"),
              "timerObj": ref("Timer"), "timerText": ref("Timer/Time", "UiText"),
              "resoruceHeaderText": ref("ResourceHeader", "UiText"), "resoruceBadgeText": ref("ResourceBadge/Text", "UiText"),
              "resourceBadge": ref("ResourceBadge"),
              "rewardsList": [ref("Rewards/Reward_" + r, "OneCtaSingleRewardField") for r, _ in RESOURCES],
              "rewardsHolder": ref("Rewards"), "oldPriceText": ref("OldPrice", "UiText"),
              "buttonsList": [ref("MainButton/Cell", "OneCtaSingleButtonField"), ref("VideoButton/Cell", "OneCtaSingleButtonField")],
              "discountBadgeText": ref("DiscountBadge/Text", "UiText"), "discountBadge": ref("DiscountBadge"),
              "finePrintText": ref("FinePrint", "UiText"), "xButtonObj": ref("XButton"),
              "backgorundImage": ref("Background", "RawImage"), "characterImage": ref("Character", "RawImage"),
              "templateKey": "one_cta", "buttonKey": "main", "bgImageKey": "background", "xButtonKey": "close",
              "headerTextKey": "header", "headerTextColorKey": "header_color", "upperTextKey": "upper",
              "upperTextColorKey": "upper_color", "resourceHeaderTextKey": "resource_header",
              "resourceHeaderTextColorKey": "resource_header_color", "resourceBadgeTextKey": "resource_badge",
              "resourceBadgeColorKey": "resource_badge_color", "resourceBadgeTextColorKey": "resource_badge_text_color",
              "mainButtonKey": "main", "softBilingPriceTextKey": "old_price", "discountBadgeTextKey": "discount_badge",
              "discountbadgeColorKey": "discount_badge_color", "discountbadgeTextColorKey": "discount_badge_text_color",
              "finePringTextKey": "fine_print", "characterImageKey": "character"}
    del b
    return finish(dialog(name, did, c, fields, content), name)


BOX_SIZES_WITH = [{"boxType": "small", "scale": 0.9, "yPos": -10, "width": 280, "height": 360},
                  {"boxType": "medium", "scale": 1.0, "yPos": -20, "width": 290, "height": 390},
                  {"boxType": "large", "scale": 1.05, "yPos": -30, "width": 300, "height": 420}]
BOX_SIZES_WITHOUT = [{"boxType": "small", "scale": 0.95, "yPos": 20, "width": 280, "height": 400},
                     {"boxType": "medium", "scale": 1.0, "yPos": 10, "width": 290, "height": 430},
                     {"boxType": "large", "scale": 1.1, "yPos": 0, "width": 300, "height": 460}]


def cta_box(n, x, part_type, owner_field, owner_path, owner_type, rolling, index):
    key = "box%d" % n
    bname = "Box%d" % n
    children = [picture("Background", full=True), picture("Background2", full=True),
                label("ResourceHeader", 0, 150, 260, 40, "", 26),
                badge("ResourceBadge", 0, 110, 150),
                box("FirstRow", 0, 30, 260, 100, [0, 0, 0, 0], [reward_cell(r, -85 + 85 * i, 0, col, 80) for i, (r, col) in enumerate(RESOURCES)]),
                box("SecondRow", 0, -50, 260, 40, [0, 0, 0, 0]),
                label("OldPrice", 0, -90, 220, 36, "", 24),
                cell_button("Button", 0, -150, 220, 70, key + "_buy", "Kinoa" + bname + "Button"),
                badge("DiscountBadge", 90, 180, 110)]
    if rolling:
        lock = box("Locked", 0, 0, 290, 400, [0, 0, 0, 0.55], [label("Text", 0, 0, 260, 50, text(5453), 34, 5453)])
        lock["active"] = False
        children.append(lock)
    here = "~" + bname + "/"
    fields = {owner_field: {"path": owner_path, "component": owner_type},
              "resoruceHeaderText": {"path": here + "ResourceHeader", "component": "UiText"},
              "resoruceBadgeText": {"path": here + "ResourceBadge/Text", "component": "UiText"},
              "resourceBadge": {"path": here + "ResourceBadge"},
              "rewardsListFirstRow": [{"path": here + "FirstRow/Reward_" + r, "component": "OneCtaSingleRewardField"} for r, _ in RESOURCES],
              "oldPriceText": {"path": here + "OldPrice", "component": "UiText"},
              "buttonsList": [{"path": here + "Button/Cell", "component": "OneCtaSingleButtonField"}],
              "discountBadgeText": {"path": here + "DiscountBadge/Text", "component": "UiText"},
              "discountBadge": {"path": here + "DiscountBadge"},
              "boxBackgorundImage": {"path": here + "Background", "component": "RawImage"},
              "boxBackgorundImage_2": {"path": here + "Background2", "component": "RawImage"},
              "templateKey": key, "boxbgImageKey": key + "_background", "boxSizeKey": key + "_size",
              "resourceHeaderTextKey": key + "_resource_header", "resourceHeaderTextColorKey": key + "_resource_header_color",
              "resourceBadgeTextKey": key + "_resource_badge", "resourceBadgeColorKey": key + "_resource_badge_color",
              "resourceBadgeTextColorKey": key + "_resource_badge_text_color", "mainButtonKey": key + "_buy",
              "softBilingPriceTextKey": key + "_old_price", "discountBadgeTextKey": key + "_discount_badge",
              "discountbadgeColorKey": key + "_discount_badge_color", "discountbadgeTextColorKey": key + "_discount_badge_text_color",
              "boxSettingsDataWithHeader": BOX_SIZES_WITH, "boxSettingsDataWithoutHeader": BOX_SIZES_WITHOUT,
              "resBadgePos_WithHeader": [0, 110], "firstRowPos_WithHeader": [0, 30], "secondRowPos_WithHeader": [0, -50],
              "oldPricePos_WithHeader": [0, -90], "ctaButtonPos_WithHeader": [0, -150], "badgePos_WithHeader": [90, 170],
              "resBadgePos_WithoutHeader": [0, 130], "firstRowPos_WithoutHeader": [0, 50], "secondRowPos_WithoutHeader": [0, -30],
              "oldPricePos_WithoutHeader": [0, -80], "ctaButtonPos_WithoutHeader": [0, -160], "badgePos_WithoutHeader": [90, 190],
              "boxRectObj": {"path": here[:-1], "component": "RectTransform"},
              "boxRectYObj": {"path": here[:-1], "component": "RectTransform"},
              "firsRowRect": {"path": here + "FirstRow", "component": "RectTransform"},
              "secondRowRect": {"path": here + "SecondRow", "component": "RectTransform"},
              "oldPriceRect": {"path": here + "OldPrice", "component": "RectTransform"},
              "ctaButtonRect": {"path": here + "Button", "component": "RectTransform"}}
    if rolling:
        fields.update({"lockedObj": {"path": here + "Locked"}, "mainCtaButton": {"path": here + "Button", "component": "Button"},
                       "rollingPartIndex": index, "greenButtonImage": "", "silverButtonImage": ""})
    return {"name": bname, "components": [rect(x, 0, 290, 400), {"type": "UiImage", "fields": {"color": PANEL}},
                                          {"type": part_type, "fields": fields}], "children": children}


def multi(name, did, c, count, part_type, owner_field, kind, rolling):
    panel = CANVAS + name + "/Frame/Panel"
    xs = [-160, 160] if count == 2 else [-310, 0, 310]
    boxes = [cta_box(i + 1, x, part_type, owner_field, panel, c, rolling, i) for i, x in enumerate(xs)]
    content = [picture("Background", test_id=name.replace("Dialog", "") + "Background", full=True),
               label("Header", 0, 270, 760, 60, "", 44),
               label("UpperText", 0, 225, 860, 36, "", 26),
               timer(300, 225, did),
               {"name": "Row", "components": [rect(0, -30, 960, 420)], "children": boxes},
               label("FinePrint", 0, -285, 860, 30, "", 20),
               x_button(name)]
    fields = {"headerText": ref("Header", "UiText"), "upperText": ref("UpperText", "UiText"),
              "timerObj": ref("Timer"), "timerText": ref("Timer/Time", "UiText"),
              "xButtonObj": ref("XButton"), "finePrintText": ref("FinePrint", "UiText"),
              "horizontalLayoutransform": ref("Row", "RectTransform"), "backgorundImage": ref("Background", "RawImage"),
              "templateKey": kind, "bgImageKey": "background", "xButtonKey": "close", "headerTextKey": "header",
              "headerTextColorKey": "header_color", "upperTextKey": "upper", "upperTextColorKey": "upper_color",
              "finePringTextKey": "fine_print"}
    if rolling:
        for i in range(count):
            fields["rollingPart_%d" % (i + 1)] = ref("Row/Box%d" % (i + 1), part_type)
    scene = dialog(name, did, c, fields, content)
    # The boxes' owner paths are absolute already; the dialog's "@" paths were resolved by dialog().
    return finish(scene, name)


def progression():
    name, c, did = "KinoaProgressionDialog", "ProgressionTemplateDialog", "ProgressionDialog_Kinoa"

    def holder(hname, upper, button_id, test_id):
        return box(hname, 0, -150, 900, 150, [0, 0, 0, 0], [label("UpperText", 0, 45, 860, 40, "", 28),
                                                            cell_button("Button", 0, -25, 300, 80, button_id, test_id)])
    fill = {"name": "Fill", "components": [rect(0, 0, 600, 40), {"type": "UiImage", "fields": {"color": GOLD, "type": "Filled",
            "fillMethod": "Horizontal", "fillAmount": 0}}]}
    content = [picture("Background", test_id="KinoaProgressionBackground", full=True),
               picture("Character", -390, -40, 200, 420, "KinoaProgressionCharacter"),
               picture("Score", 360, 110, 70, 70),
               label("Header", 0, 250, 760, 70, "", 48),
               timer(0, 190, did),
               box("Progress", 0, 110, 620, 60, [0.15, 0.13, 0.16, 1], [fill, label("Text", 0, 0, 600, 44, "", 28),
                                                                   picture("ScoreInText", 270, 0, 40, 40)]),
               box("Rewards", 0, 10, 420, 120, [0, 0, 0, 0], [reward_cell(r, -140 + 140 * i, 0, col) for i, (r, col) in enumerate(RESOURCES)]),
               holder("MainCta", "upper_main", "main", "KinoaProgressMain"),
               holder("ReachCta", "upper_reach", "reach", "KinoaProgressReach"),
               holder("FailedCta", "upper_failed", "failed", "KinoaProgressFailed"),
               label("BottomText", 0, -250, 860, 36, "", 24),
               label("FinePrint", 0, -285, 860, 30, "", 20),
               x_button(name)]
    fields = {"headerText": ref("Header", "UiText"), "timerObj": ref("Timer"), "timerText": ref("Timer/Time", "UiText"),
              "upperText_mainCta": ref("MainCta/UpperText", "UiText"), "upperText_reachCta": ref("ReachCta/UpperText", "UiText"),
              "upperText_failedCta": ref("FailedCta/UpperText", "UiText"),
              "rewardsList": [ref("Rewards/Reward_" + r, "OneCtaSingleRewardField") for r, _ in RESOURCES],
              "backgorundImage": ref("Background", "RawImage"), "characterImage": ref("Character", "RawImage"),
              "scoreImage": ref("Score", "RawImage"), "scoreImageInText": ref("Progress/ScoreInText", "RawImage"),
              "progressHolder": ref("Progress"), "fillProgres": ref("Progress/Fill", "UiImage"), "progressText": ref("Progress/Text", "UiText"),
              "mainCtaHolder": ref("MainCta"), "reachCtaHolder": ref("ReachCta"), "failedCtaHolder": ref("FailedCta"),
              "buttonsList": [ref("MainCta/Button/Cell", "OneCtaSingleButtonField")],
              "buttonsReachList": [ref("ReachCta/Button/Cell", "OneCtaSingleButtonField")],
              "buttonsFailedList": [ref("FailedCta/Button/Cell", "OneCtaSingleButtonField")],
              "bottomText": ref("BottomText", "UiText"), "finePrintText": ref("FinePrint", "UiText"), "xButtonObj": ref("XButton"),
              "templateKey": "progression", "bgImageKey": "background", "xButtonKey": "close", "headerTextKey": "header",
              "headerTextColorKey": "header_color", "upperText_Main_Cta_Key": "upper_main",
              "upperText_Main_Cta_ColorKey": "upper_main_color", "upperText_Reach_Cta_Key": "upper_reach",
              "upperText_Reach_Cta_ColorKey": "upper_reach_color", "upperText_Failed_Cta_Key": "upper_failed",
              "upperText_Failed_Cta_ColorKey": "upper_failed_color", "mainButtonKey": "main", "reachButtonKey": "reach",
              "failedButtonKey": "failed", "softBilingPriceTextKey": "old_price", "discountBadgeTextKey": "discount_badge",
              "discountbadgeColorKey": "discount_badge_color", "discountbadgeTextColorKey": "discount_badge_text_color",
              "bottomTextKey": "bottom", "bottomTextColorKey": "bottom_color", "finePringTextKey": "fine_print",
              "characterImageKey": "character", "scoreImageKey": "score"}
    return finish(dialog(name, did, c, fields, content), name)


def dark():
    name, c, did = "KinoaDarkDialog", "DarkTemplateDialog", "DarkTemplateDialog_Kinoa"
    content = [picture("Background", test_id="KinoaDarkBackground", full=True),
               picture("Character", -390, -40, 200, 420, "KinoaDarkCharacter"),
               label("Header", 0, 200, 800, 70, "", 48), label("Body", 0, 0, 860, 260, "", 32),
               named(button("Close", 0, -230, 260, 80, [], 0, "OK", "KinoaDarkClose", close=did), "CloseButton")]
    fields = {"headerText": ref("Header", "UiText"), "bodyText": ref("Body", "UiText"), "templateKey": "dark",
              "backgorundImage": ref("Background", "RawImage"), "characterImage": ref("Character", "RawImage"),
              "headerKey": "header", "bodyKey": "body", "headerTextColorKey": "header_color",
              "bodyTextColorKey": "body_color", "bgImageKey": "background", "characterImageKey": "character"}
    scene = dialog(name, did, c, fields, content)
    scene["children"][0]["children"][0]["children"][0]["components"][1]["fields"]["color"] = [0.06, 0.06, 0.08, 1]
    return finish(scene, name)


def reward():
    name, c, did = "KinoaRewardDialog", "KinoaRewardDialog", "RewardDialogKinoa"

    def part(n, x, color, amount=True):
        kids = [box("Icon", 0, 30, 100, 100, color)]
        kids.append(label("Amount", 0, -60, 180, 50, "", 36) if amount else label("Label", 0, -60, 180, 50, text(5452), 30, 5452))
        return box(n, x, 40, 200, 200, PANEL, kids)
    content = [label("Title", 0, 240, 800, 70, text(5450), 48, 5450),
               part("Coins", -330, COIN), part("Hints", -110, HINT), part("Skips", 110, SKIP), part("NoAds", 330, BADGE, False),
               named(button("Collect", 0, -220, 300, 80, [{"target": {"path": CANVAS + name + "/Frame/Panel"}, "component": c,
                                                           "method": "CollectButton"}], 5451, text(5451), "KinoaRewardCollect"),
                     "CollectButton")]
    fields = {"rewardCoins": ref("Coins"), "rewardHints": ref("Hints"), "rewardSkips": ref("Skips"), "rewardRemoveAds": ref("NoAds"),
              "rewardAmount_coins_Text": ref("Coins/Amount", "UiText"), "rewardAmount_hints_Text": ref("Hints/Amount", "UiText"),
              "rewardAmount_skips_Text": ref("Skips/Amount", "UiText")}
    # The dialog binds the back button itself.
    return finish(dialog(name, did, c, fields, content, escape=False), name)


def services():
    return {"root": {"name": "LiveOpsTemplates", "children": [
        {"name": "KinoaManager", "components": [{"type": "KinoaManager", "fields": {"allowedHosts": []}},
                                                {"type": "KinoaPlacementTrigger", "fields": {"settleSeconds": 1.0}}]},
        {"name": "KinoaTemplatesData", "components": [{"type": "KinoaTemplatesData"}]},
        {"name": "KinoaEventsManager", "components": [{"type": "KinoaEventsManager"}]},
        {"name": "KinoaFeatureSettingsController", "components": [{"type": "KinoaFeatureSettingsController", "fields": {
            "featureSettingsKey": "shop_settings", "saveDirectory": "KinoaShop", "allowedHosts": []}}]}]}}


def scenes():
    return {"KinoaOneCtaDialog": one_cta(),
            "KinoaTwoCtaDialog": multi("KinoaTwoCtaDialog", "MainTwoCTADialog_Kinoa", "TwoCtaTemplateDialog", 2,
                                       "CtaTemplateSinglePart", "twoCtaTemplateDialog", "two_cta", False),
            "KinoaThreeCtaDialog": multi("KinoaThreeCtaDialog", "MainThreeCTADialog_Kinoa", "ThreeCtaTemplateDialog", 3,
                                         "ThreeCtaTemplateSinglePart", "threeCtaTemplateDialog", "three_cta", False),
            "KinoaRollingTwoCtaDialog": multi("KinoaRollingTwoCtaDialog", "RollingTwoCtaDialog", "RollingTwoCtaTemplateDialog", 2,
                                              "RollingTwoCtaTemplateSinglePart", "twoCtaTemplateDialog", "rolling_two_cta", True),
            "KinoaRollingThreeCtaDialog": multi("KinoaRollingThreeCtaDialog", "RollingThreeCtaDialog", "RollingThreeCtaTemplateDialog", 3,
                                                "RollingThreeCtaTemplateSinglePart", "threeCtaTemplateDialog", "rolling_three_cta", True),
            "KinoaProgressionDialog": progression(), "KinoaDarkDialog": dark(), "KinoaRewardDialog": reward(),
            "LiveOpsTemplatesServices": services()}


MENU = "UI/DialogCanvas/MainMenu/Frame/Panel"
LOBBY_ICONS = 3


def place_lobby_icons(path):
    """The main menu's lobby icons: a holder of button slots, each showing one message's icon text and picture."""
    scene = json.loads(path.read_text(encoding="utf-8"))
    panel = scene["children"][0]["children"][0]
    panel["children"] = [c for c in panel["children"] if c["name"] != "KinoaLobbyIcons"]
    slots = []
    for k in range(LOBBY_ICONS):
        node = button("Icon%d" % (k + 1), 0, 120 - 120 * k, 280, 100, [], 0, "", "MainMenuKinoaIcon%d" % (k + 1))
        node["active"] = False
        node["components"].insert(3, {"type": "ButtonAction", "fields": {"openDialogs": [], "closeDialogs": []}})
        node["components"][1]["fields"]["color"] = PANEL
        node["children"] = [picture("Picture", -95, 0, 80, 80), label("Label", 40, 0, 190, 80, "", 28)]
        slots.append(node)
    holder = {"name": "KinoaLobbyIcons", "components": [rect(-800, 180, 280, 340), {"type": "KinoaButtonsSetUp", "fields": {
        "kinoaButtons": [{"path": MENU + "/KinoaLobbyIcons/Icon%d" % (k + 1), "component": "ButtonAction"} for k in range(LOBBY_ICONS)],
        "buttonLocation": "main_menu", "maxNumberOfButtons": LOBBY_ICONS}}], "children": slots}
    at = next(i for i, c in enumerate(panel["children"]) if c["name"] == "BookBlocker")
    panel["children"].insert(at, holder)
    path.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


DIALOGS = ["KinoaOneCtaDialog", "KinoaTwoCtaDialog", "KinoaThreeCtaDialog", "KinoaRollingTwoCtaDialog",
           "KinoaRollingThreeCtaDialog", "KinoaProgressionDialog", "KinoaDarkDialog", "KinoaRewardDialog"]


def include_in_start(path):
    """The dialogs after the new-offer reward dialog, the services after the HUD's services."""
    lines = path.read_text(encoding="utf-8").split("\n")
    lines = [l for l in lines if not any('"ui/%s.json"' % n in l for n in DIALOGS + ["LiveOpsTemplatesServices"])]
    at = next(i for i, l in enumerate(lines) if '"ui/NewSpecialOfferRewardDialog.json"' in l)
    indent = re.match(r"\s*", lines[at]).group(0)
    lines[at + 1:at + 1] = [indent + '{ "include": "ui/%s.json" },' % n for n in DIALOGS]
    at = next(i for i, l in enumerate(lines) if '"ui/HudServices.json"' in l)
    indent = re.match(r"\s*", lines[at]).group(0)
    lines.insert(at + 1, indent + '{ "include": "ui/LiveOpsTemplatesServices.json" },')
    path.write_text("\n".join(lines), encoding="utf-8")


def write_texts(folder):
    write_language_texts(folder, TEXTS)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    for name, scene in scenes().items():
        with open(args.content / "scenes" / "ui" / (name + ".json"), "w") as f:
            json.dump(scene, f, indent=1, ensure_ascii=False)
            f.write("\n")
    include_in_start(args.content / "scenes" / "Start.json")
    place_lobby_icons(args.content / "scenes" / "ui" / "MainMenu.json")
    write_texts(args.content / "localization")


if __name__ == "__main__":
    main()
