// Cupboard sliders: a slider moves only up and down with the finger inside
// its range, is judged only when let go, every release runs the solve test,
// a skip finishes with the sliders in place, the drag follows the finger in
// the world also under a scaled parent, and marks no slider can reach are
// reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/sliders/CupboardSliders.h"

using namespace lock_test;
using game::CupboardSlider;
using game::CupboardSliders;

namespace {

class CupboardSlidersTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        sliders.clear();
        cupboard = root->addComponent<CupboardSliders>();
    }
    // A slider at x, starting at local y 0, whose mark stands at local y `markY`.
    CupboardSlider* addSlider(float x, float markY, engine::GameObject* parent = nullptr) {
        parent = parent ? parent : root;
        engine::GameObject* o = child("Slider" + std::to_string(sliders.size()), parent, {x, 0, 0});
        o->addComponent<engine::BoxCollider2D>();
        CupboardSlider* s = o->addComponent<CupboardSlider>();
        s->FinishPos = child("Marker", o);
        s->slider_FinalPos = child("Mark" + std::to_string(sliders.size()), parent, {x, markY, 0});
        cupboard->sliders.emplace_back(s);
        sliders.push_back(s);
        return s;
    }
    // Drags slider k by `dy` in the world and lets it go (screen is world here).
    void slide(size_t k, float dy, bool letGo = true) {
        const engine::Vec3 at = sliders[k]->transform().position();
        press(sliders[k]->gameObject(), {at.x, at.y});
        hold({at.x + 0.5f, at.y + dy / 2});
        hold({at.x + 0.5f, at.y + dy});
        if (letGo) release(false, {at.x, at.y + dy});
    }
    float y(size_t k) const { return sliders[k]->transform().localPosition().y; }

    CupboardSliders* cupboard = nullptr;
    std::vector<CupboardSlider*> sliders;
};

TEST_F(CupboardSlidersTest, ASliderCountsOnlyOnceLetGoAndTheLastOneMissingOpensTheCupboard) {
    addSlider(0, 0.5f);
    addSlider(2, -1.0f);
    open(cupboard);
    slide(0, 0.5f, false);
    EXPECT_FALSE(sliders[0]->isOnPosition) << "not judged while held";
    release(false);
    EXPECT_TRUE(sliders[0]->isOnPosition);
    EXPECT_EQ(count("pieceRelease"), 1);
    slide(0, -1.0f, false); // moved away again, still held
    EXPECT_TRUE(sliders[0]->isOnPosition) << "still counts until let go again";
    release(false);
    EXPECT_FALSE(sliders[0]->isOnPosition);
    slide(0, 1.0f);
    EXPECT_EQ(completed, 0);
    slide(1, -1.0f);
    EXPECT_EQ(completed, 1) << "opens at the release of the last slider";
    EXPECT_FLOAT_EQ(sliders[1]->transform().localPosition().x, 2.0f) << "a slider never moves sideways";
}

TEST_F(CupboardSlidersTest, ASliderStaysInsideItsRange) {
    struct Case { float dy; float expected; } cases[] = {{5, 0.97f}, {-5, -2.07f}, {0.3f, 0.3f}};
    for (const Case& c : cases) {
        restart();
        addSlider(0, 0.5f);
        open(cupboard);
        slide(0, c.dy);
        EXPECT_FLOAT_EQ(y(0), c.expected) << c.dy;
    }
}

TEST_F(CupboardSlidersTest, AReleaseWithNoSliderHeldRunsTheSolveTest) {
    addSlider(0, 0);
    open(cupboard);
    sliders[0]->isOnPosition = true; // set by the scene
    tap(nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(count("pieceRelease"), 0);
}

TEST_F(CupboardSlidersTest, UnderAScaledParentTheSliderFollowsTheFingerInTheWorld) {
    engine::GameObject* door = child("Door", root, {1, 1, 0});
    door->transform().setLocalScale({2, 2, 1});
    addSlider(0, 0.4f, door);
    open(cupboard);
    slide(0, 0.8f);
    EXPECT_FLOAT_EQ(sliders[0]->transform().position().y, 1.8f) << "one to one with the finger";
    EXPECT_FLOAT_EQ(y(0), 0.4f);
    EXPECT_EQ(completed, 1);
}

TEST_F(CupboardSlidersTest, ASkipFinishesWithTheSlidersWhereTheyStand) {
    addSlider(0, 0.5f);
    open(cupboard);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(y(0), 0);
    slide(0, 0.5f);
    EXPECT_FLOAT_EQ(y(0), 0) << "a finished cupboard takes no drags";
}

TEST_F(CupboardSlidersTest, MarksNoSliderCanReachAreReported) {
    struct Case {
        const char* what;
        engine::Vec3 mark; // where the mark of the only slider stands
        bool reported;
    } cases[] = {
        {"a mark within the range", {0, -2.0f, 0}, false},
        {"a mark above the range", {0, 1.5f, 0}, true},
        {"a mark beside the track", {0.5f, 0.2f, 0}, true},
    };
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        addSlider(0, 0);
        sliders[0]->slider_FinalPos->transform().setLocalPosition(c.mark);
        open(cupboard);
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "cannot meet its mark"), c.reported) << c.what;
    }
    restart();
    engine::LogCapture log;
    addSlider(0, 0)->FinishPos = nullptr;
    open(cupboard);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "has no marker or no mark"));
}

} // namespace
