"""The shipped languages, one list: content/localization/Languages.json.

Each entry is what the game's language lists hold (languageID, nativeName,
isArab), in the order the language list shows them. The generators take
their languages from here, and tools/generate_language_list.py writes the
scenes' two lists and the language list's buttons from it."""
import json
import pathlib

FILE = pathlib.Path(__file__).resolve().parents[1] / "content" / "localization" / "Languages.json"


def entries(path=FILE):
    """The list's entries, in order."""
    return json.loads(pathlib.Path(path).read_text(encoding="utf-8"))["languages"]


def ids(path=FILE):
    """The shipped language ids, in the list's order."""
    return [e["languageID"] for e in entries(path)]


LANGUAGES = tuple(ids())
