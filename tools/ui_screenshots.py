#!/usr/bin/env python3
"""Headless screenshots of the HUD and its dialogs for docs/screenshots/.

Starts the game headless with the test server on a fresh data folder, opens
each screen through the test operations and saves a PNG of it.

    tools/ui_screenshots.py build-debug/bin/deskbound content docs/screenshots
"""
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
        self.next_id += 1
        rid = str(self.next_id)
        msg = {"protocolVersion": 2, "type": "command", "action": "callMethod", "requestId": rid,
               "targetType": target, "methodName": method, "methodArgs": [str(a) for a in args]}
        body = json.dumps(msg).encode("utf-8")
        self.sock.sendall(struct.pack(">i", len(body)) + body)
        while True:
            answer = self.read()
            if answer.get("type") == "response" and answer.get("requestId") == rid:
                if not answer.get("success"):
                    raise RuntimeError(f"{method}{args}: {answer.get('errorCode')} {answer.get('errorMessage')}")
                return answer.get("data", "")


def start_game(game, content, data):
    """Starts the game headless with the test server on `data`; the process
    and a connected client with the adapter registered."""
    proc = subprocess.Popen([game, "--headless", "--test-server=0", "--data", data, "--content", content],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    port = None
    for line in proc.stdout:
        if "listening on" in line:
            port = int(line.rsplit(":", 1)[1])
            break
    if port is None:
        proc.terminate()
        raise RuntimeError("the game did not start its test server")
    client = Client(port)
    client.call("AdapterRegistry", "DiscoverAndRegister")
    return proc, client


def save_screenshot(client, data, name, out):
    """Takes a screenshot through the adapter and copies it to `out`."""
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
        data = tempfile.mkdtemp()
        proc, client = start_game(game, content, data)
        try:
            time.sleep(3)  # the first room loads and the HUD fades in
            client.call("TestGameAdapter", "SetLanguage", language)
            time.sleep(1)
            for dialog in dialogs:
                client.call("TestGameAdapter", "OpenDialog", dialog)
            time.sleep(1)
            save_screenshot(client, data, name, out)
        finally:
            proc.terminate()
            proc.wait(timeout=30)
            shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
