// The rooms' own behaviour of the puzzles placed in rooms A1 to E2, each
// loaded headless from its shipped package and opened by its room object
// (the shared table solves, refuses and skips them all): the C4 gems hold the
// back button while a gem is pressed, the D2 cipher wheel lights its lamps and
// tells its own finish before the room hears it, and the A3 switches only
// toggle.
#include "RoomPuzzleTable.h"

#include "game/puzzles/dial/TargetAngleDial.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"

#include <algorithm>
#include <cmath>

using namespace room_puzzle_test;

namespace {

float wrap(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

class RoomPuzzlesA1E2Test : public RoomPuzzleRig {
protected:
    engine::GameObject* openPuzzle(const char* roomName, const char* name) {
        for (const Placed& p : placedPuzzles([](const std::string&) { return true; }))
            if (p.room == roomName && p.name == name) {
                if (!loadRoom(p.room)) return nullptr;
                openCloseUp(p.trigger);
                game::InteractableCollection* c = controller->FindCollection(p.name);
                return c ? c->gameObject() : nullptr;
            }
        ADD_FAILURE() << "Room " << roomName << " has no puzzle " << name;
        return nullptr;
    }
    // A drag round the wheel's centre by `degrees` (positive: counterclockwise).
    void turnWheel(game::TargetAngleDial& dial, float degrees) {
        engine::GameObject* wheel = dial.valve.get();
        turn(xy(wheel), 1.0f, wrap(wheel->transform().localEulerAngles().z), degrees);
        wait(0.2);
    }
    long position(const std::string& entry) const {
        auto at = std::find(heard.begin(), heard.end(), entry);
        return at == heard.end() ? -1 : at - heard.begin();
    }
};

TEST_F(RoomPuzzlesA1E2Test, TheGemsHoldTheBackButtonFromAPressOnAGemToTheNextRelease) {
    engine::GameObject* o = openPuzzle("C4", "Gems");
    ASSERT_TRUE(o);
    auto& gems = *o->getComponent<game::SwapBoardMinigame>();
    struct Case { const char* what; bool onGem; bool blocked; } cases[] = {
        {"a press on a gem", true, true},
        {"a press on the board's empty space", false, false},
    };
    for (const Case& c : cases) {
        const Vec2 at = c.onGem ? xy(gems.allObjects.at(0)->gameObject()) : xy(o) + Vec2{0, 3.1f};
        press(at);
        step(2);
        EXPECT_EQ(gems.isAnimationActive, c.blocked) << c.what;
        release(at + Vec2{0.05f, 0});
        step(2);
        EXPECT_FALSE(gems.isAnimationActive) << c.what << ": the release lifts the block";
    }
    EXPECT_FALSE(gems.finished());
}

TEST_F(RoomPuzzlesA1E2Test, TheCipherWheelLightsItsLampsAndTellsItsFinishFirst) {
    engine::GameObject* o = openPuzzle("D2", "CipherWheel");
    ASSERT_TRUE(o);
    auto& wheel = *o->getComponent<game::TargetAngleDial>();
    engine::GameObject* red = wheel.redLight.get();
    engine::GameObject* green = wheel.greenLight.get();
    ASSERT_TRUE(red && green);

    // Wrong turns use up the tries: the red lamp shows while the wheel turns back.
    const game::DialTarget& first = wheel.winPositions.at(0);
    for (int k = 0; k < wheel.tries; ++k) turnWheel(wheel, first.counterclockwise ? -40.0f : 40.0f);
    EXPECT_TRUE(red->activeSelf()) << "no red lamp while the wheel turns back";
    EXPECT_TRUE(wheel.isAnimationActive) << "the back button does not wait for the turn back";
    wait(3);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FALSE(wheel.isAnimationActive);

    take();
    for (const game::DialTarget& target : wheel.winPositions) {
        const float at = wrap(wheel.valve->transform().localEulerAngles().z);
        turnWheel(wheel, target.counterclockwise ? wrap(target.staticAngle - at) : -wrap(at - target.staticAngle));
    }
    wait(0.5);
    EXPECT_TRUE(green->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    const long own = position("CaeserCipherMinigameDone/Simulation");
    const long task = position("CipherWheelOpened/Normal");
    ASSERT_GE(own, 0) << "the wheel's finish reaction";
    ASSERT_GE(task, 0) << "the room's task";
    EXPECT_LT(own, task) << "the room heard the finish before the wheel told it";
}

TEST_F(RoomPuzzlesA1E2Test, TheSwitchesOfTheSwitchBoardOnlyToggle) {
    engine::GameObject* o = openPuzzle("A3", "SwitchBoard");
    ASSERT_TRUE(o);
    game::CycleTile& first = *o->getComponent<game::CycleTilesMinigame>()->allPieces.at(0);
    ASSERT_TRUE(first.twoState);
    const int start = first.currentID;
    std::vector<int> seen;
    for (int k = 0; k < 3; ++k) {
        tap(first.gameObject());
        seen.push_back(first.currentID);
    }
    EXPECT_EQ(seen, (std::vector<int>{1 - start, start, 1 - start}));
}

} // namespace
