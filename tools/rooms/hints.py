"""The mini-games' text hints: content/rooms/<room>/hints.json beside room.json.

    {"hints": {"<mini-game>": {"English": "...", "German": "...", ...}}}

"<mini-game>" is the interactable name of a mini-game of the room (an
object with a MinigameObject, generated or hand-written), and every
language of LANGUAGES needs a text. build.py gives each mini-game of each
room of the play order (the "levels" of levels/LevelList.json) a text number in NUMBERS and writes:

- localization/MinigameHints.json, the table MinigameHintController reads:
  {"minigameHint": [{"minigameName": "MinigameHint_Room K5_Hand",
  "localizationID": 30380}]};
- the lines of those numbers in localization/<Language>.xml, in one block
  where they stood (the first time: before </root>); the hand-written lines
  stay as they are, byte for byte.

Numbers are stable: the room at place i of the play order takes
FIRST + ROOM_STEP * i onwards, its mini-games in the order of its packages.
A mini-game without a text, a text for no mini-game or a missing language
stops the build.
"""

import json
import pathlib
import re
import sys
from xml.sax.saxutils import escape

from shipped_languages import LANGUAGES
FIRST = 30000
ROOM_STEP = 10
NUMBERS = range(FIRST, FIRST + 1000)
TABLE = "localization/MinigameHints.json"
LINE = re.compile(r'[ \t]*<line\b[^>]*\bid="\s*([+-]?\d+)\s*"[^>]*>.*?</line>[ \t]*\r?\n?', re.S)


def seeds():
    """The files the hints rewrite in place, relative to content/."""
    return [f"localization/{language}.xml" for language in LANGUAGES]


def minigames_in(value, out):
    """The interactable names of the mini-games in a package, in order."""
    if isinstance(value, dict):
        components = value.get("components")
        if isinstance(components, list):
            types = {c.get("type"): c for c in components if isinstance(c, dict)}
            if "MinigameObject" in types:
                collection = types.get("InteractableCollection", {}).get("fields", {})
                out.append(collection.get("interactableName", value.get("name")))
        for child in value.values():
            minigames_in(child, out)
    elif isinstance(value, list):
        for child in value:
            minigames_in(child, out)
    return out


def level_of(content, address):
    """(level name, room folder) of a level list address ("Levels/Room K5")."""
    catalogue = json.loads((content / "catalogue.json").read_text())
    entry = next((e for e in catalogue["entries"] if e["address"] == address), None)
    if entry is None:
        sys.exit(f"levels/LevelList.json: {address} is not in the catalogue")
    level = json.loads((content / entry["file"]).read_text())
    room = level.get("room")
    return level["levelName"], (content / "rooms" / room.lower()) if room else None


def room_minigames(folder):
    names = []
    for package in sorted(folder.glob("*.json")) + sorted(folder.glob("*/*.json")):
        if package.name in ("room.json", "walkthrough.json", "hints.json"):
            continue
        minigames_in(json.loads(package.read_text()), names)
    return names


def texts_of(source, path, names):
    """The room's hint texts (its hints.json) by mini-game, checked against its mini-games."""
    hints = json.loads(path.read_text()).get("hints", {}) if path.exists() else {}
    problems = [f"{name} has no hint" for name in names if name not in hints]
    problems += [f"{name} is not a mini-game of the room" for name in hints if name not in names]
    for name, texts in hints.items():
        problems += [f"{name} has no {language} text" for language in LANGUAGES
                     if not isinstance(texts.get(language), str) or not texts[language].strip()]
        problems += [f"{name}: unknown language {language}" for language in texts if language not in LANGUAGES]
    if problems:
        sys.exit("\n".join(f"{source}/hints.json: {p}" for p in problems))
    return hints


def numbered(content, sources):
    """[(key, number, texts)] for every mini-game of the play order: the packages under
    `content`, the texts in the room folders under `sources`."""
    listing = json.loads((content / "levels/LevelList.json").read_text())
    out = []
    for place, address in enumerate(listing["levels"]):
        level_name, folder = level_of(content, address)
        if folder is None or not folder.exists():
            continue
        names = room_minigames(folder)
        if len(names) > ROOM_STEP:
            sys.exit(f"{folder.name}: more than {ROOM_STEP} mini-games")
        source = f"content/rooms/{folder.name}"
        hints = texts_of(source, sources / "rooms" / folder.name / "hints.json", names)
        for k, name in enumerate(names):
            number = FIRST + ROOM_STEP * place + k
            if number not in NUMBERS:
                sys.exit(f"{source}: {name}'s text number {number} is outside {NUMBERS.start}..{NUMBERS.stop - 1}")
            out.append((f"MinigameHint_{level_name}_{name}", number, hints[name]))
    return out


def rewrite_lines(text, lines, numbers=NUMBERS):
    """`text` (a language file) with its lines of `numbers` replaced by `lines`: where the first of
    them stood, or before </root> when it has none. Every other byte stays as it is."""
    block = "".join(line + "\n" for line in lines)
    pieces, at, placed = [], 0, None
    for m in LINE.finditer(text):
        if int(m.group(1)) not in numbers:
            continue
        pieces.append(text[at:m.start()])
        if placed is None:
            placed = len(pieces)
            pieces.append(block)
        at = m.end()
    pieces.append(text[at:])
    if placed is None:
        end = pieces[-1].rfind("</root>")
        if end < 0:
            sys.exit("a language file without </root>")
        pieces[-1] = pieces[-1][:end] + block + pieces[-1][end:]
    return "".join(pieces)


def write_hints(content, sources):
    """The table and the language files' hint lines, written under `content` (the output's
    content/, its language files copied from the sources) from the texts under `sources`."""
    entries = numbered(content, sources)
    table = {"minigameHint": [{"minigameName": key, "localizationID": number} for key, number, _ in entries]}
    (content / TABLE).write_text(json.dumps(table, indent=2, ensure_ascii=False) + "\n")
    for language in LANGUAGES:
        path = content / "localization" / f"{language}.xml"
        lines = [f'<line size="1.0" id="{number}">{escape(" ".join(texts[language].split()))}</line>'
                 for _, number, texts in entries]
        path.write_bytes(rewrite_lines(path.read_bytes().decode("utf-8"), lines).encode("utf-8"))
