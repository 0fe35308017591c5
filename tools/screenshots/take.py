#!/usr/bin/env python3
"""Regenerates the main screens' pictures in docs/screenshots/ from the
current code and content, and their manifest (tools/screenshots/manifest.py).

Starts the release game in a 1280x720 window under Xvfb, once per picture on
a fresh data folder, plays it to the screen over the test server and saves
docs/screenshots/<screen>.png. Other pictures in the folder are left alone.

    tools/screenshots/take.py [GAME] [SCREEN ...]

GAME defaults to build/bin/deskbound; with screens named, only those are taken.
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))
import manifest  # noqa: E402
from ui_screenshots import Client, save_screenshot  # noqa: E402

ROOT = manifest.ROOT
OUT = ROOT / "docs" / "screenshots"
XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24"]

# A returning player: Room A1 finished, so the game opens on the main menu.
RETURNING = [
    ("LevelStateRoomARoom A1", "Completed", "string"),
    ("LevelStateRoomARoom A2", "Active", "string"),
    ("isDiaryButtonActive", "1", "int"),
]

# The scene files a picture shows: the scenes and dialogs on screen and the
# room files the game loads (the capitalised ones, not the room's sources).
HUD = ["content/scenes/Start.json", "content/scenes/ui/GamePlayMenu.json"]
MENU = ["content/scenes/Start.json", "content/scenes/ui/MainMenu.json", "content/scenes/ui/Book.json",
        "content/scenes/ui/BookPreviewCamera.json", "content/rooms/a2/[A-Z]*.json"]
ROOM_A1 = HUD + ["content/rooms/a1/[A-Z]*.json", "content/rooms/a1/AssetBarAssets/*.json"]


class Game:
    """The game in a window on a fresh data folder, its test server connected."""

    def __init__(self, binary, seed=None, files=None, options=None):
        self.data = pathlib.Path(tempfile.mkdtemp())
        for name, text in (files or {}).items():  # data files the game finds on starting
            (self.data / name).write_text(text)
        extra = options(self.data) if options else []
        if seed:
            tool = pathlib.Path(binary).parent / "deskbound-tool"
            for key, value, kind in seed:
                subprocess.run([str(tool), "settings", "set", key, value, "--type", kind, "--data", str(self.data)],
                               check=True, stdout=subprocess.DEVNULL)
        self.proc = subprocess.Popen([binary, "--test-server=0", "--data", str(self.data),
                                      "--content", str(ROOT / "content"), *extra],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        port = None
        for line in self.proc.stdout:
            if "listening on" in line:
                port = int(line.rsplit(":", 1)[1])
                break
        if port is None:
            self.close()
            raise RuntimeError("the game did not start its test server")
        self.client = Client(port)
        self.client.sock.settimeout(120)  # longer than any wait the game is asked for
        self.client.call("AdapterRegistry", "DiscoverAndRegister")

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.data, ignore_errors=True)

    def ok(self, action, **fields):
        try:
            self.client.command(action, **fields)
            return True
        except RuntimeError:
            return False

    def wait_for(self, test_id, seconds=20):
        self.client.command("waitForObject", objectId=test_id, timeout=seconds * 1000)

    def visible(self, test_id):
        return self.ok("assertVisible", objectId=test_id)

    def act_until(self, act, done, tries=40):
        for _ in range(tries):
            act()
            time.sleep(0.25)
            if done():
                return True
        return False

    def tap_until(self, tap_id, done):
        if not self.act_until(lambda: self.ok("tap", objectId=tap_id), done):
            raise RuntimeError(f"tapping {tap_id} did not get on")

    def tap_until_gone(self, tap_id, gone_id=None):
        self.tap_until(tap_id, lambda: not self.visible(gone_id or tap_id))

    def pass_story_line(self):
        """Taps the story dialog's line away when one shows."""
        if self.visible("StoryTapToContinue"):
            self.tap_until_gone("StoryTapToContinue", "StoryDialogText")

    def pass_onboarding(self):
        """A first start's onboarding skipped and the opening's line tapped away: Room A1 with its HUD."""
        self.wait_for("DodCatSkip", 30)
        self.tap_until_gone("DodCatSkip")
        self.wait_for("home-button", 10)
        self.wait_for("StoryTapToContinue", 20)
        self.tap_until_gone("StoryTapToContinue", "StoryDialogText")
        time.sleep(1)

    def language(self, name):
        self.client.call("TestGameAdapter", "SetLanguage", name)
        time.sleep(1)  # the labels follow a few frames later

    def open_dialog(self, name):
        if self.client.call("TestGameAdapter", "OpenDialog", name) != "true":
            raise RuntimeError(f"{name} did not open")
        time.sleep(1.5)  # its opening animation

    def shoot(self, picture):
        save_screenshot(self.client, str(self.data), picture, str(OUT))


def main_menu(game):
    time.sleep(3)  # the menu opens and the room preview is drawn


def main_menu_arabic(game):
    time.sleep(3)
    game.language("Arabic")


def main_menu_in(language):
    """The main menu in `language`."""
    def reach(game):
        time.sleep(3)
        game.language(language)
    return reach


def room_a1(game):
    game.pass_onboarding()


def test_id(reference):
    """The test id of a walkthrough's reference: a room object by its name
    (kebab case), "bar:<item>" an item in the bar, "ui:<id>" a HUD or dialog object."""
    if reference.startswith("ui:"):
        return reference[3:]
    if reference.startswith("bar:"):
        return f"game-canvas/{test_id(reference[4:])}-clone"
    return re.sub(r"(?<=[^A-Z])(?=[A-Z])", "-", reference).lower()


def play_walkthrough(game, room, until=None):
    """Plays the room's walkthrough (content/rooms/<room>/walkthrough.json) up
    to the step that taps or drags `until`, or through."""
    steps = json.loads((ROOT / "content" / "rooms" / room / "walkthrough.json").read_text())["steps"]
    for step in steps:
        acted = step.get("tap") or step.get("drag")
        if until and acted == until:
            return
        if "closeUp" in step:  # opened from its trigger and skipped, as the help dialog's skip does
            trigger = test_id(step["trigger"])
            game.wait_for(trigger, 10)
            game.tap_until(trigger, lambda: game.visible("close-zoom-zone"))
            time.sleep(1)
            if game.client.call("TestGameAdapter", "SkipMinigame") != "true":
                raise RuntimeError(f"{room}: {step['closeUp']} could not be skipped")
            time.sleep(2)  # the solved close-up shows what it opened
            game.tap_until_gone("close-zoom-zone")
            time.sleep(1)
            continue
        if "waitFor" in step:
            game.wait_for(test_id(step["waitFor"]))
            continue
        game.wait_for(test_id(acted), 10)
        if "tap" in step:
            act = lambda: game.ok("tap", objectId=test_id(acted))  # noqa: E731
        else:
            act = lambda: game.ok("drag", objectId=test_id(acted), endObjectId=test_id(step["to"]),  # noqa: E731
                                  duration=0.5)
        if "untilGone" in step or "until" in step:
            gone = "untilGone" in step
            target = test_id(step["untilGone" if gone else "until"])
            if not game.act_until(act, lambda: game.visible(target) != gone):
                raise RuntimeError(f"{room}: {acted} never {'took' if gone else 'showed'} {target}")
        else:
            act()
            time.sleep(0.5)


def enter_room_a2(game):
    """Room A2 loaded after the onboarding, its story line tapped away."""
    game.pass_onboarding()
    game.client.call("TestGameAdapter", "SpawnLevelByID", "Room A2")
    game.wait_for("container")
    time.sleep(2)  # the loading panel lifts
    game.pass_story_line()


def inventory_bar(game):
    game.pass_onboarding()
    play_walkthrough(game, "a1", until="bar:Note")
    time.sleep(1.5)  # the item flies into the bar


def level_done(game):
    """Room A1 is the tutorial, which ends in its own dialog; Room A2 ends in
    the level-done dialog, on a first start the battle pass's one."""
    enter_room_a2(game)
    play_walkthrough(game, "a2")
    game.wait_for("BattlePassNextLevelButton", 30)
    time.sleep(2)  # its opening animation and the coins counting up


def close_up_puzzle(game):
    enter_room_a2(game)
    game.tap_until("container", lambda: game.visible("close-zoom-zone"))
    time.sleep(2)  # the close-up opens


def close_up_puzzle_arabic(game):
    """Another of Room A2's puzzles, its goal line in Arabic."""
    enter_room_a2(game)
    game.language("Arabic")
    game.tap_until("shelf", lambda: game.visible("close-zoom-zone"))
    time.sleep(2)


def close_up_sliding_blocks(game):
    enter_room_a2(game)
    game.tap_until("shelf", lambda: game.visible("close-zoom-zone"))
    time.sleep(2)  # the close-up opens


def dialog_over_room(name):
    def screen(game):
        game.pass_onboarding()
        game.open_dialog(name)
    return screen


def more_games(game):
    """The book's More games pressed on the main menu."""
    game.wait_for("BookMoreGamesButton", 30)
    time.sleep(3)
    game.tap_until("BookMoreGamesButton", lambda: game.visible("MoreGamesEntry0"))
    time.sleep(1.5)


def book_settings(game):
    """The book's Settings pressed on the main menu: the book turns to its settings page."""
    game.wait_for("BookSettingsButton", 30)
    time.sleep(3)
    game.tap_until("BookSettingsButton", lambda: game.visible("BookSettingsSoundToggle"))
    time.sleep(1.5)


def dialog_over_menu(name):
    def screen(game):
        game.wait_for("MainMenuPlayButton", 30)
        time.sleep(3)
        game.open_dialog(name)
    return screen


def reward_dialog(game):
    """A start from the free-coins notification opens its reward."""
    game.wait_for("RewardDialogCollect", 30)
    time.sleep(2)


def running_coupon(data):
    """A device profile whose remote document runs the coupon from the first level on."""
    remote = json.loads((ROOT / "content" / "config" / "remote-config.json").read_text())
    remote["specialOfferCoupon"] = {"remoteConfigId": "specialOfferCoupon", "enabled": True, "activateOnLevel": 1,
                                    "maxActivationCount": 2, "duration": 86400, "offerNorAvailableForXHours": 120}
    (data / "remote-config.json").write_text(json.dumps(remote))
    profile = json.loads((ROOT / "content" / "config" / "device-profile.json").read_text())
    profile["remoteConfig"]["file"] = str(data / "remote-config.json")
    (data / "device-profile.json").write_text(json.dumps(profile))
    return ["--device-profile", str(data / "device-profile.json")]


def main_menu_coupon(game):
    """Room A4 (no story) starts the coupon; bought through the shop and back to the menu."""
    game.wait_for("MainMenuPlayButton", 30)
    time.sleep(2)
    game.client.call("TestGameAdapter", "SpawnLevelByID", "Room A4")
    game.wait_for("CouponBuy", 60)
    time.sleep(1)
    game.tap_until_gone("CouponBuy")
    game.wait_for("ShopCloseButton")
    time.sleep(1)
    game.tap_until_gone("ShopCloseButton")
    game.wait_for("home-button")
    time.sleep(1)
    game.tap_until_gone("home-button")
    game.wait_for("MainMenuCouponButton")
    time.sleep(3)


def o2_transition(game):
    """Room O2's switch between its two views, caught in its blurred transition: time slowed
    twentyfold as soon as the switch is tapped (a tap in slowed time does not get on)."""
    game.pass_onboarding()
    game.client.call("TestGameAdapter", "SpawnLevelByID", "Room O2")
    game.wait_for("crate", 60)
    time.sleep(2)
    for _ in range(6):
        game.ok("tap", objectId="switch-scene")
        game.client.command("setTimeScale", floatValue=0.05)
        if game.visible("BlurBackdrop"):
            time.sleep(0.5)
            return
        game.client.command("setTimeScale", floatValue=1)
        time.sleep(2)
    raise RuntimeError("the transition was not caught")


def store_unavailable(data):
    """A device profile whose store is the second store, its purchases unavailable."""
    profile = json.loads((ROOT / "content" / "config" / "device-profile.json").read_text())
    profile["store"].update({"provider": "second", "availability": "unavailable"})
    (data / "device-profile.json").write_text(json.dumps(profile))
    return ["--device-profile", str(data / "device-profile.json")]


# Data files of a start from a tapped notification (the free coins).
FROM_NOTIFICATION = {"notification-opened.json": '{"id": 117, "fireTimeUtc": 1000}'}

# picture: (how the game gets there, whether it starts as a returning player, the scene files it shows)
SCREENS = {
    "main-menu.png": (main_menu, True, MENU),
    "main-menu-arabic.png": (main_menu_arabic, True, MENU),
    "main-menu-french.png": (main_menu_in("French"), True, MENU),
    "main-menu-korean.png": (main_menu_in("Korean"), True, MENU),
    "room-a1.png": (room_a1, False, ROOM_A1),
    "close-up-puzzle.png": (close_up_puzzle, False, HUD + ["content/rooms/a2/[A-Z]*.json"]),
    "close-up-puzzle-arabic.png": (close_up_puzzle_arabic, False, HUD + ["content/rooms/a2/[A-Z]*.json"]),
    "close-up-sliding-blocks.png": (close_up_sliding_blocks, False, HUD + ["content/rooms/a2/[A-Z]*.json"]),
    "inventory-bar.png": (inventory_bar, False, ROOM_A1),
    "shop.png": (dialog_over_room("MainShopDialog"), False, ROOM_A1 + ["content/scenes/ui/ShopDialog.json"]),
    "settings.png": (dialog_over_room("SettingsDialog"), False, ROOM_A1 + ["content/scenes/ui/SettingsDialog.json"]),
    "level-done.png": (level_done, False,
                       HUD + ["content/rooms/a2/[A-Z]*.json", "content/scenes/ui/BattlepassLevelDoneDialog.json"]),
    "language-list.png": (dialog_over_room("ChooseLanguageDialog"), False,
                          ROOM_A1 + ["content/scenes/ui/ChooseLanguageDialog.json"]),
    "more-games-dialog.png": (more_games, True, MENU + ["content/scenes/ui/MoreGamesDialog.json"]),
    "purchase-failed-starter.png": (dialog_over_menu("StarterPackUnsuccessfulPurchaseDialog"), True,
                                    MENU + ["content/scenes/ui/StarterPackPurchaseFailedDialog.json"]),
    "no-internet-level-dialog.png": (dialog_over_menu("NoInternetLevelDialog"), True,
                                     MENU + ["content/scenes/ui/NoInternetLevelDialog.json"]),
    "reward-dialog.png": (reward_dialog, True, MENU + ["content/scenes/ui/RewardDialog.json"]),
    "book-settings-page.png": (book_settings, True, MENU),
    "book-levels-by-dialog-id.png": (dialog_over_menu("ChooseLevel"), True,
                                     MENU + ["content/scenes/ui/ChooseLevelDialog.json"]),
    "shop-skips-tab-by-dialog-id.png": (dialog_over_menu("SkipsShopDialog"), True,
                                        MENU + ["content/scenes/ui/ShopDialog.json"]),
    "main-menu-coupon.png": (main_menu_coupon, True, MENU + ["content/scenes/ui/SpecialOfferCouponDialog.json"]),
    "dialog-blur.png": (dialog_over_room("HelpDialog"), False, ROOM_A1 + ["content/scenes/ui/HelpDialog.json"]),
    "o2-transition.png": (o2_transition, False, HUD + ["content/rooms/o2/[A-Z]*.json"]),
    "shop-store-unavailable.png": (dialog_over_room("MainShopDialog"), False, ROOM_A1 + ["content/scenes/ui/ShopDialog.json"]),
}
# Pictures whose start needs data files beside the settings.
FILES = {"reward-dialog.png": FROM_NOTIFICATION}
# Pictures whose start needs more options, made from the data folder.
OPTIONS = {"main-menu-coupon.png": running_coupon, "shop-store-unavailable.png": store_unavailable}


def main():
    args = sys.argv[1:]
    binary = str(ROOT / "build" / "bin" / "deskbound")
    if args and not args[0].endswith(".png"):
        binary = os.path.abspath(args.pop(0))
    unknown = [a for a in args if a not in SCREENS]
    if unknown:
        sys.exit(f"unknown screens {', '.join(unknown)}; the screens are {', '.join(SCREENS)}")
    if not os.environ.get("DESKBOUND_UNDER_XVFB"):  # always the same 1280x720 screen, never a desktop's
        os.environ["DESKBOUND_UNDER_XVFB"] = "1"
        os.execvp(XVFB[0], XVFB + [sys.executable, __file__, binary, *args])
    taken = {}
    failed = []
    for picture in args or SCREENS:
        reach, returning, scenes = SCREENS[picture]
        game = Game(binary, RETURNING if returning else None, FILES.get(picture), OPTIONS.get(picture))
        try:
            reach(game)
            game.shoot(picture)
            taken[picture] = scenes
        except RuntimeError as e:
            failed.append(picture)
            print(f"{picture}: {e}", file=sys.stderr)
        finally:
            game.close()
    manifest.write(ROOT, taken)
    if failed:
        sys.exit(f"not taken: {', '.join(failed)}")


if __name__ == "__main__":
    main()
