// Path sliders: the mini-game finishes once every slider has reached its
// trigger point (not before, and once only), a skip slides every slider to
// its end, raising each slider's reaction, and data that no drag can solve
// is reported.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/paths/PathSlidersMinigame.h"

using namespace lock_test;
using game::DraggableOnLineObject;
using game::PathSlidersMinigame;

namespace {

class PathSlidersTest : public LockRig {
protected:
    // `count` vertical sliders from y 0 to y 2, each with its trigger point.
    void build(std::vector<float> triggerPoints) {
        // Tests call build() before open() or slideTo(), since both need the puzzle set here.
        puzzle = root->addComponent<PathSlidersMinigame>();
        for (size_t k = 0; k < triggerPoints.size(); ++k) {
            engine::GameObject* o = child("Slider" + std::to_string(k), root, {static_cast<float>(k), 0, 0});
            o->addComponent<engine::BoxCollider2D>();
            o->addComponent<game::InteractableCollection>()->interactableName = "Slider" + std::to_string(k);
            DraggableOnLineObject* s = o->addComponent<DraggableOnLineObject>();
            s->startPosition = {static_cast<float>(k), 0, 0};
            s->endPosition = {static_cast<float>(k), 2, 0};
            s->triggerPoint = triggerPoints[k];
            puzzle->sliders.emplace_back(s);
        }
    }
    // Moves the slider directly instead of dragging it, then runs two frames so the puzzle can
    // notice. The track is 2 long, so a slider's value is y / 2: y 0.9 gives 0.45 and y 1.0 gives
    // 0.5.
    void slideTo(size_t k, float y) {
        puzzle->sliders[k]->transform().setLocalPosition({static_cast<float>(k), y, 0});
        frames(2);
    }

    PathSlidersMinigame* puzzle = nullptr;
};

TEST_F(PathSlidersTest, FinishesOnceEverySliderHasReachedItsTriggerPoint) {
    build({0.75f, 0.5f, 1.0f});
    open(puzzle);
    frames(2);
    slideTo(0, 2);
    slideTo(1, 0.9f); // value 0.45: short of its point
    slideTo(2, 2);
    EXPECT_EQ(completed, 0) << "the middle slider is short of its trigger point";
    EXPECT_FALSE(puzzle->AllPulled());
    // y 1.0 is value 0.5, exactly this slider's trigger point, so reaching the point is enough and
    // passing it is not required.
    slideTo(1, 1.0f);
    EXPECT_TRUE(puzzle->AllPulled());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(count("Slider0"), 1) << "each slider raises its own reaction as it passes";
    slideTo(1, 2);
    EXPECT_EQ(completed, 1) << "finished once";
}

TEST_F(PathSlidersTest, ASkipSlidesEverySliderToItsEndAndFinishesOnce) {
    build({0.75f, 0.75f});
    open(puzzle);
    frames(2);
    puzzle->MiniGameSkipped();
    frames(2);
    for (const auto& s : puzzle->sliders) {
        EXPECT_NEAR(s->transform().localPosition().y, 2, 1e-5);
        EXPECT_FALSE(s->isActive) << "a slider at its end takes no more drags";
    }
    // The sum is 2 when both sliders raise their reaction once during the skip.
    EXPECT_EQ(count("Slider0") + count("Slider1"), 2);
    // A second skip must leave the completion count at one.
    puzzle->MiniGameSkipped();
    frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(PathSlidersTest, DataNoDragCanSolveIsReported) {
    struct Case {
        std::vector<float> triggerPoints;
        const char* report;
    };
    // Slider values run from 0 at the start to 1 at the end, so -1.0 and 1.5 lie outside what a
    // drag can reach. In the second case slider 0 is solvable, so the report has to name slider 1.
    for (const Case& c : {Case{{}, "there are no sliders"},
                          Case{{0.5f, -1.0f}, "slider 1 never reaches its trigger point"},
                          Case{{1.5f}, "slider 0 never reaches its trigger point"}}) {
        restart();
        // The capture starts before build() and open(), so an error logged by either one is
        // caught.
        engine::LogCapture log;
        build(c.triggerPoints);
        open(puzzle);
        frames(2);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, std::string("Lock: cannot be solved, only skipped: ") + c.report))
            << c.report;
        EXPECT_EQ(completed, 0);
    }
}

} // namespace
