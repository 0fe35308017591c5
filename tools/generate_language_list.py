#!/usr/bin/env python3
"""Writes the game's two language lists from the shipped list
(content/localization/Languages.json, tools/shipped_languages.py):

- content/scenes/Start.json: the text container's languagesSos (every
  language the game can apply), the language manager's special fonts
  (sp_fonts_data: one row for each listed language drawn with a font of its
  own, kept rows first) and the container's optimizedFonts (the language
  list's name font of each such language);
- content/scenes/ui/ChooseLanguageDialog.json: the list the player chooses
  from and one button for each entry, in columns of up to seven.

--check writes nothing and fails naming each file that differs, and each
listed language without its text table (content/localization/<Id>.xml and
its catalogue entry) or, for a language with a font of its own, without the
catalogue font special_font_<id>.
"""
import argparse
import json
import math
import pathlib
import re
import sys

from shipped_languages import entries

CONTENT = pathlib.Path(__file__).resolve().parents[1] / "content"
DIALOG = "UI/DialogCanvas/ChooseLanguageDialog/Frame/Panel"
# The languages drawn with a font of their own, in the container's slot order.
SPECIAL = ["Arabic", "Thai", "Chinese", "Korean", "Japanese", "Taiwan", "Vietnamese"]
ROWS = 7
ROW_STEP = 80


def entry_text(e, spaced):
    """One list entry in the scenes' inline form."""
    isarab = "true" if e["isArab"] else "false"
    pad = " " if spaced else ""
    return (f'{{{pad}"languageID": {json.dumps(e["languageID"], ensure_ascii=False)}, '
            f'"nativeName": {json.dumps(e["nativeName"], ensure_ascii=False)}, "isArab": {isarab}{pad}}}')


def start_scene(text, languages):
    """Start.json with the container's and the manager's lists of `languages`."""
    listed = ", ".join(entry_text(e, False) for e in languages)
    text, n = re.subn(r'"languagesSos": \[[^\]]*\]', lambda m: f'"languagesSos": [ {listed} ]', text, count=1)
    if n != 1:
        sys.exit("Start.json: no languagesSos")
    ids = [e["languageID"] for e in languages]
    fonts = re.search(r'"sp_fonts_data": \[([^\]]*)\]', text)
    if not fonts:
        sys.exit("Start.json: no sp_fonts_data")
    rows = re.findall(r'\{ "sp_fonts_ids": "([^"]*)", "language": "([^"]*)" \}', fonts.group(1))
    rows = [r for r in rows if r[1] in ids]
    rows += [(f"special_font_{i.lower()}", i) for i in ids if i in SPECIAL and i not in [r[1] for r in rows]]
    body = ", ".join(f'{{ "sp_fonts_ids": "{key}", "language": "{language}" }}' for key, language in rows)
    text = text[:fonts.start()] + f'"sp_fonts_data": [ {body} ]' + text[fonts.end():]
    optimized = ", ".join(f'"special_font_{s.lower()}"' if s in ids else '""' for s in SPECIAL)
    text, n = re.subn(r'"optimizedFonts": \[[^\]]*\]', f'"optimizedFonts": [{optimized}]', text, count=1)
    if n != 1:
        sys.exit("Start.json: no optimizedFonts")
    return text


def button(index, e, x, y, width, last):
    path = f"{DIALOG}/Box/Languages/Language{index}"
    name = json.dumps(e["nativeName"], ensure_ascii=False)
    return f'''                    {{
                      "name": "Language{index}",
                      "components": [
                        {{ "type": "RectTransform", "fields": {{ "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [{x}, {y}], "sizeDelta": [{width}, 70] }} }},
                        {{ "type": "UiImage", "fields": {{ "color": [0.26, 0.24, 0.3, 1], "raycastTarget": true }} }},
                        {{ "type": "Button" }},
                        {{ "type": "LanguageButton", "fields": {{ "activeState": {{ "path": "{path}/Current" }}, "inactiveState": {{ "path": "{path}/Other" }}, "langNameTxt": {{ "path": "{path}/Name", "component": "UiText" }} }} }}
                      ],
                      "children": [
                        {{
                          "name": "Current", "active": false,
                          "components": [
                            {{ "type": "RectTransform", "fields": {{ "anchorMin": [0, 0], "anchorMax": [0, 1], "anchoredPosition": [30, 0], "sizeDelta": [16, -20] }} }},
                            {{ "type": "UiImage", "fields": {{ "color": [0.95, 0.75, 0.2, 1] }} }}
                          ]
                        }},
                        {{
                          "name": "Other",
                          "components": [
                            {{ "type": "RectTransform", "fields": {{ "anchorMin": [0, 0], "anchorMax": [0, 1], "anchoredPosition": [30, 0], "sizeDelta": [16, -20] }} }},
                            {{ "type": "UiImage", "fields": {{ "color": [0.4, 0.38, 0.44, 1] }} }}
                          ]
                        }},
                        {{
                          "name": "Name",
                          "components": [
                            {{ "type": "RectTransform", "fields": {{ "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [-120, 0] }} }},
                            {{ "type": "UiText", "fields": {{ "text": {name}, "fontSize": 36, "color": [0.95, 0.9, 0.7, 1], "alignment": "MiddleCenter", "font": "Fonts/Text-Regular", "wrap": false, "bestFit": true, "minSize": 20, "maxSize": 36 }} }}
                          ]
                        }}
                      ]
                    }}{"" if last else ","}
'''


def dialog_scene(languages):
    """ChooseLanguageDialog.json for `languages`: one column of up to seven
    buttons, more columns side by side for a longer list, filled evenly."""
    columns = max(1, math.ceil(len(languages) / ROWS))
    rows = max(1, math.ceil(len(languages) / columns))
    # Columns side by side stay within the canvas' 1920 units: narrower when there are more than three.
    step = 600 if columns == 1 else min(480, 1640 // columns)
    width = step - 40
    box_width = 760 if columns == 1 else 160 + step * columns
    box_height = 880 + (rows - ROWS) * ROW_STEP
    top = (rows - 1) * ROW_STEP // 2
    buttons = ""
    for i, e in enumerate(languages):
        column, row = divmod(i, rows)
        x = (column * step - (columns - 1) * step // 2) if columns > 1 else 0
        buttons += button(i, e, x, top - row * ROW_STEP, width, i == len(languages) - 1)
    listed = ", ".join(entry_text(e, True) for e in languages)
    return f'''{{
  "name": "ChooseLanguageDialog",
  "components": [
    {{ "type": "RectTransform", "fields": {{ "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }} }},
    {{ "type": "DialogInstance", "fields": {{ "dialogInstanceId": "ChooseLanguageDialog", "controlEscapeButton": true, "blockGameplay": true, "openDialogsOnClose": ["MainMenu"] }} }}
  ],
  "children": [
    {{
      "name": "Frame",
      "components": [
        {{ "type": "RectTransform", "fields": {{ "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }} }}
      ],
      "children": [
        {{
          "name": "Panel", "active": false,
          "components": [
            {{ "type": "RectTransform", "fields": {{ "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }} }},
            {{ "type": "UiImage", "fields": {{ "color": [0, 0, 0, 0.6], "raycastTarget": true }} }},
            {{ "type": "ChooseLanguageDialog", "fields": {{ "languages": [{listed}], "holderLang": {{ "path": "{DIALOG}/Box/Languages" }} }} }}
          ],
          "children": [
            {{
              "name": "Box",
              "components": [
                {{ "type": "RectTransform", "fields": {{ "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [{box_width}, {box_height}] }} }},
                {{ "type": "UiImage", "fields": {{ "color": [0.2, 0.18, 0.22, 1], "raycastTarget": true }} }}
              ],
              "children": [
                {{
                  "name": "Title",
                  "components": [
                    {{ "type": "RectTransform", "fields": {{ "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -40], "sizeDelta": [0, 90] }} }},
                    {{ "type": "UiText", "fields": {{ "text": "Language", "fontSize": 52, "color": [0.95, 0.9, 0.7, 1], "alignment": "MiddleCenter", "font": "Fonts/Text-Bold" }} }},
                    {{ "type": "LocalizeMe", "fields": {{ "textId": 11 }} }}
                  ]
                }},
                {{
                  "name": "Languages",
                  "components": [
                    {{ "type": "RectTransform", "fields": {{ "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, -20], "sizeDelta": [{box_width - 160}, {rows * ROW_STEP + 40}] }} }}
                  ],
                  "children": [
{buttons}                  ]
                }},
                {{
                  "name": "CloseButton",
                  "components": [
                    {{ "type": "RectTransform", "fields": {{ "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, {-(box_height // 2) + 70}], "sizeDelta": [360, 90] }} }},
                    {{ "type": "UiImage", "fields": {{ "color": [0.3, 0.27, 0.33, 1], "raycastTarget": true }} }},
                    {{ "type": "Button", "fields": {{ "onClickCalls": {{ "calls": [] }} }} }},
                    {{ "type": "ButtonAction", "fields": {{ "closeDialogs": ["ChooseLanguageDialog"], "openDialogs": ["MainMenu"] }} }}
                  ],
                  "children": [
                    {{
                      "name": "Label",
                      "components": [
                        {{ "type": "RectTransform", "fields": {{ "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }} }},
                        {{ "type": "UiText", "fields": {{ "text": "Close", "fontSize": 36, "color": [0.95, 0.9, 0.7, 1], "alignment": "MiddleCenter", "font": "Fonts/Text-Bold" }} }},
                        {{ "type": "LocalizeMe", "fields": {{ "textId": 12 }} }}
                      ]
                    }}
                  ]
                }}
              ]
            }}
          ]
        }}
      ]
    }}
  ]
}}
'''


def missing_content(content, languages):
    """Each listed language whose table or font the game would not find."""
    addresses = {e["address"] for e in json.loads((content / "catalogue.json").read_text(encoding="utf-8"))["entries"]}
    problems = []
    for e in languages:
        language = e["languageID"]
        if not (content / "localization" / f"{language}.xml").is_file():
            problems.append(f"{language}: no localization/{language}.xml")
        if f"Localization/{language}" not in addresses:
            problems.append(f"{language}: no catalogue entry Localization/{language}")
        if language in SPECIAL and f"special_font_{language.lower()}" not in addresses:
            problems.append(f"{language}: no catalogue font special_font_{language.lower()}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, default=CONTENT)
    parser.add_argument("--check", action="store_true", help="write nothing; fail naming what differs")
    args = parser.parse_args()
    languages = entries(args.content / "localization" / "Languages.json")
    start = args.content / "scenes" / "Start.json"
    dialog = args.content / "scenes" / "ui" / "ChooseLanguageDialog.json"
    wanted = {start: start_scene(start.read_text(encoding="utf-8"), languages), dialog: dialog_scene(languages)}
    stale = [path for path, text in wanted.items() if path.read_text(encoding="utf-8") != text]
    if args.check:
        problems = [f"{path.relative_to(args.content)} differs from the language list" for path in stale]
        problems += missing_content(args.content, languages)
        for problem in problems:
            print(problem)
        if problems:
            sys.exit(1)
        print(f"the language lists hold the {len(languages)} shipped languages")
        return
    for path in stale:
        path.write_text(wanted[path], encoding="utf-8")
        print(f"wrote {path.relative_to(args.content)}")


if __name__ == "__main__":
    main()
