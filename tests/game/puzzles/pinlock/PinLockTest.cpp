// Pin lock: the clip slides sideways inside its track trailing the finger;
// its tip raises each pin it enters; the pins in the code's order open the
// lock, a wrong pin lowers all and stays up alone, the code's first pin
// lowers every other, going back over raised pins changes nothing, a click
// puts the clip back, and layouts the clip cannot open are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/pinlock/PinLockMinigame.h"

#include <map>

using namespace lock_test;
using game::LockPin;
using game::PinLockMinigame;

namespace {

class PinLockTest : public LockRig {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below attach the lock and its parts to
        // `root`.
        LockRig::SetUp();
        pins.clear();
        lock = root->addComponent<PinLockMinigame>();
        clip = child("Clip", root, {0, -0.6f, 0});
        clip->addComponent<engine::BoxCollider2D>();
        clip->addComponent<game::LockClip>();
        lock->VrhSpajalice = child("Tip", clip, {0, 0.3f, 0});
        // Pin k stands at x = k - 8, so pins 1 to 6 run from -7 to -2, one unit apart. The clip
        // starts at x 0, to the right of them all, and meets pin 6 first.
        for (int k = 1; k <= 6; ++k) addPin(k, static_cast<float>(k - 8));
    }
    // Enters the pin both in the lock's own list and in `pins`, which lets tests find it by index.
    // The map holds plain pointers and owns nothing, so SetUp clears it before adding new pins.
    LockPin* addPin(int index, float x) {
        engine::GameObject* o = child("Pin" + std::to_string(index), root, {x, LockPin::kLoweredY, 0});
        LockPin* p = o->addComponent<LockPin>();
        p->index = index;
        lock->klipObjects.emplace_back(p);
        pins[index] = p;
        return p;
    }
    // Holds the finger at x until the clip has followed it there, then lets go.
    void slideTo(std::initializer_list<float> xs, bool letGo = true) {
        // The clip is gripped at its current x, so a second call carries on from where the last
        // one left it. The clip trails the finger, hence 40 holds at each x to let it catch up.
        // With letGo false the finger stays down and the test can go on holding.
        press(clip, {clip->transform().position().x, -0.6f});
        for (float x : xs)
            for (int k = 0; k < 40; ++k) hold({x, -0.6f});
        if (letGo) release(false);
    }
    // The map is ordered by index, so the result is ascending and can be compared with a plain
    // list.
    std::vector<int> up() const {
        std::vector<int> out;
        for (const auto& [index, pin] : pins)
            if (pin->IsUp()) out.push_back(index);
        return out;
    }
    float x(int pin) const { return pins.at(pin)->transform().position().x; }

    PinLockMinigame* lock = nullptr;
    engine::GameObject* clip = nullptr;
    std::map<int, LockPin*> pins;
};

TEST_F(PinLockTest, TheCodeOpensTheLockAsItsLastPinIsEnteredPassingRaisedPins) {
    open(lock);
    // The code is 4, 5, 3, 6, 2, 1. From x 0 the clip crosses pins 6 and 5 before it reaches pin 4
    // at -4, which accounts for the two extra "klipUp" counts below. Pin 1 is left out so that the
    // lock can be checked one step before it opens.
    slideTo({x(4), x(5), x(3), x(6), x(2)}, false);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(lock->brojac(), 5);
    for (int k = 0; k < 40; ++k) hold({x(1), -0.6f});
    EXPECT_EQ(completed, 1) << "opened at the moment pin 1 is entered";
    EXPECT_EQ(count("klipUp"), 6 + 2) << "the two down pins passed on the way to pin 4 were recorded too";
}

TEST_F(PinLockTest, AWrongPinLowersAllAndStaysUpAloneAndTheFirstPinOfTheCodeLowersEveryOther) {
    open(lock);
    // Pin 3 should follow 4 and 5, so entering pin 6 breaks the order.
    slideTo({x(4), x(5), x(6)});
    EXPECT_EQ(up(), (std::vector<int>{6})) << "a wrong pin: all lowered, itself raised";
    EXPECT_EQ(lock->brojac(), 0);
    EXPECT_EQ(lock->current(), (std::vector<int>(6, 0)));
    // The clip was let go at pin 6, x -2, so it crosses pin 5 at -3 on its way to pin 4.
    slideTo({x(4)});
    EXPECT_EQ(up(), (std::vector<int>{4})) << "pin 4 lowers every other pin, the wrong one left up too";
    EXPECT_EQ(lock->brojac(), 1);
}

TEST_F(PinLockTest, GoingBackAndForthOverRaisedPinsOrStayingInOnePinChangesNothing) {
    open(lock);
    slideTo({x(4), x(5), x(4), x(5), x(4)}, false);
    EXPECT_EQ(lock->brojac(), 2);
    EXPECT_EQ(up(), (std::vector<int>{4, 5}));
    const long fired = count("klipUp");
    for (int k = 0; k < 40; ++k) hold({x(4) + 0.2f, -0.6f}); // still inside pin 4
    EXPECT_EQ(count("klipUp"), fired);
    release(false);
    EXPECT_EQ(count("pieceRelease"), 1);
    EXPECT_EQ(count("piecePress"), 1);
}

TEST_F(PinLockTest, TheClipSlidesOnlySidewaysInsideItsTrackAndAClickPutsItBack) {
    open(lock);
    slideTo({5.0f}, false);
    EXPECT_NEAR(clip->transform().position().x, 0, 0.01f) << "never right of the controller";
    // The target lies beyond the left end of the track and well above it, so one drag tests both
    // the limit at -9 and the fixed height.
    for (int k = 0; k < 60; ++k) hold({-20, 3});
    EXPECT_NEAR(clip->transform().position().x, -9, 0.01f) << "never further left than 9";
    EXPECT_FLOAT_EQ(clip->transform().position().y, -0.6f) << "never vertically";
    release(false);
    // The clip is picked up at -9 and drawn towards -8, so ending at -9 again shows that the click
    // undid the move.
    press(clip, {-9, -0.6f});
    hold({-8, -0.6f});
    release(true);
    EXPECT_NEAR(clip->transform().position().x, -9, 0.01f) << "a click puts it back where it was picked up";
}

TEST_F(PinLockTest, ASkipFinishesWithThePinsAsTheyAre) {
    open(lock);
    slideTo({x(6)});
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(up(), (std::vector<int>{6}));
}

TEST_F(PinLockTest, LayoutsTheClipCannotOpenAreReported) {
    struct Case {
        const char* what;
        std::map<int, float> moved; // pin -> x
        const char* why;
    } cases[] = {
        {"pins 1 to 6 from the left", {}, ""},
        {"pin 1 between 4 and 5", {{1, -3.5f}, {4, -4.5f}}, "less than 1 apart"},
        {"pin 6 beyond the track", {{6, 1.0f}}, "off the clip's track"},
        {"pin 2 between 4 and 5", {{2, -4.0f}, {4, -5.0f}, {3, -6.0f}, {1, -7.0f}}, "which is still down"},
    };
    // In the second case pins 1 and 4 stand at -3.5 and -4.5, half a unit from pins 5 and 3. In
    // the last one the pins are one unit apart, but going from pin 4 at -5 to pin 5 at -3 crosses
    // pin 2 at -4, which the code raises only fifth.
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        // The pins are moved before the lock is opened, so the check sees the changed layout.
        for (const auto& [pin, at] : c.moved) pins[pin]->transform().setLocalPosition({at, LockPin::kLoweredY, 0});
        open(lock);
        if (*c.why) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.what;
        } else {
            EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << c.what;
        }
    }
}

} // namespace
