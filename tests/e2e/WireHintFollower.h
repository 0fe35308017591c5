#pragma once
// A driver that plays a room by the hints alone, as a player who asks for
// help at every step: it presses the HUD's help button, takes the help
// dialog's mini-game skip when the dialog offers one, else its hint button,
// and does what the hint hand then points at (a tap, a drag onto the spot
// the hint names, a tap at a screen point, each slot of a code lock the
// hand moves on to, the skip of the mini-game the hint says is next), knowing nothing of the room's solution, until the
// room ends or no step is left to take.
#include "DriverErrors.h"
#include "WireLevelDone.h"
#include "WireOnboarding.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

inline std::vector<std::string> hintWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

inline bool isVisible(driver::CorvaneTestClient& client, const std::string& id) {
    return errorCodeOf([&] { client.AssertVisible(id); }) == "<no error>";
}

// Waits up to `ms` for one of `ids` to show; the one that showed, or "".
inline std::string firstToShow(driver::CorvaneTestClient& client, const std::vector<std::string>& ids, int ms) {
    for (int waited = 0; waited <= ms; waited += 100) {
        for (const std::string& id : ids)
            if (isVisible(client, id)) return id;
        client.Wait(100);
    }
    return {};
}

// Is `id` the test id of the object whose own id is `own` (a room object's
// test id is its scene path, ending in its own)?
inline bool isIdOf(const std::string& id, const std::string& own) {
    const std::string tail = "--" + own;
    return id == own || (id.size() > tail.size() && id.compare(id.size() - tail.size(), tail.size(), tail) == 0);
}

// What the hint names, once it names something (up to `ms`).
inline std::string hintTargetOf(driver::CorvaneTestClient& client, int ms = 6000) {
    for (int waited = 0; waited <= ms; waited += 100) {
        const std::string target = client.CallMethod("TestGameAdapter", "GetHintTarget");
        if (!target.empty()) return target;
        client.Wait(100);
    }
    return {};
}

// A game whose store holds `hints` hints and `skips` skips and has the first
// room done (so that every room's hint hand shows), started from a first
// start that wrote them; the onboarding passed.
class HintPlayerGame {
public:
    explicit HintPlayerGame(int hints = 60, int skips = 30) {
        {
            GameProcess first(DESKBOUND_GAME_EXE, args());
            const int port = first.waitForTestServerPort(60);
            if (port <= 0) return;
            auto setup = driver::CorvaneTestClient::Connect("127.0.0.1", port);
            passOnboarding(*setup);
            if (::testing::Test::HasFatalFailure()) return;
            setup->WaitForObject("HudHelpButton", 20000);
            setup->SetPlayerPref("LocalUserInventory", R"({"coinsBalance": 0, "hintsBalance": )" + std::to_string(hints) +
                                                           R"(, "skipsBalance": )" + std::to_string(skips) + "}");
            setup->SetPlayerPrefInt("isDiaryButtonActive", 1);
            setup.reset();
            if (first.stop() != 0) return;
        }
        game = std::make_unique<GameProcess>(DESKBOUND_GAME_EXE, args());
        if (const int port = game->waitForTestServerPort(60); port > 0)
            client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    }
    int stop() {
        client.reset();
        return game ? game->stop() : -1;
    }
    // The lines of the game's log that hold `text`.
    int logLinesWith(const std::string& text) const {
        std::ifstream log(data.path() / "logs" / "deskbound.log");
        int n = 0;
        for (std::string line; std::getline(log, line);)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    TempDir data;
    std::unique_ptr<GameProcess> game;
    std::unique_ptr<driver::CorvaneTestClient> client;

private:
    std::vector<std::string> args() const {
        return {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content",
                std::string(DESKBOUND_SOURCE_DIR) + "/content"};
    }
};

struct HintRun {
    std::vector<std::string> followed; // each step as taken: "tap Crate", "skip", ...
    bool finished = false;             // the room's end showed
    std::string stuck;                 // why the driver stopped, when it did before the end
    bool stopped = false;              // the hint pointed at the object asked to stop at, left untouched
};

inline void PrintTo(const HintRun& run, std::ostream* out) {
    *out << (run.finished ? "finished" : "stuck: " + run.stuck) << " after " << ::testing::PrintToString(run.followed);
}

inline const std::vector<std::string> kHelpDialogButtons{"HelpSkipMiniGameButton", "HelpHintButton",
                                                         "HelpMiniGameHintButton", "HelpGetHintsButton",
                                                         "HelpGetSkipsMiniGameButton", "HelpHintDisabledButton"};

// What GetHintTargetCover answers while the hint's camera move runs.
inline const std::string kCameraMoving = "(the camera is moving)";

// The room's end as a player sees it: a level-done dialog up (the battle
// pass's one also while it opens, before its buttons show).
inline bool roomEnded(driver::CorvaneTestClient& client) {
    if (client.CallMethod("TestGameAdapter", "IsLevelComplete") == "true" || isVisible(client, kLevelDoneContinue) ||
        isVisible(client, kBattlePassContinue) || isVisible(client, kBattlePassBlockPanel))
        return true;
    const auto within = [](const std::string& path, const std::string& dialog) {
        return path == dialog || path.starts_with(dialog + "/");
    };
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        if (o.active && (within(o.debugPath, "UI/DialogCanvas/BattlepassLevelDoneDialog") ||
                         within(o.debugPath, "UI/DialogCanvas/LevelDoneDialog")))
            return true;
    return false;
}

// Does what a hint that points ("tap ID", "drag ID ID", "tapAt X Y") asks:
// "" when done, why not when it failed, nothing for a hint of another kind.
inline std::optional<std::string> actOnPointedHint(driver::CorvaneTestClient& client,
                                                   const std::vector<std::string>& hint) {
    if (hint.size() == 2 && hint[0] == "tap") {
        client.Tap(hint[1]);
    } else if (hint.size() == 3 && hint[0] == "drag") {
        game::testing::Command drag = client.CreateCommand("drag", hint[1]);
        drag.endObjectId = hint[2];
        drag.duration = 0.5f;
        const driver::CommandResult dragged = client.SendAndWait(drag);
        if (dragged.Error) return "the drag failed: " + dragged.ErrorCode + ": " + *dragged.Error;
    } else if (hint.size() == 3 && hint[0] == "tapAt") {
        // A tap where nothing is does nothing; the driver says so instead of throwing.
        if (errorCodeOf([&] { client.TapAt(std::stof(hint[1]), std::stof(hint[2])); }) != "<no error>")
            return "nothing to tap at " + hint[1] + " " + hint[2];
    } else {
        return std::nullopt;
    }
    return std::string();
}

// Is the pointed hint a code lock's slot (a wheel to turn, a key to press, a
// clock digit), which the hand follows from slot to slot?
inline bool pointsAtLockSlot(driver::CorvaneTestClient& client) {
    const std::string event = client.CallMethod("TestGameAdapter", "GetHintTargetEvent");
    return event == "CompleteMiniGame" || event == "CompleteKeypad";
}

// After the first slot a code lock's hint pointed at: taps each slot the hand
// moves on to (a wheel as often as it stays on it) until the code is in and
// the hand goes; "" when it went, why not when a tap failed.
inline std::string followLockSlots(driver::CorvaneTestClient& client, HintRun& run) {
    constexpr int kTaps = 150; // more than any lock's code takes
    for (int taps = 0; taps < kTaps; ++taps) {
        // The slot's move ends before the hand moves on (or stays).
        (void)errorCodeOf([&] { client.WaitForCondition("settled", 3000); });
        client.Wait(150);
        if (!pointsAtLockSlot(client)) return {};
        const std::vector<std::string> next = hintWords(client.CallMethod("TestGameAdapter", "GetHintTarget"));
        const std::optional<std::string> done = actOnPointedHint(client, next);
        if (!done) return {};
        if (!done->empty()) return *done;
        run.followed.push_back("slot " + next[1] + (next.size() > 2 ? " " + next[2] : std::string()));
    }
    return "the lock's hand still points after " + std::to_string(kTaps) + " taps";
}

// One step of the room that is up, asked for as a player does; false when
// the driver found nothing to do (the reason in `run.stuck`) or the hint
// points at `stopAt` (an object's own test id; `run.stopped`), which it leaves
// to the caller.
inline bool followOneHint(driver::CorvaneTestClient& client, HintRun& run, const std::string& stopAt = {}) {
    // A story line that opens over the room is read and tapped away first.
    if (isVisible(client, "StoryTapToContinue")) tapUntilGone(client, "StoryTapToContinue", "StoryDialogText");
    // So is a shop-wide offer that opens at the room's entry.
    for (const char* close : {"CouponClose", "DiscountClose", "XmasClose"})
        if (isVisible(client, close)) tapUntilGone(client, close, close);
    // The HUD comes back after a story line or a close-up's move; the room may end meanwhile.
    for (int waited = 0; !isVisible(client, "HudHelpButton") && waited < 10000; waited += 100) {
        if (roomEnded(client)) return true;
        client.Wait(100);
    }
    if (errorCodeOf([&] { client.Tap("HudHelpButton"); }) != "<no error>") {
        // A level-done dialog opening over the HUD takes the tap.
        if (roomEnded(client)) return true;
        run.stuck = "the HUD's help button does not show";
        return false;
    }
    const std::string shown = firstToShow(client, kHelpDialogButtons, 3000);
    if (shown.empty()) {
        // The room's end may be what came up instead.
        for (int waited = 0; waited < 3000; waited += 100, client.Wait(100))
            if (roomEnded(client)) return true;
        run.stuck = "the HUD's help button opened no help dialog";
        return false;
    }
    client.Wait(300); // the dialog's buttons settle
    if (isVisible(client, "HelpSkipMiniGameButton")) {
        client.Tap("HelpSkipMiniGameButton");
        run.followed.push_back("skip");
        client.Wait(1500);
        return true;
    }
    const std::string button = isVisible(client, "HelpHintButton") ? "HelpHintButton"
                               : isVisible(client, "HelpMiniGameHintButton") ? "HelpMiniGameHintButton"
                                                                             : std::string();
    if (button.empty()) {
        run.stuck = "the help dialog offers no hint and no skip (" + shown + ")";
        client.CallMethod("TestGameAdapter", "CloseDialog", {"HelpDialog"});
        return false;
    }
    client.Tap(button);
    const std::vector<std::string> hint = hintWords(hintTargetOf(client));
    if (hint.empty()) {
        run.stuck = "no hint after " + button;
        return false;
    }
    run.followed.push_back(hint[0] + (hint.size() > 1 ? " " + hint[1] : std::string()) +
                           (hint.size() > 2 ? " " + hint[2] : std::string()));
    if (!stopAt.empty() && hint.size() == 2 && isIdOf(hint[1], stopAt)) {
        run.stopped = true;
        return false;
    }
    // A player's finger lands where the hand points: on the HUD, if it covers the target.
    if (hint[0] == "tap" || hint[0] == "drag") {
        std::string cover = client.CallMethod("TestGameAdapter", "GetHintTargetCover");
        for (int waited = 0; cover == kCameraMoving && waited < 5000; waited += 100) {
            client.Wait(100);
            cover = client.CallMethod("TestGameAdapter", "GetHintTargetCover");
        }
        if (!cover.empty()) {
            run.stuck = "the hinted " + hint[1] + " is under " + cover;
            return false;
        }
    }
    const bool lockSlot = pointsAtLockSlot(client);
    if (const std::optional<std::string> done = actOnPointedHint(client, hint)) {
        if (!done->empty()) {
            run.stuck = *done;
            return false;
        }
        if (lockSlot)
            if (const std::string failed = followLockSlots(client, run); !failed.empty()) {
                run.stuck = failed;
                return false;
            }
    } else if (hint[0] == "minigame") {
        // The open mini-game is next and its hint points at nothing: the help
        // dialog's skip, where it offers one, else the test skip stands in.
        client.Tap("HudHelpButton");
        if (firstToShow(client, {"HelpSkipMiniGameButton"}, 1500).empty()) {
            client.CallMethod("TestGameAdapter", "CloseDialog", {"HelpDialog"});
            client.Wait(300);
            if (client.CallMethod("TestGameAdapter", "SkipMinigame") != "true") {
                run.stuck = "the hinted mini-game " + hint[1] + " cannot be skipped";
                return false;
            }
            run.followed.push_back("test skip");
        } else {
            client.Wait(300);
            client.Tap("HelpSkipMiniGameButton");
            run.followed.push_back("skip");
        }
    } else if (hint[0] == "none") {
        run.stuck = "the hint has nothing to show";
        return false;
    } else {
        run.stuck = "a hint the driver cannot follow: " + ::testing::PrintToString(hint);
        return false;
    }
    client.Wait(1500);
    if (isVisible(client, "ShowcaseClose")) tapUntilGone(client, "ShowcaseClose", "ShowcaseClose");
    return true;
}

// Follows the hints of the room that is up for at most `steps` steps, or
// until a hint points at `stopAt` (an object's own test id).
inline HintRun followHints(driver::CorvaneTestClient& client, int steps, const std::string& stopAt = {}) {
    HintRun run;
    for (int step = 0; step < steps; ++step) {
        if ((run.finished = roomEnded(client))) return run;
        if (!followOneHint(client, run, stopAt)) return run;
    }
    for (int i = 0; i < 30 && !run.finished; ++i, client.Wait(100)) run.finished = roomEnded(client);
    if (!run.finished) run.stuck = "the room did not end within " + std::to_string(steps) + " steps";
    return run;
}

} // namespace e2e
