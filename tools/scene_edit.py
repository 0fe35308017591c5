"""Edits of hand-kept scene files shared by the generators."""
import re
import sys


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
