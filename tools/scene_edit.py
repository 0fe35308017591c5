"""Edits of hand-kept scene files shared by the generators."""
import re
import sys

from shipped_languages import LANGUAGES


def add_include(start, after, line):
    """Adds `line` after the include line of `after` once; returns the text."""
    if line in start:
        return start
    anchor = re.search(r'^(\s*)\{ "include": "' + re.escape(after) + r'" \},?\n', start, re.M)
    if not anchor:
        sys.exit(f"Start.json: no include of {after} to place {line} after")
    entry = anchor.group(0)
    comma = "," if entry.rstrip().endswith(",") else ""
    return start.replace(entry, entry.rstrip("\n").rstrip(",") + ",\n" + anchor.group(1) + line + comma + "\n", 1)


def write_language_texts(folder, texts, after=None):
    """Writes `texts` (id: one text per language of LANGUAGES) into each language
    file of `folder`, in one block after the line of text id `after`, or before
    the end when `after` is None; earlier lines of those ids are dropped."""
    for column, language in enumerate(LANGUAGES):
        path = folder / (language + ".xml")
        lines = [l for l in path.read_text(encoding="utf-8").split("\n")
                 if not any('id="%d"' % tid in l for tid in texts)]
        if after is None:
            at = next(i for i, l in enumerate(lines) if l.strip() == "</root>")
        else:
            at = next(i for i, l in enumerate(lines) if 'id="%d"' % after in l) + 1
        lines[at:at] = ['<line size="1.0" id="%d">%s</line>' % (tid, words[column]) for tid, words in texts.items()]
        path.write_text("\n".join(lines), encoding="utf-8")
