#!/usr/bin/env python3
"""Every lock and puzzle close-up of every room in the play order says its
goal: it holds a goal line (an overlay canvas whose label shows one text
through LocalizeMe and takes no taps), that text is its family's entry of
content/rooms/puzzle_goals.json, every shipped language has a line for it,
and no piece of the puzzle lies in the band the line stands in.

A close-up is one of a lock or puzzle of the room's room.json, or any
close-up holding a mini-game (Room A3's hand-written locks)."""

import json
import pathlib
import re
import shutil
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "tools"))
from rooms.goals import BOTTOM_FREE_ABOVE, TOP_FREE_BELOW, band_of, piece_heights  # noqa: E402
from rooms.hints import LANGUAGES  # noqa: E402

LINE = re.compile(r'<line\b[^>]*\bid="\s*(\d+)\s*"[^>]*>(.*?)</line>', re.S)


def components(value):
    return {c.get("type"): c.get("fields", {}) for c in value.get("components", [])}


def goal_lines(close_up):
    """(canvas object, label fields, text id) of each goal line directly under a close-up."""
    found = []
    for child in close_up.get("children", []):
        if "Canvas" not in components(child):
            continue
        for label in child.get("children", []):
            parts = components(label)
            if "UiText" in parts and "LocalizeMe" in parts:
                found.append((child, label, parts["LocalizeMe"].get("textId")))
    return found


def has_minigame(value):
    return "MinigameObject" in components(value) or any(has_minigame(c) for c in value.get("children", []))


def language_lines(content):
    """{language: {id: text}} of the shipped language files."""
    return {language: {int(m.group(1)): m.group(2).strip()
                       for m in LINE.finditer((content / "localization" / f"{language}.xml").read_text())}
            for language in LANGUAGES}


def problems_in(content):
    """What is wrong with the goal lines of the play order's close-ups under `content`."""
    goals = json.loads((content / "rooms" / "puzzle_goals.json").read_text())["goals"]
    by_id = {g["id"]: g for g in goals}
    lines = language_lines(content)
    problems = []
    for address in json.loads((content / "levels" / "LevelList.json").read_text())["levels"]:
        room = address.removeprefix("Levels/Room ")
        folder = content / "rooms" / room.lower()
        source_path = folder / "room.json"
        families = {}
        if source_path.exists():
            for placement in json.loads(source_path.read_text())["placements"]:
                for item in placement.get("puzzles", []) + placement.get("locks", []):
                    families[item["name"]] = item["family"]
        zones_path = folder / "ZoomZoneAssets.json"
        zones = json.loads(zones_path.read_text()).get("children", []) if zones_path.exists() else []
        seen = set()
        for zone in zones:
            for close_up in zone.get("children", []):
                name = close_up.get("name", "").removesuffix("CloseUp")
                if not close_up.get("name", "").endswith("CloseUp") or (
                        name not in families and not has_minigame(close_up)):
                    continue
                seen.add(name)
                where = f"Room {room} {close_up['name']}"
                found = goal_lines(close_up)
                if len(found) != 1:
                    problems.append(f"{where}: {len(found)} goal lines, not one")
                    continue
                canvas, label, text_id = found[0]
                goal = by_id.get(text_id)
                if goal is None:
                    problems.append(f"{where}: text {text_id} is no goal of puzzle_goals.json")
                    continue
                if name in families and families[name] not in goal["families"]:
                    problems.append(f"{where}: shows {goal['key']}, not the goal of its family {families[name]}")
                problems += [f"{where}: {goal['key']} ({text_id}) has no {language} line"
                             for language in LANGUAGES if not lines[language].get(text_id)]
                if components(label)["UiText"].get("raycastTarget", True):
                    problems.append(f"{where}: the goal line takes taps")
                rect = components(label).get("RectTransform", {})
                top = rect.get("anchorMin", [0, 0])[1] == 1
                heights = [h for child in close_up.get("children", []) if child is not canvas
                           and (h := piece_heights(child))]
                if heights and (max(h[1] for h in heights) > TOP_FREE_BELOW if top
                                else min(h[0] for h in heights) < BOTTOM_FREE_ABOVE):
                    problems.append(f"{where}: a piece reaches into the {'top' if top else 'bottom'} band of its goal line")
        problems += [f"Room {room} {name}: no close-up" for name in families if name not in seen]
    return problems


class PuzzleGoalsTest(unittest.TestCase):
    def test_every_close_up_of_the_play_order_says_its_goal_in_every_language(self):
        self.assertEqual(problems_in(SOURCE / "content"), [])


class GoalBandTest(unittest.TestCase):
    """The generator's band: the bottom one unless the pieces reach into it and leave the top one free."""

    def test_the_band_follows_the_pieces_and_not_the_body(self):
        def close_up(*heights, body=0):
            pieces = [{"name": f"Piece{k}", "position": [0, y], "scale": [1, 0.5],
                       "components": [{"type": "SpriteRenderer"}]} for k, y in enumerate(heights)]
            pieces.append({"name": "Body", "scale": [8, body], "components": [{"type": "SpriteRenderer"}]})
            return {"children": [{"name": "Dim", "scale": [60, 30], "components": [{"type": "SpriteRenderer"}]},
                                 {"name": "Puzzle", "children": pieces}]}
        cases = [((0, -3), 10, "bottom"),   # a tall body behind the line is no piece
                 ((-4, 1), 0, "top"),
                 ((-4, 3), 0, "bottom"),     # no band is free: the bottom one
                 ((), 0, "bottom")]
        for heights, body, band in cases:
            with self.subTest(heights=heights):
                self.assertEqual(band_of(close_up(*heights, body=body)), band)


class PuzzleGoalsCheckTest(unittest.TestCase):
    """The check names each fault, on a copy of content/."""

    def setUp(self):
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="goal-check-"))
        shutil.copytree(SOURCE / "content", self.scratch / "content", ignore=shutil.ignore_patterns("*.png", "*.ogg"))
        self.content = self.scratch / "content"

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def edit_close_up(self, room, name, change):
        path = self.content / "rooms" / room / "ZoomZoneAssets.json"
        zones = json.loads(path.read_text())
        close_up = next(c for z in zones["children"] for c in z.get("children", []) if c["name"] == f"{name}CloseUp")
        change(close_up)
        path.write_text(json.dumps(zones))

    def test_each_fault_is_named(self):
        def without_line(close_up):
            close_up["children"] = [c for c in close_up["children"] if not c["name"].endswith("Goal")]

        def other_goal(close_up):
            goal_lines(close_up)[0][1]["components"][2]["fields"]["textId"] = 31000  # the wheel locks'

        def tappable(close_up):
            goal_lines(close_up)[0][1]["components"][1]["fields"]["raycastTarget"] = True

        def piece_in_band(close_up):
            close_up["children"][1]["children"].append(
                {"name": "Low", "position": [0, -4], "components": [{"type": "SpriteRenderer"}]})

        self.edit_close_up("a3", "Padlock", without_line)  # hand-written: found by its mini-game
        self.edit_close_up("a2", "SlidingBlocks", other_goal)
        self.edit_close_up("k5", "SecondSafe", tappable)
        self.edit_close_up("b3", "TubeRow", piece_in_band)
        german = self.content / "localization/German.xml"
        german.write_text(re.sub(r'<line size="1.0" id="31001">[^<]*</line>\n', "", german.read_text()))
        problems = problems_in(self.content)
        expected = [
            "Room A2 SlidingBlocksCloseUp: shows PuzzleGoal/wheels, not the goal of its family blocks",
            "Room A3 PadlockCloseUp: 0 goal lines, not one",
            "Room B3 TubeRowCloseUp: a piece reaches into the bottom band of its goal line",
            "Room K5 SecondSafeCloseUp: the goal line takes taps",
        ]
        for line in expected:
            self.assertIn(line, problems)
        keypads = [p for p in problems if p.endswith("PuzzleGoal/keypad (31001) has no German line")]
        self.assertTrue(keypads, problems)
        self.assertEqual(sorted(set(problems) - set(expected) - set(keypads)), [])


if __name__ == "__main__":
    unittest.main()
