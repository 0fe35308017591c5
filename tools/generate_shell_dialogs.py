#!/usr/bin/env python3
"""Writes the UI shell's remaining dialog scenes and the cross-promotion list.

    tools/generate_shell_dialogs.py [--content content]

Writes, under content/scenes/ui/:
- the pack and remote-offer purchase failures (StarterPackPurchaseFailedDialog,
  StandardPackPurchaseFailedDialog, TempPackPurchaseFailedDialog,
  NewOfferPurchaseFailedDialog), each opened by its dialog id;
- NoInternetLevelDialog.json, the notice a room download waits behind;
- RewardDialog.json, the reward of a tapped notification;
- MoreGamesDialog.json, the promoted apps' list the book's "More games" opens;
- AllLevelsCompletedDialog.json, the last level's dialog with that list and
  the more-games link;
- ChooseLevelDialog.json, the level list's dialog id: the list is the book's
  levels page, which the book turns to while the id is open (the back button
  closes it and the book turns back);
- CrossPromo.json, the cross-promotion controller with the shipped list (the
  remote "cross_promo" document overwrites it), among the managers.
The list's fallback icons are written as content/sprites/crosspromo/*.png and
entered in content/catalogue.json as "BackUpCross/<fileName>"; the shipped
remote document "cross_promo" in content/config/remote-config.json holds the
same list. Texts are existing text ids of every language table. Includes are
added to content/scenes/Start.json on lines of their own. Rerunnable: the
files are replaced whole, the shared files only gain what is missing.
"""

import argparse
import json
import pathlib
import re
import struct
import zlib

from generate_pack_dialogs import GOLD, box, button, call, dialog, label, rect
from scene_edit import add_include

# The promoted apps: the maker's other titles, with local icons only (no
# icon address, so nothing is downloaded and the fallback image shows).
CROSS_PROMO = [
    ("Deskbound: The Attic", "com.deskbound.attic", "attic", (0.62, 0.36, 0.22)),
    ("Deskbound: Lighthouse", "com.deskbound.lighthouse", "lighthouse", (0.22, 0.45, 0.62)),
    ("Deskbound: Night Train", "com.deskbound.nighttrain", "nighttrain", (0.35, 0.28, 0.55)),
]
LIST_ROWS = 3


def cross_datas():
    return [{"gameNameAndroid": name, "gameNameIos": name, "gameNameSteam": name, "iconUrl": "",
             "packageName": package, "linkUrl_appstore": "", "urlScheme": "", "steamLink": "",
             "fileName": file_name, "preRegister": False} for name, package, file_name, _ in CROSS_PROMO]


def failed(name, dialog_id, tag):
    content = [label("Title", 0, 120, 800, 120, "Purchase failed", 44, 3002),
               button("Close", 0, -160, 300, 80, [], 12, "Close", tag + "PurchaseFailedClose", close=dialog_id)]
    return dialog(name, dialog_id, "PurchaseFailedDialog", {}, content)


def no_internet_level():
    name = "NoInternetLevelDialog"
    content = [label("Message", 0, 150, 860, 160, "Connect to the internet to download more rooms.", 40, 3225),
               button("Connect", -170, -180, 300, 80, call(name, "NoInternetDialog", "ConnectButton"), 213, "Open settings",
                      "NoInternetLevelConnectButton"),
               button("Close", 170, -180, 300, 80, [], 12, "Close", "NoInternetLevelCloseButton", close="NoInternetLevelDialog")]
    return dialog(name, "NoInternetLevelDialog", "NoInternetDialog", {}, content)


def reward():
    name, comp = "RewardDialog", "RewardDialog"
    icons = [box("Coins", 0, 0, 150, 150, GOLD), box("Hints", 0, 0, 150, 150, [0.6, 0.8, 0.98, 1]),
             box("Skips", 0, 0, 150, 150, [0.7, 0.95, 0.6, 1])]
    for icon in icons:
        icon["active"] = False
    content = [label("Title", 0, 230, 800, 80, "You got", 48, 4006),
               box("RewardHolder", 0, 60, 160, 160, [0, 0, 0, 0], icons),
               label("Amount", 0, -80, 400, 70, "", 48),
               button("Collect", 0, -230, 300, 80, call(name, comp, "CollectButton"), 3004, "Collect", "RewardDialogCollect")]
    fields = {"rewardHolder": {"path": "@RewardHolder"}, "rewardAmountText": {"path": "@Amount", "component": "UiText"}}
    return dialog(name, "RewardDialog", comp, fields, content, escape=False)


def promo_row(i, y, test_prefix):
    """One entry: its icon, its name and the button over both."""
    field = "Row%d" % i
    comps = [rect(0, y, 760, 105), {"type": "UiImage", "fields": {"color": [0.3, 0.26, 0.32, 1], "raycastTarget": True}},
             {"type": "Button"}, {"type": "CrossPromoSingleField", "fields": {
                 "gameName": {"path": "@%s/Name" % field, "component": "UiText"},
                 "icon": {"path": "@%s/Icon" % field, "component": "RawImage"},
                 "button": {"path": "@" + field, "component": "Button"}}},
             {"type": "CorvaneTestId", "fields": {"testId": test_prefix + str(i)}}]
    icon = {"name": "Icon", "components": [rect(-300, 0, 96, 96),
                                            {"type": "RawImage", "fields": {"color": [1, 1, 1, 1], "raycastTarget": False}}]}
    name = label("Name", 60, 0, 560, 90, "", 36)
    name["components"][1]["fields"]["alignment"] = "MiddleLeft"
    return {"name": field, "components": comps, "children": [icon, name]}


def more_games():
    name = "MoreGamesDialog"
    rows = [promo_row(i, 140 - 120 * i, "MoreGamesEntry") for i in range(LIST_ROWS)]
    content = [label("Title", 0, 250, 800, 70, "More games", 48, 714)] + rows + [
        button("Close", 0, -250, 300, 80, [], 12, "Close", "MoreGamesClose", close="MoreGamesDialog")]
    fields = {"fields": [{"path": "@Row%d" % i, "component": "CrossPromoSingleField"} for i in range(LIST_ROWS)]}
    return dialog(name, "MoreGamesDialog", "CrossPromoList", fields, content)


def all_levels_completed():
    """The last level's dialog: the promoted apps, the more-games link and play again."""
    name, comp = "AllLevelsCompletedDialog", "AllLevelsCompletedDialog"
    title = label("Title", 40, 250, 760, 80, "You escaped every room!", 48, 6)
    trophy = box("Trophy", -420, 250, 80, 80, GOLD, [label("Label", 0, 0, 80, 80, "1", 56, 0, [0.12, 0.1, 0.08, 1])])
    rows = [promo_row(i, 140 - 120 * i, "AllLevelsCompletedEntry") for i in range(LIST_ROWS)]
    more = button("MoreGames", -170, -240, 300, 80, call(name, comp, "MoreGames"), 714, "More games",
                  "AllLevelsCompletedMoreGamesButton")
    again = button("ContinueButton", 170, -240, 300, 80, [], 7, "Again", "AllLevelsCompletedAgainButton", close=name)
    fields = {"crossPromoSingleFields": [{"path": "@Row%d" % i, "component": "CrossPromoSingleField"} for i in range(LIST_ROWS)],
              "moreGamesUrl": "https://deskbound.example/games", "isAllDone": True}
    return dialog(name, name, comp, fields, [title, trophy] + rows + [more, again], escape=False)


MENU = "UI/DialogCanvas/MainMenu/Frame/Panel"


def level_list():
    """The level list's id: no content of its own, the book shows its levels page."""
    return {"name": "ChooseLevelDialog", "components": [rect(full=True), {"type": "DialogInstance", "fields": {
        "dialogInstanceId": "ChooseLevel", "playAnimation": False, "blockGameplay": False,
        "playOpenSound": False, "playCloseSound": False}}]}


def menu_button(name, anchor, pivot, pos, size, color, dialog_id, test_id, children, calls=(), active=False):
    node = button(name, 0, 0, size[0], size[1], list(calls), 0, "", test_id)
    node["components"][0]["fields"].update({"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "pivot": pivot})
    node["components"][1]["fields"]["color"] = color
    node["components"].insert(3, {"type": "ButtonAction", "fields": {"openDialogs": [dialog_id], "closeDialogs": []}})
    node["children"] = children
    if not active:
        node["active"] = False
    return node


RIGHT, LEFT = [1, 0.5], [0, 0.5]


def tagged(node, test_id):
    node["components"].append({"type": "CorvaneTestId", "fields": {"testId": test_id}})
    return node


def menu_buttons():
    """The main menu's evidence button (left, above the battle pass) and the
    coupon, discount and holiday-discount buttons (right, below the live
    event, in one place: the level entry never starts one while another
    runs), each with its countdown: (object, screen fields)."""
    evidence = menu_button("EvidenceButton", LEFT, [0, 0.5], [24, 80], [280, 120], [0.25, 0.55, 0.55, 1], "EvidenceDialog",
                           "MainMenuEvidenceButton", [label("Label", 0, 0, 260, 100, "Evidence", 32, 726, [0.12, 0.1, 0.08, 1])],
                           [{"target": {"path": MENU}, "component": "MainMenuScreen", "method": "ArchiveClick"}], active=True)
    coupon = menu_button("CouponButton", RIGHT, [1, 0.5], [-24, -215], [280, 100], [0.2, 0.5, 0.3, 1],
                         "SpecialOfferCouponDialog", "MainMenuCouponButton",
                         [label("Label", 0, 20, 260, 50, "Special offer", 30, 4109),
                          tagged(label("Timer", 0, -25, 260, 40, "", 26), "MainMenuCouponTimer")])
    def discount(name, dialog_id, test_id, color, tid, title):
        return menu_button(name, RIGHT, [1, 0.5], [-24, -215], [280, 100], color, dialog_id, test_id,
                           [label("Label", -40, 20, 180, 50, title, 30, tid),
                            tagged(label("Percent", 95, 20, 80, 50, "", 30, 0, GOLD), test_id.replace("Button", "Percent")),
                            tagged(label("Timer", 0, -25, 260, 40, "", 26), test_id.replace("Button", "Timer"))])
    plain = discount("DiscountButton", "SpecialOfferDiscountDialog", "MainMenuDiscountButton", [0.75, 0.35, 0.2, 1], 4109,
                     "Special offer")
    xmas = discount("DiscountXmasButton", "SpecialOfferDiscountXmasDialog", "MainMenuDiscountXmasButton", [0.7, 0.15, 0.2, 1],
                    4117, "Holiday sale")
    path = lambda *parts: "/".join((MENU,) + parts)  # noqa: E731
    text = lambda *parts: {"path": path(*parts), "component": "UiText"}  # noqa: E731
    fields = {"evidenceButton": {"path": path("EvidenceButton")},
              "specialOfferTimer": {"path": path("CouponButton")}, "specialOfferTimerText": text("CouponButton", "Timer"),
              "specialOfferDiscountButton": {"path": path("DiscountButton")},
              "specialOfferDiscountTimerText": text("DiscountButton", "Timer"),
              "specialOfferDiscountPercentText": text("DiscountButton", "Percent"),
              "specialOfferDiscountXmasButton": {"path": path("DiscountXmasButton")},
              "specialOfferDiscountXmasTimerText": text("DiscountXmasButton", "Timer"),
              "specialOfferDiscountXmasPercentText": text("DiscountXmasButton", "Percent")}
    return [evidence, coupon, plain, xmas], fields


def object_span(text, name):
    """Where the object named `name` stands in the scene text (from its
    opening brace to its closing one), or None."""
    at = text.find('"name": "%s"' % name)
    if at < 0:
        return None
    start = text.rfind("{", 0, at)
    depth, i, quoted = 0, start, False
    while True:
        c = text[i]
        if quoted:
            if c == "\\":
                i += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
        elif c in "{[":
            depth += 1
        elif c in "}]":
            depth -= 1
            if depth == 0:
                return start, i + 1
        i += 1


def indented(value, indent):
    return ("\n" + " " * indent).join(json.dumps(value, indent=2, ensure_ascii=False).split("\n"))


def remove_object(text, name):
    """The scene text without the object named `name` and its line."""
    span = object_span(text, name)
    if not span:
        return text
    line_start = text.rfind("\n", 0, span[0]) + 1
    end = span[1]
    if text[end] == ",":
        end += 1
    if text[end] == "\n":
        end += 1
    return text[:line_start] + text[end:]


def place_menu_buttons(path):
    """Adds the buttons before the book blocker and their fields after the
    battle-pass button's, in the file's own layout; the rest stays as it is."""
    old = path.read_text(encoding="utf-8")
    nodes, fields = menu_buttons()
    text = old
    for node in nodes:  # a rerun replaces them
        text = remove_object(text, node["name"])
    blocker = object_span(text, "BookBlocker")[0]
    line_start = text.rfind("\n", 0, blocker) + 1
    indent = blocker - line_start
    text = text[:line_start] + "".join(" " * indent + indented(n, indent) + ",\n" for n in nodes) + text[line_start:]
    if '"evidenceButton"' not in text:
        anchor = text.find('"battlePassButton": {')
        field_indent = anchor - text.rfind("\n", 0, anchor) - 1
        close = text.find("}", anchor) + 1
        extra = "".join(",\n" + " " * field_indent + json.dumps(k) + ": " + indented(v, field_indent) for k, v in fields.items())
        text = text[:close] + extra + text[close:]
    if text != old:
        path.write_text(text, encoding="utf-8")


def controller():
    return {"root": {"name": "CrossPromoController", "components": [{"type": "CrossPromoController", "fields": {
        "crossPromoData": {"timeLimit": 24, "crossDatas": cross_datas()}}}]}}


def png(width, height, rgb):
    """A square icon: a flat colour inside a lighter frame."""
    frame = tuple(min(255, int(c * 255) + 70) for c in rgb)
    fill = tuple(int(c * 255) for c in rgb)
    rows = b""
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            edge = min(x, y, width - 1 - x, height - 1 - y) < width // 12
            row += bytes(frame if edge else fill) + b"\xff"
        rows += bytes(row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_json(path, value):
    text = json.dumps(value, indent=1, ensure_ascii=False) + "\n"
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def add_icons(content):
    folder = content / "sprites" / "crosspromo"
    folder.mkdir(parents=True, exist_ok=True)
    catalogue_path = content / "catalogue.json"
    catalogue = json.loads(catalogue_path.read_text(encoding="utf-8"))
    known = {e["address"] for e in catalogue["entries"]}
    for _, _, file_name, colour in CROSS_PROMO:
        (folder / (file_name + ".png")).write_bytes(png(128, 128, colour))
        address = "BackUpCross/" + file_name
        if address not in known:
            catalogue["entries"].append({"address": address, "file": "sprites/crosspromo/%s.png" % file_name,
                                         "type": "sprite", "labels": ["Sprite"], "pixelsPerUnit": 100})
    text = json.dumps(catalogue, indent=2, ensure_ascii=False) + "\n"
    if text != catalogue_path.read_text(encoding="utf-8"):
        catalogue_path.write_text(text, encoding="utf-8")


def add_remote_document(content):
    """The shipped remote document, one line of its own before the closing brace."""
    path = content / "config" / "remote-config.json"
    text = path.read_text(encoding="utf-8")
    line = '  "cross_promo": ' + json.dumps({"timeLimit": 24, "crossDatas": cross_datas()}, ensure_ascii=False)
    text = re.sub(r'\n  "cross_promo": .*', "", text)
    end = text.rstrip().rfind("}")
    body = text[:end].rstrip().rstrip(",")
    text = body + ",\n" + line + "\n}\n"
    if text != path.read_text(encoding="utf-8"):
        path.write_text(text, encoding="utf-8")


DIALOGS = {
    "StarterPackPurchaseFailedDialog": failed("StarterPackPurchaseFailedDialog", "StarterPackUnsuccessfulPurchaseDialog", "Starter"),
    "StandardPackPurchaseFailedDialog": failed("StandardPackPurchaseFailedDialog",
                                               "SpecialOfferStandardUnsuccessfulPurchaseDialog", "Standard"),
    "TempPackPurchaseFailedDialog": failed("TempPackPurchaseFailedDialog", "SpecialOfferTempUnsuccessfulPurchaseDialog", "Temp"),
    "NewOfferPurchaseFailedDialog": failed("NewOfferPurchaseFailedDialog", "NewSpecialOfferUnsuccessfulPurchaseDialog", "NewOffer"),
    "NoInternetLevelDialog": no_internet_level(),
    "RewardDialog": reward(),
    "MoreGamesDialog": more_games(),
    "ChooseLevelDialog": level_list(),
}
# Dialogs that were placed before and are written here now (no include to add).
REWRITTEN = {"AllLevelsCompletedDialog": all_levels_completed()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent / "content")
    args = parser.parse_args()
    ui = args.content / "scenes" / "ui"
    for name, root in DIALOGS.items():
        write_json(ui / (name + ".json"), {"root": root})
    for name, root in REWRITTEN.items():
        write_json(ui / (name + ".json"), root)
    write_json(ui / "CrossPromo.json", controller())
    start_path = args.content / "scenes" / "Start.json"
    start = start_path.read_text(encoding="utf-8")
    after = "ui/CheatDialog.json"
    for name in DIALOGS:
        line = '{ "include": "ui/%s.json" }' % name
        start = add_include(start, after, line)
        after = "ui/%s.json" % name
    start = add_include(start, "ui/LiveOpsTemplatesServices.json", '{ "include": "ui/CrossPromo.json" }')
    if start != start_path.read_text(encoding="utf-8"):
        start_path.write_text(start, encoding="utf-8")
    place_menu_buttons(ui / "MainMenu.json")
    add_icons(args.content)
    add_remote_document(args.content)


if __name__ == "__main__":
    main()
