// Every code lock placed in a room's close-ups, loaded from the shipped room
// package and solved headless by taps worked out from its authored code.
#include "LockRig.h"

#include "engine/content/Catalogue.h"
#include "game/puzzles/locks/PushButtonKeypad.h"
#include "game/puzzles/locks/ScrollWheelLock.h"

using namespace lock_test;

namespace {

class RoomLocksTest : public LockRig {
protected:
    void SetUp() override {
        shippedContent = fs::path(DESKBOUND_SOURCE_DIR) / "content";
        LockRig::SetUp();
    }
    // The close-up at `closeUp` (a path below the package), opened, with its mini-game current.
    engine::GameObject* openCloseUp(const std::string& package, const std::string& closeUp) {
        auto op = engine->content().instantiate(package, nullptr);
        for (int i = 0; i < 600 && !op.isDone(); ++i) frames(1);
        EXPECT_TRUE(op.succeeded()) << package << ": " << op.error();
        if (!op.succeeded()) return nullptr;
        engine::GameObject* content = op.result()->get()->findChild(closeUp);
        EXPECT_TRUE(content) << closeUp;
        if (!content) return nullptr;
        content->setActive(true);
        auto* mg = content->getComponentInChildren<game::MinigameObject>();
        EXPECT_TRUE(mg) << closeUp << " holds no mini-game";
        if (!mg) return nullptr;
        marker = mg;
        hub->SetMinigame(mg);
        frames(1);
        return content;
    }
    void solveWheels(game::ScrollWheelLock* lock) {
        controller = lock;
        for (const auto& wheel : lock->wheels) {
            const int n = wheel->faceCount();
            const int taps = ((wheel->finishIndex - wheel->currentIndex) % n + n) % n;
            for (int t = 0; t < taps; ++t) {
                tap(wheel->gameObject());
                frames(6);
            }
        }
    }
    void solveKeypad(game::PushButtonKeypad* keypad) {
        controller = keypad;
        for (int value : keypad->wantedList)
            for (const auto& key : keypad->wholeKeypad)
                if (key->ButtonIndex() == value) {
                    tap(key->gameObject());
                    break;
                }
    }
};

TEST_F(RoomLocksTest, EveryRoomLockOpensFromItsAuthoredCode) {
    struct Case { const char* package; const char* closeUp; } cases[] = {
        {"Rooms/A3/ZoomZoneAssets", "PadlockZone/PadlockCloseUp"},
        {"Rooms/A3/ZoomZoneAssets", "KeypadZone/DoorKeypadCloseUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package) + " " + c.closeUp);
        restart();
        engine::LogCapture log;
        engine::GameObject* content = openCloseUp(c.package, c.closeUp);
        ASSERT_TRUE(content);
        if (auto* lock = content->getComponentInChildren<game::ScrollWheelLock>()) {
            EXPECT_EQ(lock->Unsolvable(), "");
            solveWheels(lock);
            EXPECT_TRUE(lock->finished());
        } else if (auto* keypad = content->getComponentInChildren<game::PushButtonKeypad>()) {
            solveKeypad(keypad);
            EXPECT_TRUE(keypad->finished());
        } else {
            ADD_FAILURE() << "no lock in the close-up";
        }
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "the package loads cleanly";
    }
}

} // namespace
