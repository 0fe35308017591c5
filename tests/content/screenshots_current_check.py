#!/usr/bin/env python3
"""The committed screenshots are newer than the scene files they show:
every file docs/screenshots/manifest.json lists for a picture still has the
hash it had when the picture was taken (tools/screenshots/manifest.py).

With --self-test it checks the check on a made-up folder instead: a changed
or removed scene file names its picture and the command, an unchanged or
unlisted one does not."""
import json
import pathlib
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "screenshots"))
import manifest  # noqa: E402


def self_test():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "docs" / "screenshots").mkdir(parents=True)
        (root / "content" / "rooms" / "a1").mkdir(parents=True)
        (root / "content" / "rooms" / "a1" / "room.json").write_text("{}")
        (root / "content" / "Menu.json").write_text("{}")
        (root / "content" / "Unlisted.json").write_text("{}")
        manifest.write(root, {"room.png": ["content/rooms/a1/*.json"], "menu.png": ["content/Menu.json"]})

        def expect(what, room_stale, menu_stale):
            problems = manifest.stale(root)
            for picture, want in (("room.png", room_stale), ("menu.png", menu_stale)):
                named = [p for p in problems if f"docs/screenshots/{picture} " in p]
                if bool(named) != want:
                    failures.append(f"{what}: {picture} {'not ' if want else ''}named in {problems}")
                if named and manifest.COMMAND not in named[0]:
                    failures.append(f"{what}: {named[0]} does not tell to rerun {manifest.COMMAND}")

        expect("as written", False, False)
        (root / "content" / "Unlisted.json").write_text('{"changed": 1}')
        expect("an unlisted file changed", False, False)
        (root / "content" / "rooms" / "a1" / "room.json").write_text('{"changed": 1}')
        expect("a room file changed", True, False)
        if not any("content/rooms/a1/room.json" in p for p in manifest.stale(root)):
            failures.append("the changed file is not named")
        (root / "content" / "Menu.json").unlink()
        expect("a menu file removed", True, True)
        manifest.write(root, {"room.png": ["content/rooms/a1/*.json"]})
        expect("the room retaken", False, True)
        kept = json.loads((root / manifest.MANIFEST).read_text())["screenshots"]
        if "menu.png" not in kept:
            failures.append("retaking one picture dropped another's entry")
    return failures


def main():
    problems = self_test() if sys.argv[1:] == ["--self-test"] else manifest.stale(ROOT)
    for line in problems:
        print(line, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
