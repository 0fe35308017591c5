#!/usr/bin/env python3
"""The screenshots' manifest, docs/screenshots/manifest.json: for each picture
the command takes, the scene files it shows and a hash of each when it was
taken.

    tools/screenshots/manifest.py --check

lists every picture one of whose scene files has changed since (or is gone)
and exits 1 when there is one.
"""
import hashlib
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
MANIFEST = pathlib.Path("docs/screenshots/manifest.json")
COMMAND = "tools/screenshots/take.py"


def file_hash(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def scene_files(root, patterns):
    """The files under `root` the glob patterns name, sorted, relative to `root`."""
    found = set()
    for pattern in patterns:
        matches = [p for p in root.glob(pattern) if p.is_file()]
        if not matches:
            raise RuntimeError(f"no scene file matches {pattern}")
        found.update(p.relative_to(root).as_posix() for p in matches)
    return sorted(found)


def entry(root, patterns):
    return {name: file_hash(root / name) for name in scene_files(root, patterns)}


def write(root, shots):
    """Writes the manifest for `shots` ({picture: [pattern, ...]}), keeping the
    entries of pictures not among them."""
    path = root / MANIFEST
    manifest = json.loads(path.read_text()) if path.exists() else {}
    pictures = manifest.setdefault("screenshots", {})
    manifest["command"] = COMMAND
    for picture, patterns in shots.items():
        pictures[picture] = entry(root, patterns)
    manifest["screenshots"] = dict(sorted(pictures.items()))
    path.write_text(json.dumps(manifest, indent=2) + "\n")


def stale(root):
    """One line per picture a listed scene file of which differs from its hash."""
    path = root / MANIFEST
    if not path.exists():
        return [f"{MANIFEST} is missing: run {COMMAND}"]
    problems = []
    for picture, files in json.loads(path.read_text()).get("screenshots", {}).items():
        changed = [name for name, digest in files.items()
                   if not (root / name).is_file() or file_hash(root / name) != digest]
        if changed:
            problems.append(f"docs/screenshots/{picture} is older than {', '.join(changed)}: run {COMMAND}")
    return problems


def main():
    if sys.argv[1:] != ["--check"]:
        sys.exit(__doc__)
    problems = stale(ROOT)
    for line in problems:
        print(line, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
