#pragma once
// The game as a player runs it, in-process and headless at 1920 x 1080: the
// shipped content and device profile, a fresh data folder of its own, and
// Room A1 loaded from the start scene with the onboarding skipped, so the
// HUD shows. show() then brings any room of the play order on screen the
// way the game spawns a chosen level, and waits (a bounded count of frames)
// until that room's objects are in, the loading panel has lifted, the story
// lines the room opens with are tapped away and the HUD alone is open.
// Used by the frame benchmark and the pixel-count test.

#include "support/TempDir.h"

#include "app/common/GameApp.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Clock;
}

namespace test_support {

class RoomOnScreen {
public:
    // Frames a wait may run before it gives up, and frames run after a
    // room is on screen so that fades and opening animations settle.
    static constexpr int kMaxWaitFrames = 3000;
    static constexpr int kSettleFrames = 90;

    // `clock`: null for the system clock (the benchmark), a fake one for tests.
    RoomOnScreen(const std::filesystem::path& contentDir, engine::Clock* clock = nullptr);
    ~RoomOnScreen();
    RoomOnScreen(const RoomOnScreen&) = delete;
    RoomOnScreen& operator=(const RoomOnScreen&) = delete;

    // Starts the game and waits for Room A1 with the HUD. False, with the
    // reason in *error, when the game does not start or A1 never shows.
    bool start(std::string* error);
    // The level names of the play order (after start()).
    std::vector<std::string> playOrder() const;
    // Brings room `index` of the play order on screen (Room A1 is index 0,
    // loaded again). False, with the reason in *error, when it never shows.
    bool show(int index, std::string* error);

    // Runs frames until `condition` holds, at most `limit`; whether it held.
    bool waitFor(const std::function<bool()>& condition, int limit = kMaxWaitFrames);
    void frames(int count);

    app::GameApp& game() { return *game_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }

private:
    // Frames until `level` shows with the HUD, after more than `startedBefore` level starts.
    bool waitUntilOnScreen(const std::string& level, int startedBefore);
    bool roomOnScreen(const std::string& level) const;
    // Taps away what opens over a room on arrival (the onboarding, story lines).
    void dismissArrivalDialogs(int frame);

    TempDir data_{"deskbound-room"};
    std::unique_ptr<app::GameApp> game_;
    int levelsStarted_ = 0;
    engine::EventConnection started_;
};

} // namespace test_support
