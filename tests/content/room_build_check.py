#!/usr/bin/env python3
"""The room generator's check fails on what it must catch: a generated file
edited by hand, a source changed without the generator run, a generated file
missing; and it passes again once the generator has run. Each case works on
a copy of content/ in a scratch folder, so the checkout is never touched."""

import json
import re
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
BUILD = SOURCE / "tools" / "rooms" / "build.py"


def run(repository, *args):
    return subprocess.run([sys.executable, str(BUILD), "--repository", str(repository), *args],
                          capture_output=True, text=True)


class RoomBuildCheckTest(unittest.TestCase):
    def setUp(self):
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="room-check-"))
        shutil.copytree(SOURCE / "content", self.scratch / "content")
        self.content = self.scratch / "content"

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def expect_check_names(self, files):
        result = run(self.scratch, "--check")
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        named = sorted(line.split()[0] for line in result.stderr.splitlines() if " differs " in line)
        self.assertEqual(named, sorted(f"content/{f}" for f in files))

    def test_the_copy_matches_its_sources(self):
        result = run(self.scratch, "--check")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_hand_edit_of_a_generated_file_is_named_and_the_generator_puts_it_back(self):
        package = self.content / "rooms/k5/ZoomZoneAssets.json"
        written = package.read_text()
        package.write_text(written.replace('"SecondSafeZone"', '"MovedZone"', 1))
        self.expect_check_names(["rooms/k5/ZoomZoneAssets.json"])
        self.assertEqual(run(self.scratch).returncode, 0)
        self.assertEqual(package.read_text(), written)
        self.assertEqual(run(self.scratch, "--check").returncode, 0)

    def test_a_changed_source_names_the_files_it_changes(self):
        path = self.content / "rooms/k5/room.json"
        source = json.loads(path.read_text())
        lock = source["placements"][0]["locks"][0]
        lock["code"] = [1, 1, 1]
        path.write_text(json.dumps(source, indent=2) + "\n")
        self.expect_check_names(["rooms/k5/ZoomZoneAssets.json"])
        lock["trigger"] = "Mirror"
        path.write_text(json.dumps(source, indent=2) + "\n")
        self.expect_check_names(["rooms/k5/ZoomZoneAssets.json", "rooms/k5/InteractableAssets.json",
                                 "levels/RoomK5.json"])

    def test_a_missing_generated_file_and_a_hand_written_one_left_alone(self):
        (self.content / "rooms/q4/ActionListeners.json").unlink()
        authored = self.content / "rooms/a1/CraftingAssets.json"
        authored.write_text(authored.read_text().replace("}", ', "note": "by hand"}', 1))
        self.expect_check_names(["rooms/q4/ActionListeners.json"])

    def test_a_changed_hint_text_rewrites_its_lines_only(self):
        german = self.content / "localization/German.xml"
        before = german.read_text()
        # a hand-written line after the hint block stays after it
        german.write_text(before.replace("</root>", '<line size="1.0" id="5990">Von Hand</line>\n</root>'))
        hand_written = german.read_text()
        path = self.content / "rooms/k5/hints.json"
        hints = json.loads(path.read_text())
        hints["hints"]["Hand"]["German"] = "Drück die Finger & zähl mit"
        path.write_text(json.dumps(hints, ensure_ascii=False))
        self.expect_check_names(["localization/German.xml"])
        self.assertEqual(run(self.scratch).returncode, 0)
        after = german.read_text()
        self.assertIn(">Drück die Finger &amp; zähl mit</line>", after)
        outside = [line for line in hand_written.splitlines() if not re.search(r'id="30\d{3}"', line)]
        self.assertEqual([line for line in after.splitlines() if line in outside], outside)
        self.assertTrue(after.endswith('<line size="1.0" id="5990">Von Hand</line>\n</root>\n'))
        self.assertEqual(run(self.scratch, "--check").returncode, 0)

    def test_a_stale_hint_line_or_table_entry_is_named(self):
        english = self.content / "localization/English.xml"
        english.write_text(english.read_text().replace('id="30380">', 'id="30380">Old text. ', 1))
        table = self.content / "localization/MinigameHints.json"
        table.write_text(table.read_text().replace('"localizationID": 30380', '"localizationID": 30389', 1))
        self.expect_check_names(["localization/English.xml", "localization/MinigameHints.json"])

    def test_a_mini_game_without_its_texts_stops_the_build(self):
        path = self.content / "rooms/k5/hints.json"
        hints = json.loads(path.read_text())
        del hints["hints"]["Hand"]
        del hints["hints"]["CardTable"]["Arabic"]
        hints["hints"]["Gone"] = hints["hints"]["SafeRings"]
        path.write_text(json.dumps(hints, ensure_ascii=False))
        for args in [("--check",), ()]:
            result = run(self.scratch, *args)
            self.assertNotEqual(result.returncode, 0)
            for problem in ["Hand has no hint", "CardTable has no Arabic text", "Gone is not a mini-game of the room"]:
                self.assertIn(f"content/rooms/k5/hints.json: {problem}", result.stderr)

    def test_walkthrough_files_are_not_read(self):
        (self.content / "rooms/k5/walkthrough.json").write_text("not json")
        self.assertEqual(run(self.scratch, "--check").returncode, 0)


if __name__ == "__main__":
    unittest.main()
