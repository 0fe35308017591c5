// Angle-window rotation: a ring follows the finger keeping its grab offset,
// a release strictly inside the window snaps it and the last snap finishes,
// the loop volume follows the turn (at most its cap) and is 0 after every
// release, a skip finishes with the rings unturned, the safe's and the rock
// rings' room variants, and rings that can never come on position are
// reported.
#include "game/puzzles/locks/LockRig.h"

#include "game/puzzles/rotation/WindowRing.h"
#include "game/puzzles/rotation/WindowRingsMinigame.h"

#include <cmath>

using namespace lock_test;
using game::SoundItem;
using game::WindowRing;
using game::WindowRingsMinigame;

namespace {

constexpr float kPi = 3.14159265f;

class WindowRingsTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        rings.clear();
        loop = add<engine::AudioSource>("Loop", sounds->gameObject());
        sounds->mySoundPool[SoundItem::D1_Steam_Loop].audioSource = loop;
        puzzle = root->addComponent<WindowRingsMinigame>();
    }
    WindowRing* addRing(float angle, int name = -1) {
        const int k = static_cast<int>(rings.size());
        engine::GameObject* o = child("Ring" + std::to_string(k), root, {10.0f * static_cast<float>(k), 0, 0});
        o->addComponent<engine::BoxCollider2D>();
        o->transform().setEulerAngles({0, 0, angle});
        WindowRing* r = o->addComponent<WindowRing>();
        r->kazaljka = name < 0 ? k : name;
        r->pivot = o;
        puzzle->krugovi.emplace_back(r);
        rings.push_back(r);
        return r;
    }
    // The finger at `degrees` about ring k's centre (0: straight up), `radius` away.
    engine::Vec2 finger(size_t k, float degrees, float radius = 1.0f) const {
        engine::Vec3 c = rings[k]->gameObject()->transform().position();
        const float a = (degrees + 90.0f) * kPi / 180.0f;
        return {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
    }
    // Grabs ring k with the finger at `from` and turns the finger to `to` in steps.
    void turn(size_t k, float from, float to, int steps = 6) {
        press(rings[k]->gameObject(), finger(k, from));
        for (int s = 1; s <= steps; ++s) hold(finger(k, from + (to - from) * static_cast<float>(s) / static_cast<float>(steps)));
        release(false);
    }
    // Ring k released after its angle was set to `angle`.
    void releaseAt(size_t k, float angle) {
        rings[k]->gameObject()->transform().setEulerAngles({0, 0, angle});
        press(rings[k]->gameObject(), finger(k, 0));
        release(false);
    }

    WindowRingsMinigame* puzzle = nullptr;
    std::vector<WindowRing*> rings;
    engine::AudioSource* loop = nullptr;
};

TEST_F(WindowRingsTest, AReleaseStrictlyInsideTheWindowSnapsToZero) {
    struct Case { float angle; bool on; float after; } cases[] = {
        {9.99f, true, 0}, {10, false, 10}, {350, false, 350}, {350.01f, true, 0}, {180, false, 180}, {0, true, 0},
    };
    for (const Case& c : cases) {
        restart();
        addRing(90);
        addRing(90);
        open(puzzle);
        releaseAt(1, c.angle);
        EXPECT_EQ(rings[1]->onPosition, c.on) << c.angle;
        EXPECT_NEAR(rings[1]->Angle(), c.after, 1e-3) << c.angle;
        EXPECT_EQ(completed, 0) << c.angle << ": the other ring is off";
    }
}

TEST_F(WindowRingsTest, TheRingFollowsTheFingerWithItsGrabOffset) {
    addRing(30);
    addRing(0);
    open(puzzle);
    press(rings[0]->gameObject(), finger(0, -90));
    hold(finger(0, -90));
    EXPECT_NEAR(rings[0]->Angle(), 30, 1e-3) << "no jump at the grab";
    hold(finger(0, -60, 3.0f));
    EXPECT_NEAR(rings[0]->Angle(), 60, 1e-2) << "the angle, not the distance, counts";
    for (float d = -60; d <= 270; d += 30) hold(finger(0, d));
    EXPECT_NEAR(rings[0]->Angle(), 30, 1e-2) << "once round the pivot is once round";
    release(false);
    EXPECT_FALSE(rings[0]->onPosition);
}

TEST_F(WindowRingsTest, TheLastSnapFinishesAndATurnAwayTakesARingOff) {
    addRing(40);
    addRing(300);
    open(puzzle);
    turn(0, 0, -35); // to 5: on
    EXPECT_TRUE(rings[0]->onPosition);
    EXPECT_NEAR(rings[0]->Angle(), 0, 1e-3);
    turn(0, 0, 40); // away again
    EXPECT_FALSE(rings[0]->onPosition);
    EXPECT_NEAR(rings[0]->Angle(), 40, 1e-2);
    turn(0, 0, -40);
    turn(1, 0, 58); // to 358
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(puzzle->finished());
    turn(1, 0, 90);
    EXPECT_NEAR(rings[1]->Angle(), 0, 1e-3) << "input is refused after the finish";
}

TEST_F(WindowRingsTest, TheLoopVolumeFollowsTheTurnAndFallsToZeroAtEveryRelease) {
    addRing(90);
    open(puzzle);
    press(rings[0]->gameObject(), finger(0, 0));
    hold(finger(0, 0.46f));
    EXPECT_NEAR(loop->volume, 0.2f, 1e-3) << "0.46 degrees in a frame";
    hold(finger(0, 31.15f));
    EXPECT_FLOAT_EQ(loop->volume, 0.4f) << "at most 0.4";
    release(false);
    EXPECT_FLOAT_EQ(loop->volume, 0.0f);
    loop->volume = 0.3f;
    tap(nullptr);
    EXPECT_FLOAT_EQ(loop->volume, 0.0f) << "a release after a press on nothing";
    EXPECT_NEAR(rings[0]->Angle(), 121.15f, 1e-2);
}

TEST_F(WindowRingsTest, ASkipFinishesAtOnceWithTheRingsUnturned) {
    addRing(90);
    addRing(200);
    open(puzzle);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(rings[0]->Angle(), 90, 1e-3);
    EXPECT_NEAR(rings[1]->Angle(), 200, 1e-3);
}

TEST_F(WindowRingsTest, RingsThatNeverComeOnPositionAreReported) {
    struct Case { const char* what; int name; bool pivot; bool solvable; } cases[] = {
        {"a named ring", 3, true, true},
        {"a ring named outside 0 to 3", 4, true, false},
        {"a ring without its pivot", 0, false, false},
    };
    for (const Case& c : cases) {
        restart();
        addRing(90, 0);
        WindowRing* odd = addRing(5, c.name);
        if (!c.pivot) odd->pivot = nullptr;
        engine::LogCapture log;
        open(puzzle);
        EXPECT_EQ(puzzle->Unsolvable().empty(), c.solvable) << c.what;
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "Lock: cannot be solved"), !c.solvable) << c.what;
        press(odd->gameObject());
        release(false);
        EXPECT_EQ(odd->onPosition, c.solvable) << c.what;
    }
}

// Room K5's safe: windows with their ends included, and the press and
// release reactions.
TEST_F(WindowRingsTest, TheSafeRingsTakeTheirWindowEndsAndFireTheirReactions) {
    struct Case { float angle; bool on; float after; } cases[] = {
        {139.9f, false, 139.9f}, {140, true, 160}, {180, true, 160}, {180.1f, false, 180.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        restart();
        WindowRing* small = addRing(0);
        WindowRing* large = addRing(0);
        small->snapAngle = 160;
        large->snapAngle = 260;
        for (WindowRing* r : rings) {
            r->window = 20;
            r->edgesInWindow = true;
        }
        puzzle->pressReaction = "piecePress";
        puzzle->releaseReaction = "pieceRelease";
        open(puzzle);
        releaseAt(0, c.angle);
        EXPECT_EQ(small->onPosition, c.on);
        EXPECT_NEAR(small->Angle(), c.after, 1e-3);
        EXPECT_EQ(reactions, (std::vector<std::string>{"piecePress", "pieceRelease"}));
        releaseAt(1, 240);
        EXPECT_EQ(completed, c.on ? 1 : 0);
    }
}

// Room N3's rock rings: no window of their own; every release tests all
// rings against the tolerance, and the finish (or a skip) stands them upright.
TEST_F(WindowRingsTest, TheRockRingsFinishWhenAllStandWithinTheToleranceAndSnapUpright) {
    struct Case { const char* what; float first, second; bool finishes; } cases[] = {
        {"both inside", 6.5f, 353.5f, true},
        {"one just outside", 6.6f, 0, false},
        {"one far off", 90, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        addRing(c.first);
        addRing(45);
        puzzle->uprightTolerance = 6.5f;
        open(puzzle);
        releaseAt(1, 200);
        EXPECT_EQ(completed, 0);
        EXPECT_NEAR(rings[1]->Angle(), 200, 1e-3) << "no snap while playing";
        rings[1]->gameObject()->transform().setEulerAngles({0, 0, c.second});
        puzzle->Released({}, true, engine::RaycastHit2D{}); // a release on nothing tests too
        EXPECT_EQ(completed, c.finishes ? 1 : 0);
        if (c.finishes) {
            for (const WindowRing* r : rings) EXPECT_NEAR(r->Angle(), 0, 1e-3);
        }
    }
    restart();
    addRing(90);
    puzzle->uprightTolerance = 6.5f;
    open(puzzle);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(rings[0]->Angle(), 0, 1e-3) << "a skip stands the rings upright";
}

} // namespace
