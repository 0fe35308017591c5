#!/usr/bin/env python3
"""Headless screenshots of each room puzzle open in its close-up, for docs/puzzles/.

For every puzzle of tools/emit_room_puzzles.py it starts the game headless
with the test server on a fresh data folder, brings the puzzle's room up,
taps the room object that opens the close-up and saves a PNG named
"<room>-<puzzle>.png".

    tools/puzzle_screenshots.py build-debug/bin/deskbound content docs/puzzles [room ...]
"""
import os
import pathlib
import re
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from emit_room_puzzles import PUZZLES  # noqa: E402
from emit_room_puzzles_e4_h3 import PUZZLES as PUZZLES_E4_H3  # noqa: E402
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
    os.makedirs(out, exist_ok=True)
    rooms = set(sys.argv[4:])  # only these rooms, when named
    for puzzle in PUZZLES + PUZZLES_E4_H3:
        if not rooms or puzzle["room"] in rooms:
            shoot(game, content, out, puzzle)


if __name__ == "__main__":
    main()
