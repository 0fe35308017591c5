#!/usr/bin/env python3
"""Headless screenshots of each room puzzle open in its close-up, for docs/puzzles/.

For every puzzle of the rooms' sources (content/rooms/*/room.json) it starts
the game headless with the test server on a fresh data folder, brings the
puzzle's room up, taps the room object that opens the close-up and saves a
PNG named "<room>-<puzzle>.png". Room A1's dossier is taken too.

    tools/puzzle_screenshots.py build-debug/bin/deskbound content docs/puzzles [ROOM or PUZZLE ...]

With rooms or puzzles named, only those are shot.
"""
import json
import os
import pathlib
import re
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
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


def room_puzzles(content):
    """The puzzles of every room's source, in room order: room, name and trigger."""
    return [{"room": source["room"], "name": q["name"], "trigger": q["trigger"]}
            for source in (json.loads(p.read_text()) for p in sorted(pathlib.Path(content).glob("rooms/*/room.json")))
            for placement in source["placements"] for q in placement.get("puzzles", [])]


def main():
    game, content, out = sys.argv[1:4]
    wanted = set(sys.argv[4:])
    os.makedirs(out, exist_ok=True)
    dossier = {"room": "A1", "name": "Dossier", "trigger": "Drawer"}
    puzzles = room_puzzles(content) + [dossier]
    for puzzle in puzzles:
        if not wanted or puzzle["name"] in wanted or puzzle["room"] in wanted:
            try:
                shoot(game, content, out, puzzle)
            except RuntimeError as e:  # one room that does not come up leaves the others
                print(f"Room {puzzle['room']} {puzzle['name']}: {e}", file=sys.stderr)


if __name__ == "__main__":
    main()
