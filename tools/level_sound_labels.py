#!/usr/bin/env python3
"""Checks and assigns the level labels of the levels' sounds.

    tools/level_sound_labels.py check  --content content [--level "Room A1"]
    tools/level_sound_labels.py assign --content content [--level "Room A1"]

A level's sounds load with the level by its label ("Room A1" on the audio
entry, beside "FXSounds"). For each level (content/levels/*.json) this walks
every template the catalogue labels with the level's name, and all objects
below each, and collects the sounds its components can play:

- ReactionObject: each PlaySound entry's soundItem, and its randomSounds
  when playRandomSounds is set; each SpineAnimation entry with
  playRandomSpineSound set, the randomSoundItem of each randomSpineSounds;
- AnimationSounds: the soundItem of each animSounds entry;
- ZoomZoneClickObject: openSound when overrideOpenSound is set, closeSound
  when overrideCloseSound is set;
- CollectableObject: overrideSound when overrideCollectSound is set.

A sound is the audio entry whose address ends in "/" + its name. check lists
every sound whose entry lacks the level's label (or that has no entry) and
exits 1 when there is any; assign adds the missing labels to
content/catalogue.json (nothing else in the file changes) and still fails
for sounds without an entry. Both list the collectable items whose names
need a translation key (level + "_" + interactableName).
"""

import argparse
import json
import pathlib
import sys

FX_LABEL = "FXSounds"


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def walk(obj):
    """Yields every object of a template or scene tree."""
    if isinstance(obj, dict):
        if "components" in obj or "children" in obj or "name" in obj:
            yield obj
        for key in ("objects", "children"):
            for child in obj.get(key, []) or []:
                yield from walk(child)
    elif isinstance(obj, list):
        for item in obj:
            yield from walk(item)


def component_sounds(component):
    kind = component.get("type")
    f = component.get("fields", {}) or {}
    sounds = []
    if kind == "ReactionObject":
        for entry in f.get("reactionEvents", []) or []:
            reaction = entry.get("reactionType")
            if reaction == "PlaySound":
                if entry.get("soundItem"):
                    sounds.append(entry["soundItem"])
                if entry.get("playRandomSounds"):
                    sounds.extend(s for s in entry.get("randomSounds", []) or [] if s)
            elif reaction == "SpineAnimation" and entry.get("playRandomSpineSound"):
                sounds.extend(s.get("randomSoundItem") for s in entry.get("randomSpineSounds", []) or []
                              if isinstance(s, dict) and s.get("randomSoundItem"))
    elif kind == "AnimationSounds":
        sounds.extend(s.get("soundItem") for s in f.get("animSounds", []) or []
                      if isinstance(s, dict) and s.get("soundItem"))
    elif kind == "ZoomZoneClickObject":
        if f.get("overrideOpenSound") and f.get("openSound"):
            sounds.append(f["openSound"])
        if f.get("overrideCloseSound") and f.get("closeSound"):
            sounds.append(f["closeSound"])
    elif kind == "CollectableObject":
        if f.get("overrideCollectSound") and f.get("overrideSound"):
            sounds.append(f["overrideSound"])
    return sounds


def template_sounds(tree):
    """The sounds and the collectable names of one template, in order."""
    sounds, names = [], []
    for obj in walk(tree):
        components = obj.get("components", []) or []
        kinds = {c.get("type") for c in components}
        for c in components:
            sounds.extend(component_sounds(c))
        if {"SelectableInventoryObject", "InventoryObjectCollection"} <= kinds:
            for c in components:
                if c.get("type") == "InventoryObjectCollection":
                    name = (c.get("fields", {}) or {}).get("interactableName")
                    if name:
                        names.append(name)
    return sounds, names


def level_names(content):
    names = []
    for path in sorted((content / "levels").glob("*.json")):
        try:
            data = read_json(path)
        except (OSError, json.JSONDecodeError) as e:
            print(f"{path}: skipped: {e}", file=sys.stderr)
            continue
        if isinstance(data, dict) and data.get("levelName"):
            names.append(data["levelName"])
    return names


def scan(content, catalogue, levels):
    """(level, sound, entry or None) for every sound use; collectable names per level."""
    entries = catalogue["entries"]
    audio = {}
    for e in entries:
        if e.get("type") == "audio":
            audio.setdefault(e["address"].rsplit("/", 1)[-1], e)
    uses, names = [], {}
    for level in levels:
        for e in entries:
            if e.get("type") != "template" or level not in e.get("labels", []) or not e.get("file"):
                continue
            path = content / e["file"]
            try:
                tree = read_json(path)
            except (OSError, json.JSONDecodeError) as err:
                print(f"{path}: skipped: {err}", file=sys.stderr)
                continue
            print(f"Tagging from object: {e['address']}")
            sounds, found = template_sounds(tree)
            for s in sounds:
                uses.append((level, s, audio.get(s)))
            for n in found:
                print(f"found selectable asset: {level} {n}")
                names.setdefault(level, []).append(f"{level}_{n}")
    return uses, names


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["check", "assign"])
    parser.add_argument("--content", type=pathlib.Path, default=pathlib.Path("content"))
    parser.add_argument("--level", action="append", help="only this level (repeatable)")
    args = parser.parse_args(argv)

    catalogue_path = args.content / "catalogue.json"
    try:
        catalogue = read_json(catalogue_path)
    except (OSError, json.JSONDecodeError) as e:
        print(f"{catalogue_path}: {e}", file=sys.stderr)
        return 2
    levels = args.level or level_names(args.content)
    uses, _ = scan(args.content, catalogue, levels)

    missing_entry, unlabelled = [], []
    for level, sound, entry in uses:
        if entry is None:
            missing_entry.append((level, sound))
        elif level not in entry.get("labels", []):
            unlabelled.append((level, sound, entry))
    for level, sound in dict.fromkeys(missing_entry):
        print(f"{level}: sound {sound} has no audio entry", file=sys.stderr)

    changed = False
    for level, sound, entry in unlabelled:
        if args.command == "check":
            print(f"{level}: sound {sound} ({entry['address']}) lacks the label \"{level}\"")
            continue
        labels = entry.setdefault("labels", [])
        if level in labels:
            continue
        labels.append(level)
        if FX_LABEL not in labels:
            labels.append(FX_LABEL)
        print(f"TagAddressableWithLabel sound: {sound} levelLabel: {level}")
        changed = True
    if changed:
        text = json.dumps(catalogue, indent=2, ensure_ascii=False) + "\n"
        catalogue_path.write_text(text, encoding="utf-8")
    print(f"{len(uses)} sound uses in {len(levels)} levels; "
          f"{len(unlabelled)} unlabelled, {len(set(missing_entry))} without an entry")
    if missing_entry or (unlabelled and args.command == "check"):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
