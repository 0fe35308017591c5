// The rules of the placed puzzles of the roomH family, each opened in its room.
#include "game/puzzles/roomH/RoomHPlayer.h"
#include "game/puzzles/roomJ/RoomJPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/roomH/Room_H5_ColourMixerMinigame.h"
#include "game/puzzles/roomH/Room_H5_FuseBoxMinigame.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace room_puzzle_test;

namespace {

class PlacedRoomHRulesTest : public RoomHPlayer, public RoomJPlayer {};

TEST_F(PlacedRoomHRulesTest, TheGramophoneKnobSnapsOntoTheMarkWhoseWindowHoldsItsAngle) {
    auto* knob = world().createObject("Knob")->addComponent<game::Room_H4_GramophoneKnob>();
    const struct {
        float angle;
        const char* entered; // none: nothing
        float snap;
    } cases[] = {{15, "zuta", 0},   {345, "zuta", 0},    {15.1f, nullptr, 15.1f}, {40, "crvena", 55},
                 {70, "crvena", 55}, {39.9f, nullptr, 39.9f}, {295, "plava", 310}, {325, "plava", 310},
                 {326, nullptr, 326}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        knob->counter = 0;
        knob->transform().setEulerAngles({0, 0, c.angle});
        const size_t before = knob->entries().size();
        knob->CheckPosition();
        EXPECT_NEAR(knob->Angle(), c.snap, 1e-3);
        if (c.entered) {
            ASSERT_EQ(knob->entries().size(), before + 1);
            EXPECT_EQ(knob->entries().back(), c.entered);
            EXPECT_EQ(knob->counter, 1);
        } else {
            EXPECT_EQ(knob->entries().size(), before);
            EXPECT_EQ(knob->counter, 0);
        }
        knob->CheckFinish();
    }
}

// The marks are judged in groups of three: the fourth mark starts a new group.
TEST_F(PlacedRoomHRulesTest, TheGramophoneJudgesItsMarksInGroupsOfThree) {
    auto enter = [&](std::initializer_list<float> marks) {
        auto* knob = world().createObject("Knob")->addComponent<game::Room_H4_GramophoneKnob>();
        for (float m : marks) {
            knob->transform().setEulerAngles({0, 0, m});
            knob->CheckPosition();
            knob->CheckFinish();
        }
        return knob->solved();
    };
    EXPECT_TRUE(enter({55, 0, 310}));
    EXPECT_FALSE(enter({0, 55, 0, 310}));
    EXPECT_FALSE(enter({55, 55, 0}));
    EXPECT_TRUE(enter({0, 0, 0, 55, 0, 310}));
}

TEST_F(PlacedRoomHRulesTest, TheMixtureOfAPairDoesNotDependOnWhichButtonShowsWhichColour) {
    for (int a = -1; a <= 4; ++a)
        for (int b = -1; b <= 4; ++b) {
            const auto ab = game::Room_H5_ColourMixerMinigame::Mix(a, b);
            const auto ba = game::Room_H5_ColourMixerMinigame::Mix(b, a);
            EXPECT_EQ(ab.picture, ba.picture) << a << " " << b;
            EXPECT_EQ(ab.step, ba.step) << a << " " << b;
        }
    EXPECT_EQ(game::Room_H5_ColourMixerMinigame::Mix(2, 1).step, 0);
    EXPECT_EQ(game::Room_H5_ColourMixerMinigame::Mix(0, 4).picture, -1);
}

// A confirmation of the wrong mixture stays pending: the button tap that
// makes the right one lights the lamp without a further tap on the field,
// and a plain mixture withdraws it.
TEST_F(PlacedRoomHRulesTest, APendingConfirmationLightsTheLampAtTheNextRightMixture) {
    engine::GameObject* o = openIn("H5", "ColourMixer");
    ASSERT_TRUE(o);
    auto& mixer = *o->getComponent<game::Room_H5_ColourMixerMinigame>();
    auto tapLeft = [&] { tap(mixer.ButtonLeft->gameObject()); };
    auto tapRight = [&] { tap(mixer.ButtonRight->gameObject()); };
    auto confirm = [&] { tap(mixer.PresekStanje->gameObject()); };
    tapLeft(); // 1 and 0: green, not the next lamp
    confirm();
    EXPECT_TRUE(mixer.colorCheck());
    tapRight(); // 1 and 1: a plain mixture withdraws it
    EXPECT_FALSE(mixer.colorCheck());
    tapRight(); // 1 and 2: blue, but nothing is pending
    EXPECT_EQ(mixer.counter, 0);
    confirm();
    EXPECT_EQ(mixer.counter, 1);
    EXPECT_TRUE(mixer.bulb1blue->activeSelf());
    EXPECT_FALSE(mixer.blinkingBulb1blue->activeSelf());
    EXPECT_TRUE(mixer.blinkingBulb3purple->activeSelf());
    tapRight(); // 1 and 3: purple, not confirmed
    for (int k = 0; k < 3; ++k) tapLeft(); // 0 and 3: orange
    EXPECT_EQ(mixer.counter, 1);
    confirm(); // orange is not the next lamp: pending
    EXPECT_TRUE(mixer.colorCheck());
    tapLeft(); // 1 and 3: purple lights without a tap on the field
    EXPECT_EQ(mixer.counter, 2);
    EXPECT_TRUE(mixer.bulb3purple->activeSelf());
    EXPECT_FALSE(mixer.colorCheck());
}

TEST_F(PlacedRoomHRulesTest, AFuseTerminalTappedTwiceConnectsNothing) {
    engine::GameObject* o = openIn("H5", "FuseBox");
    ASSERT_TRUE(o);
    auto& box = *o->getComponent<game::Room_H5_FuseBoxMinigame>();
    engine::GameObject* t = box.allPieces.at(0)->gameObject();
    tap(t);
    tap(t);
    EXPECT_TRUE(t->activeSelf());
    EXPECT_EQ(box.selectedColour(), 0);
    EXPECT_FALSE(box.redWireConect->activeSelf() || box.greenWireConect->activeSelf() ||
                 box.blueWireConect->activeSelf());
}

} // namespace
