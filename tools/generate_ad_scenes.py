#!/usr/bin/env python3
"""Writes the banner's close button and the remove-banner offer dialog.

    tools/generate_ad_scenes.py [--content content]

Writes content/scenes/ui/BannerXButtons.json (the close button over the
banner's corner, under UI/GameCanvas, shown by its manager while a banner is
up) and content/scenes/ui/RemoveBannerOfferDialog.json (dialog
OfferRemoveBanner, under UI/DialogCanvas), adds their include lines to
content/scenes/Start.json where they are missing, and writes the rows of text
ids 4200-4249 in every language table of content/localization/. The offer's
text has no LocalizeMe and no text of its own: the dialog reads it by its
id and fills in the hours, and the label only takes the language's font. Rerunnable: the two files are
replaced whole, the include lines and text rows only where they differ.
"""

import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_download_dialogs import AMBER, CLICK, CREAM, INK, button, call, dialog, rect, text, write  # noqa: E402
from scene_edit import add_include  # noqa: E402

GAME_CANVAS = "UI/GameCanvas"
DIALOG_CANVAS = "UI/DialogCanvas"
BANNER_X = "BannerXButtons"
OFFER = "RemoveBannerOfferDialog"
TEXT_IDS = range(4200, 4250)
NO_THANKS = 4115  # the shell's "No, thanks"

# id -> text per language; the offer text keeps the hours between its markers
TEXTS = {
    4200: {"English": "Play without the banner?", "German": "Ohne Banner spielen?",
           "Turkish": "Banner olmadan oynamak ister misin?", "Russian": "Играть без баннера?",
           "Japanese": "バナーなしで遊びますか？", "Chinese": "关闭横幅广告？", "Arabic": "العب بدون لافتة إعلانية؟", "French": "Jouer sans la bannière ?", "Spanish": "¿Jugar sin el banner?", "Italian": "Giocare senza banner?", "Portuguese": "Jogar sem o banner?", "Korean": "배너 없이 플레이할까요?", "Polish": "Grać bez banera?", "Dutch": "Spelen zonder banner?", "Ukrainian": "Грати без банера?", "Czech": "Hrát bez banneru?", "Swedish": "Spela utan banner?", "Danish": "Spil uden banner?", "Norwegian": "Spille uten banner?", "Romanian": "Joci fără banner?", "Hungarian": "Játszol banner nélkül?", "Indonesian": "Main tanpa banner?", "Slovak": "Hrať bez bannera?", "Croatian": "Igrati bez bannera?"},
    4201: {"English": "Watch a short video and the banner is gone for [x]24[y] hours.",
           "German": "Sieh dir ein kurzes Video an und das Banner ist [x]24[y] Stunden lang weg.",
           "Turkish": "Kısa bir video izle, banner [x]24[y] saat boyunca kaybolsun.",
           "Russian": "Посмотрите короткое видео, и баннер исчезнет на [x]24[y] ч.",
           "Japanese": "短い動画を見ると、[x]24[y]時間バナーが表示されません。",
           "Chinese": "观看一段短视频，即可在[x]24[y]小时内不显示横幅广告。",
           "Arabic": "شاهد فيديو قصيرًا وستختفي اللافتة لمدة [x]24[y] ساعة.", "French": "Regarde une courte vidéo et la bannière disparaît pendant [x]24[y] heures.", "Spanish": "Mira un vídeo corto y el banner desaparece durante [x]24[y] horas.", "Italian": "Guarda un breve video e il banner sparisce per [x]24[y] ore.", "Portuguese": "Assista a um vídeo curto e o banner some por [x]24[y] horas.", "Korean": "짧은 영상을 보면 [x]24[y]시간 동안 배너가 사라져요.", "Polish": "Obejrzyj krótkie wideo, a baner zniknie na [x]24[y] godz.", "Dutch": "Bekijk een korte video en de banner is [x]24[y] uur weg.", "Ukrainian": "Переглянь коротке відео, і банер зникне на [x]24[y] год.", "Czech": "Pusť si krátké video a banner zmizí na [x]24[y] hodin.", "Swedish": "Titta på en kort video så försvinner bannern i [x]24[y] timmar.", "Danish": "Se en kort video, så forsvinder banneret i [x]24[y] timer.", "Norwegian": "Se en kort video, så forsvinner banneret i [x]24[y] timer.", "Romanian": "Vezi un video scurt și bannerul dispare pentru [x]24[y] ore.", "Hungarian": "Nézz meg egy rövid videót, és a banner [x]24[y] órára eltűnik.", "Indonesian": "Tonton video singkat dan banner hilang selama [x]24[y] jam.", "Slovak": "Pozri si krátke video a banner zmizne na [x]24[y] hodín.", "Croatian": "Pogledaj kratki video i banner nestaje na [x]24[y] sati."},
    4202: {"English": "Watch video", "German": "Video ansehen", "Turkish": "Video izle", "Russian": "Смотреть видео",
           "Japanese": "動画を見る", "Chinese": "观看视频", "Arabic": "شاهد الفيديو", "French": "Voir la vidéo", "Spanish": "Ver vídeo", "Italian": "Guarda video", "Portuguese": "Ver vídeo", "Korean": "영상 보기", "Polish": "Obejrzyj wideo", "Dutch": "Video bekijken", "Ukrainian": "Дивитися відео", "Czech": "Pustit video", "Swedish": "Titta på video", "Danish": "Se video", "Norwegian": "Se video", "Romanian": "Vezi video", "Hungarian": "Videó megnézése", "Indonesian": "Tonton video", "Slovak": "Pustiť video", "Croatian": "Pogledaj video"},
}
OFFER_TEXT = 4201


def close_button(name, active=False):
    """A close button whose bottom-right corner is the point its manager places."""
    node = {"name": name, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [1, 0],
                                             "anchoredPosition": [0, 0], "sizeDelta": [90, 120]}},
        {"type": "UiImage", "fields": {"color": AMBER, "raycastTarget": True}}],
        "children": [{"name": "Label", "components": [
            rect(stretch=True),
            {"type": "UiText", "fields": {"text": "X", "fontSize": 48, "color": INK, "alignment": "MiddleCenter",
                                          "font": "Fonts/Text-Bold", "raycastTarget": False}}]}]}
    if not active:
        node["active"] = False
    return node


def banner_buttons():
    root = f"{GAME_CANVAS}/{BANNER_X}"
    button_x = close_button("BannerXButton")
    button_x["components"] += [
        {"type": "Button", "fields": {"onClickCalls": {"calls": [
            call(f"{root}/BannerXButton", "BannerXButtonInApp", "XButtonClicked"), CLICK]}}},
        {"type": "BannerXButtonInApp"},
        {"type": "CorvaneTestId", "fields": {"testId": "BannerXButton"}}]
    return {"name": BANNER_X, "components": [
        rect(stretch=True),
        {"type": "BannerXButtonInAppManager", "fields": {
            "BannerXButton": {"path": f"{root}/BannerXButton"},
            "BannerXButton2": {"path": f"{root}/BannerXButton2"},
            "canvasRect": {"path": GAME_CANVAS, "component": "RectTransform"}}}],
            "children": [button_x, close_button("BannerXButton2")]}


def offer_dialog():
    panel = f"{DIALOG_CANVAS}/{OFFER}/Frame/Panel"
    component = {"type": "RemoveBannerOfferDialog", "fields": {
        "dialog_text": {"path": f"{panel}/Box/Text", "component": "UiText"}, "textId": OFFER_TEXT}}
    offer_text = {"name": "Text", "components": [
        rect((0, 40), (860, 180)),
        {"type": "UiText", "fields": {"text": "", "fontSize": 38, "color": CREAM,
                                      "alignment": "MiddleCenter", "font": "Fonts/Text-Bold", "bestFit": True,
                                      "minSize": 14, "maxSize": 38}},
        {"type": "OnlyLocalizeFont"}, {"type": "CorvaneTestId", "fields": {"testId": "RemoveBannerOfferText"}}]}
    return dialog(OFFER, "OfferRemoveBanner", component, [
        text("Title", TEXTS[4200]["English"], 4200, (0, 190), font_size=44),
        offer_text,
        button("Watch", TEXTS[4202]["English"], 4202, (-220, -170), [call(panel, OFFER, "WatchVideoButtonClicked")],
               test_id="RemoveBannerWatchButton"),
        button("NoThanks", "No, thanks", NO_THANKS, (220, -170), [call(panel, OFFER, "BackButton")],
               test_id="RemoveBannerCloseButton"),
    ])


def write_texts(localization):
    """Each row of ours replaced where it stands, a missing one added before the end."""
    for table in sorted(localization.glob("*.xml")):
        language = table.stem
        old = table.read_text(encoding="utf-8")
        rows = {text_id: f'<line size="1.0" id="{text_id}">{texts.get(language, texts["English"])}</line>'
                for text_id, texts in TEXTS.items()}
        lines = []
        for line in old.splitlines():
            m = re.search(r'<line [^>]*id="(\d+)"', line)
            text_id = int(m.group(1)) if m else None
            if text_id in TEXT_IDS:
                if text_id in rows:
                    lines.append(rows.pop(text_id))
                continue
            if line == "</root>":
                lines += [rows.pop(k) for k in sorted(rows)]
            lines.append(line)
        new = "\n".join(lines) + "\n"
        if new != old:
            table.write_text(new, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    scenes = args.content / "scenes"
    write(scenes / "ui" / f"{BANNER_X}.json", banner_buttons())
    write(scenes / "ui" / f"{OFFER}.json", offer_dialog())
    start_path = scenes / "Start.json"
    start = start_path.read_text(encoding="utf-8")
    start = add_include(start, "ui/NewSpecialOfferIcons.json", f'{{ "include": "ui/{BANNER_X}.json" }}')
    start = add_include(start, "ui/PurchaseFailedDialog.json", f'{{ "include": "ui/{OFFER}.json" }}')
    if start != start_path.read_text(encoding="utf-8"):
        start_path.write_text(start, encoding="utf-8")
    write_texts(args.content / "localization")


if __name__ == "__main__":
    main()
