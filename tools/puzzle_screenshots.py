#!/usr/bin/env python3
"""Headless screenshots of each room puzzle open in its close-up, for docs/puzzles/.

For every puzzle of tools/emit_room_puzzles.py it starts the game headless
with the test server on a fresh data folder, brings the puzzle's room up,
taps the room object that opens the close-up and saves a PNG named
"<room>-<puzzle>.png". The puzzles of tools/emit_room_puzzles_a1_e2.py and Room
A1's dossier are taken too; puzzle names after the folder take only those puzzles.

    tools/puzzle_screenshots.py build-debug/bin/deskbound content docs/puzzles [ROOM or PUZZLE ...]

With rooms or puzzles named, only those are shot.
"""
import os
import pathlib
import re
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from emit_room_puzzles import PUZZLES  # noqa: E402
from emit_room_puzzles_a1_e2 import PUZZLES as PUZZLES_A1_E2  # noqa: E402
from emit_room_puzzles_j5_n3 import PUZZLES as PUZZLES_J5_N3  # noqa: E402
from emit_room_puzzles_h4_j5 import PUZZLES as PUZZLES_H4_J5  # noqa: E402
from emit_room_puzzles_e4_h3 import PUZZLES as PUZZLES_E4_H3  # noqa: E402
from emit_room_puzzles_families1 import PUZZLES as PUZZLES_FAMILIES1  # noqa: E402
from emit_room_puzzles_families2 import PUZZLES as PUZZLES_FAMILIES2  # noqa: E402
from emit_room_puzzles_families3 import PUZZLES as PUZZLES_FAMILIES3  # noqa: E402
from emit_room_puzzles_families4 import PUZZLES as PUZZLES_FAMILIES4  # noqa: E402
from emit_room_puzzles_families5 import PUZZLES as PUZZLES_FAMILIES5  # noqa: E402
from emit_room_puzzles_families6 import PUZZLES as PUZZLES_FAMILIES6  # noqa: E402
from emit_room_puzzles_families7 import PUZZLES as PUZZLES_FAMILIES7  # noqa: E402
from emit_room_puzzles_families9 import PUZZLES as PUZZLES_FAMILIES9  # noqa: E402
from emit_room_puzzles_families8 import PUZZLES as PUZZLES_FAMILIES8  # noqa: E402
from emit_room_puzzles_c1_e1 import PUZZLES as PUZZLES_C1_E1  # noqa: E402
from ui_screenshots import running_game, save_screenshot  # noqa: E402


def test_id(name):
    """The test id the game gives an object of this name (kebab case)."""
    return re.sub(r"(?<=[^A-Z])(?=[A-Z])", "-", name).lower()


def shoot(game, content, out, puzzle):
    with running_game(game, content) as (client, data):
        client.command("waitForObject", objectId="drawer", timeout=20000)  # the first room is up
        client.call("AdapterRegistry", "DiscoverAndRegister")
        client.call("TestGameAdapter", "SpawnLevelByID", f"Room {puzzle['room']}")
        client.command("waitForObject", objectId=test_id(puzzle["trigger"]), timeout=20000)
        time.sleep(2)  # the loading panel lifts
        client.command("tap", objectId=test_id(puzzle["trigger"]))
        time.sleep(2)  # the close-up opens; a sequence shows its first lights
        save_screenshot(client, data, f"{puzzle['room'].lower()}-{test_id(puzzle['name'])}.png", out)


def main():
    game, content, out = sys.argv[1:4]
    wanted = set(sys.argv[4:])
    os.makedirs(out, exist_ok=True)
    dossier = {"room": "A1", "name": "Dossier", "trigger": "Drawer"}
    puzzles = PUZZLES + PUZZLES_A1_E2 + PUZZLES_H4_J5 + PUZZLES_J5_N3 + PUZZLES_E4_H3 + [dossier]
    puzzles += PUZZLES_FAMILIES1 + PUZZLES_FAMILIES2 + PUZZLES_FAMILIES3
    puzzles += PUZZLES_C1_E1
    puzzles += PUZZLES_FAMILIES4
    puzzles += PUZZLES_FAMILIES5
    puzzles += PUZZLES_FAMILIES6
    puzzles += PUZZLES_FAMILIES7
    puzzles += PUZZLES_FAMILIES9
    puzzles += PUZZLES_FAMILIES8
    for puzzle in puzzles:
        if not wanted or puzzle["name"] in wanted or puzzle["room"] in wanted:
            try:
                shoot(game, content, out, puzzle)
            except RuntimeError as e:  # one room that does not come up leaves the others
                print(f"Room {puzzle['room']} {puzzle['name']}: {e}", file=sys.stderr)


if __name__ == "__main__":
    main()
