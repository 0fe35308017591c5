#!/usr/bin/env python3
"""Every component type registered for data is either placed by shipped
content or listed in docs/code-structure.md, section "Types not placed in
content".

The registered names are read from the registration calls
(`.addComponent<T, Base>("Name")`) under engine/, platform/ and game/; a type
is placed when some JSON file under content/ gives it as a component's
"type". The section's groups are "Base types", "Test-only types", "Other
platforms' types" and "Not yet placed"; each entry is a line
"- `Name`: reason".

Fails on a registered type neither placed nor listed, on a listing that
names no registered type and on a name listed twice. Prints, without failing, the types still waiting to be placed and
every listed type that content now places (a stale listing to remove).
With --list, prints the unplaced registered names and exits 0."""

import pathlib
import re
import sys

SOURCE = pathlib.Path(__file__).resolve().parents[2]
CONTENT = SOURCE / "content"
DOC = SOURCE / "docs" / "code-structure.md"
REGISTERING = ["engine", "platform", "game"]
SECTION = "## Types not placed in content"
GROUPS = {
    "Base types": "base",
    "Test-only types": "test",
    "Other platforms' types": "platform",
    "Not yet placed": "pending",
}

REGISTRATION = re.compile(r"\.addComponent<(.*?)>\(\s*\"([^\"]+)\"\s*\)", re.S)
PLACED = re.compile(r"\"type\"\s*:\s*\"([^\"]+)\"")
ENTRY = re.compile(r"^- `([^`]+)`\s*:\s*\S")


def registered_types():
    """Registered name -> the file that registers it."""
    types = {}
    for folder in REGISTERING:
        for source in sorted((SOURCE / folder).rglob("*.cpp")):
            for match in REGISTRATION.finditer(source.read_text(encoding="utf-8")):
                types.setdefault(match.group(2), source.relative_to(SOURCE))
    return types


def placed_types():
    placed = set()
    for document in CONTENT.rglob("*.json"):
        placed.update(PLACED.findall(document.read_text(encoding="utf-8", errors="replace")))
    return placed


def listed_types(text):
    """(name -> group, problems) from the doc's section."""
    listed, problems = {}, []
    start = text.find("\n" + SECTION + "\n")
    if start < 0:
        return listed, [f"{DOC.relative_to(SOURCE)} has no section \"{SECTION[3:]}\""]
    group = None
    for line in text[start + len(SECTION) + 2:].splitlines():
        if line.startswith("## "):
            break
        if line.startswith("### "):
            group = GROUPS.get(line[4:].strip())
            if group is None:
                problems.append(f"unknown group \"{line[4:].strip()}\" (groups: {', '.join(GROUPS)})")
            continue
        match = ENTRY.match(line)
        if not match:
            if line.startswith("- "):
                problems.append(f"an entry is \"- `Name`: reason\": {line}")
            continue
        name = match.group(1)
        if group is None:
            problems.append(f"`{name}` is listed outside a group")
        elif name in listed:
            problems.append(f"`{name}` is listed twice")
        else:
            listed[name] = group
    return listed, problems


def main(argv):
    registered = registered_types()
    placed = placed_types()
    unplaced = sorted(name for name in registered if name not in placed)
    if "--list" in argv:
        print("\n".join(unplaced))
        return 0
    listed, problems = listed_types(DOC.read_text(encoding="utf-8"))
    for name in sorted(listed):
        if name not in registered:
            problems.append(f"`{name}` is listed but no type of that name is registered")
    missing = [name for name in unplaced if name not in listed]
    for name in missing:
        problems.append(f"`{name}` is registered, placed by no content and not listed in {DOC.name}")
    stale = sorted(name for name in listed if name in placed)
    pending = sorted(name for name, group in listed.items() if group == "pending" and name not in placed)
    if pending:
        print(f"{len(pending)} registered types wait to be placed: {', '.join(pending)}")
    for name in stale:
        print(f"stale listing: `{name}` is placed by content now; remove it from {DOC.name}")
    for problem in problems:
        print("FAIL: " + problem)
    print(f"{len(registered)} registered component types, {len(registered) - len(unplaced)} placed by content, "
          f"{len(unplaced)} not placed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
