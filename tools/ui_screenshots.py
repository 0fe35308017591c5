#!/usr/bin/env python3
"""Headless screenshots of the HUD and its dialogs for docs/screenshots/.

Starts the game headless with the test server on a fresh data folder, opens
each screen through the test operations and saves a PNG of it.

    tools/ui_screenshots.py build-debug/bin/deskbound content docs/screenshots
"""
import contextlib
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

# (file, language, dialogs to open over the HUD)
SHOTS = [
    ("hud.png", "English", []),
    ("hud-german.png", "German", []),
    ("hud-arabic.png", "Arabic", []),
    ("help-dialog.png", "English", ["HelpDialog"]),
    ("quit-dialog.png", "English", ["QuitGameDialog"]),
    ("restart-dialog.png", "English", ["ConfirmRestartDialog"]),
    ("reset-progress-dialog.png", "English", ["ResetProgressDialog"]),
    ("no-internet-dialog.png", "English", ["NoInternetDialog"]),
    ("credits-dialog.png", "English", ["CreditsInfoDialog"]),
    ("live-event-entrance-dialog.png", "English", ["LiveOpsEnteranceDialog"]),
    ("live-event-backup-dialog.png", "English", ["LiveOpsEnteranceBackupDialog"]),
    ("live-event-prestart-dialog.png", "English", ["LiveOpsPreStartDialog"]),
    ("live-event-prestart-dialog-german.png", "German", ["LiveOpsPreStartDialog"]),
    ("help-dialog-japanese.png", "Japanese", ["HelpDialog"]),
]


class Client:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=30)
        self.next_id = 0
        self.read()  # the capabilities message

    def read(self):
        head = self._exact(4)
        (length,) = struct.unpack(">i", head)
        return json.loads(self._exact(length).decode("utf-8"))

    def _exact(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise RuntimeError("the game closed the connection")
            data += chunk
        return data

    def call(self, target, method, *args):
        return self.command("callMethod", targetType=target, methodName=method, methodArgs=[str(a) for a in args])

    def command(self, action, **fields):
        """Sends one command and returns its answer's data; raises on an error answer."""
        self.next_id += 1
        rid = str(self.next_id)
        msg = {"protocolVersion": 2, "type": "command", "action": action, "requestId": rid, **fields}
        body = json.dumps(msg).encode("utf-8")
        self.sock.sendall(struct.pack(">i", len(body)) + body)
        while True:
            answer = self.read()
            if answer.get("type") == "response" and answer.get("requestId") == rid:
                if not answer.get("success"):
                    raise RuntimeError(f"{action} {fields}: {answer.get('errorCode')} {answer.get('errorMessage')}")
                return answer.get("data", "")


@contextlib.contextmanager
def running_game(game, content, prepare=None):
    """The game headless on a fresh data folder with its test server; yields
    the connected client and the data folder, and stops the game after.
    `prepare(data)` runs on the folder before the game starts."""
    data = tempfile.mkdtemp()
    if prepare:
        prepare(data)
    proc = subprocess.Popen([game, "--headless", "--test-server=0", "--data", data, "--content", content],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        port = None
        for line in proc.stdout:
            if "listening on" in line:
                port = int(line.rsplit(":", 1)[1])
                break
        if port is None:
            raise RuntimeError("the game did not start its test server")
        yield Client(port), data
    finally:
        proc.terminate()
        proc.wait(timeout=30)
        shutil.rmtree(data, ignore_errors=True)


def save_screenshot(client, data, name, out):
    """Takes a screenshot named `name` and copies it into the folder `out`."""
    client.call("TestGameAdapter", "TakeScreenshot", name)
    shot = os.path.join(data, "screenshots", name)
    for _ in range(100):  # written at the end of a later frame
        if os.path.exists(shot) and os.path.getsize(shot) > 0:
            break
        time.sleep(0.1)
    time.sleep(0.2)
    shutil.copy(shot, os.path.join(out, name))
    print("wrote", os.path.join(out, name))


def main():
    game, content, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    for name, language, dialogs in SHOTS:
        with running_game(game, content) as (client, data):
            client.call("AdapterRegistry", "DiscoverAndRegister")
            time.sleep(3)  # the first room loads and the HUD fades in
            client.call("TestGameAdapter", "SetLanguage", language)
            time.sleep(1)
            for dialog in dialogs:
                client.call("TestGameAdapter", "OpenDialog", dialog)
            time.sleep(1)
            save_screenshot(client, data, name, out)


if __name__ == "__main__":
    main()
