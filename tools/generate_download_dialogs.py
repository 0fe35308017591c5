#!/usr/bin/env python3
"""Writes the download offer dialogs of the start scene.

    tools/generate_download_dialogs.py [--content content]

Writes content/scenes/ui/AskDownloadDialog.json (dialog AskDownloadDialog)
and one file per additional-content dialog (connect to the internet, Wi-Fi,
mobile data, clear space). Each download dialog has its four parts: the
offer, the progress (bar and percent), the failure (try again) and the
server error. Texts carry their text ids; "#" placeholders have a LocalizeMe
rule so the filled value survives a language change. Rerunnable: the files
are replaced whole.
"""

import argparse
import json
import pathlib

CANVAS = "UI/DialogCanvas"
CLICK = {"target": {"path": "Audio/ButtonClick"}, "component": "AudioSource", "method": "PlayOneShot"}
CREAM = [0.95, 0.9, 0.7, 1]
AMBER = [0.85, 0.62, 0.25, 1]
INK = [0.12, 0.1, 0.08, 1]


def rect(pos=(0, 0), size=(0, 0), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def localize(text_id, placeholder=False):
    fields = {"textId": text_id}
    if placeholder:
        fields["replaceTexts"] = [{"code": "#", "replaceText": ""}]
    return {"type": "LocalizeMe", "fields": fields}


def text(name, english, text_id, pos, size=(1100, 90), font_size=40, placeholder=False):
    return {"name": name, "components": [
        rect(pos, size),
        {"type": "UiText", "fields": {"text": english, "fontSize": font_size, "color": CREAM,
                                      "alignment": "MiddleCenter", "font": "Fonts/Text-Bold", "bestFit": True,
                                      "minSize": 14, "maxSize": font_size}},
        localize(text_id, placeholder)]}


def button(name, label, text_id, pos, calls=(), close=None, test_id=None):
    components = [rect(pos, (380, 90)),
                  {"type": "UiImage", "fields": {"color": AMBER, "raycastTarget": True}},
                  {"type": "Button", "fields": {"onClickCalls": {"calls": list(calls) + [CLICK]}}}]
    if close:
        components.append({"type": "ButtonAction", "fields": {"openDialogs": [], "closeDialogs": [close]}})
    if test_id:
        components.append({"type": "CorvaneTestId", "fields": {"testId": test_id}})
    return {"name": name, "components": components, "children": [{"name": "Label", "components": [
        rect(stretch=True),
        {"type": "UiText", "fields": {"text": label, "fontSize": 32, "color": INK, "alignment": "MiddleCenter",
                                      "font": "Fonts/Text-Bold", "bestFit": True, "minSize": 14, "maxSize": 32}},
        localize(text_id)]}]}


def call(path, component, method):
    return {"target": {"path": path}, "component": component, "method": method}


def part(name, children, active=False):
    node = {"name": name, "components": [rect(stretch=True)], "children": children}
    if not active:
        node["active"] = False
    return node


def dialog(file_name, dialog_id, component, box_children, size=(1000, 560)):
    return {"name": file_name, "components": [
        rect(stretch=True),
        {"type": "DialogInstance", "fields": {"dialogInstanceId": dialog_id, "controlEscapeButton": True,
                                              "blockGameplay": True}}],
            "children": [{"name": "Frame", "components": [rect(stretch=True)], "children": [{
                "name": "Panel", "active": False,
                "components": [rect(stretch=True),
                               {"type": "UiImage", "fields": {"color": [0, 0, 0, 0.6], "raycastTarget": True}},
                               component],
                "children": [{"name": "Box", "components": [
                    rect((0, 0), size), {"type": "UiImage", "fields": {"color": [0.2, 0.18, 0.22, 1],
                                                                      "raycastTarget": True}}],
                              "children": box_children}]}]}]}


def ask_dialog():
    name = "AskDownloadDialog"
    panel = f"{CANVAS}/{name}/Frame/Panel"
    component = {"type": "AskDownloadDialog",
                 "fields": {"levelCountText": {"path": f"{panel}/Box/Count", "component": "UiText"}}}
    return dialog(name, "AskDownloadDialog", component, [
        text("Title", "Download the remaining rooms?", 3223, (0, 170), font_size=44),
        text("Count", "# rooms are on your device. Download the others now to play on without waiting.", 3224,
             (0, 40), (900, 160), 36, placeholder=True),
        button("Download", "Download", 3201, (-220, -170), [call(panel, "AskDownloadDialog", "OnDownloadClick")],
               test_id="AskDownloadButton"),
        button("Later", "Later", 3202, (220, -170), close="AskDownloadDialog", test_id="AskLaterButton"),
    ])


# (file, dialog id, component type, offer text id, offer English, offer button)
DOWNLOAD_DIALOGS = [
    ("AdditionalContentConnectDialog", "AdditionalContentConnectToInternetDialog", "DownloadDialog", 3225,
     "Connect to the internet to download more rooms.", ("Try again", 3204)),
    ("AdditionalContentWifiDialog", "AdditionalContentWifiDialog", "DownloadOnWifiDialog", 3226,
     "Download more rooms over Wi-Fi?", ("Download", 3201)),
    ("AdditionalContentMobileDataDialog", "AdditionalContentMobileDataDialog", "DownloadOnMobileDataDialog", 3227,
     "The download of more rooms uses # of mobile data.", ("Download", 3201)),
    ("AdditionalContentClearSpaceDialog", "AdditionalContentClearSpaceDialog", "DownloadDialog", 3228,
     "Free some space on your device to download more rooms.", ("Try again", 3204)),
]


def download_dialog(file_name, dialog_id, kind, offer_id, offer_text, offer_button):
    panel = f"{CANVAS}/{file_name}/Frame/Panel"
    box = f"{panel}/Box"
    fields = {"parts": [{"path": f"{box}/{p}"} for p in ("Offer", "Progress", "Failed", "ServerError")],
              "progressBar": {"path": f"{box}/Progress/Bar", "component": "UiImage"},
              "percentProgressText": {"path": f"{box}/Progress/Percent", "component": "UiText"},
              "myId": dialog_id}
    if kind == "DownloadOnMobileDataDialog":
        fields["dialogTxt"] = {"path": f"{box}/Offer/Text", "component": "UiText"}
    later = lambda pos, tag: button("Later", "Later", 3202, pos, close=dialog_id, test_id=f"{file_name}{tag}Later")
    offer = part("Offer", [
        text("Text", offer_text, offer_id, (0, 90), placeholder="#" in offer_text),
        button("Download", offer_button[0], offer_button[1], (-220, -150),
               [call(panel, kind, "DownloadButtonClicked")], test_id=f"{file_name}Download"),
        later((220, -150), "Offer")], active=True)
    progress = part("Progress", [
        text("Text", "Downloading more rooms", 3231, (0, 120)),
        {"name": "Bar", "components": [rect((0, 0), (800, 40)), {"type": "UiImage", "fields": {
            "color": AMBER, "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}}]},
        {"name": "Percent", "components": [rect((0, -80), (400, 80)), {"type": "UiText", "fields": {
            "text": "0%", "fontSize": 40, "color": CREAM, "alignment": "MiddleCenter", "font": "Fonts/Text-Bold",
            "bestFit": True, "minSize": 14, "maxSize": 40}}]}])
    failed = part("Failed", [
        text("Text", "The download failed.", 3229, (0, 90)),
        button("TryAgain", "Try again", 3204, (-220, -150), [call(panel, kind, "TryAgainAutoDownload")],
               test_id=f"{file_name}TryAgain"),
        later((220, -150), "Failed")])
    server = part("ServerError", [
        text("Text", "The server cannot be reached. Try again later.", 3230, (0, 90)),
        later((0, -150), "ServerError")])
    return dialog(file_name, dialog_id, {"type": kind, "fields": fields}, [offer, progress, failed, server])


def write(path, tree):
    path.write_text(json.dumps(tree, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    args = parser.parse_args()
    ui = args.content / "scenes" / "ui"
    write(ui / "AskDownloadDialog.json", ask_dialog())
    for row in DOWNLOAD_DIALOGS:
        write(ui / f"{row[0]}.json", download_dialog(*row))


if __name__ == "__main__":
    main()
