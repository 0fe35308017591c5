#!/usr/bin/env python3
"""Headless screenshots of the book menu on each of its pages for
docs/screenshots/.

Seeds a fresh data folder as a returning player (Room A1 finished), starts
the game headless with the test server, turns the book to each page with a
tap on its tab and saves a PNG of it; the main menu also in Japanese (the
Arabic one is tools/screenshots/take.py's main-menu-arabic.png).

    tools/book_screenshots.py build-debug/bin/deskbound content docs/screenshots
"""
import json
import os
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_screenshots import running_game, save_screenshot  # noqa: E402

# (file, tab to tap, or None for the page the book opens on, language)
SHOTS = [
    ("book-main-page.png", None, "English"),
    ("book-shop-page.png", "BookShopTab", "English"),
    ("book-levels-page.png", "BookLevelsTab", "English"),
    ("main-menu-english.png", None, "English"),
    ("main-menu-japanese.png", None, "Japanese"),
]

SEED = [
    ("LevelStateRoomARoom A1", "Completed", "string"),
    ("LevelStateRoomARoom A2", "Active", "string"),
    ("isDiaryButtonActive", "1", "int"),
]


def tap(client, object_id):
    client.next_id += 1
    rid = str(client.next_id)
    msg = {"protocolVersion": 2, "type": "command", "action": "tap", "requestId": rid, "objectId": object_id,
           "selector": {"id": object_id}, "duration": 0.1}
    body = json.dumps(msg).encode("utf-8")
    client.sock.sendall(struct.pack(">i", len(body)) + body)
    while True:
        answer = client.read()
        if answer.get("type") == "response" and answer.get("requestId") == rid:
            if not answer.get("success"):
                raise RuntimeError(f"tap {object_id}: {answer.get('errorCode')} {answer.get('errorMessage')}")
            return


def main():
    game, content, out = sys.argv[1:4]
    tool = os.path.join(os.path.dirname(game), "deskbound-tool")
    os.makedirs(out, exist_ok=True)
    def seed(data):
        for key, value, kind in SEED:
            subprocess.run([tool, "settings", "set", key, value, "--type", kind, "--data", data], check=True,
                           stdout=subprocess.DEVNULL)

    for name, tab, language in SHOTS:
        with running_game(game, content, seed) as (client, data):
            client.call("AdapterRegistry", "DiscoverAndRegister")
            time.sleep(3)  # the menu opens and the room preview is drawn
            if language != "English":
                client.call("TestGameAdapter", "SetLanguage", language)
                time.sleep(1)
            if tab:
                tap(client, tab)
                time.sleep(2)  # the page change and the level list's first build
            save_screenshot(client, data, name, out)

if __name__ == "__main__":
    main()
