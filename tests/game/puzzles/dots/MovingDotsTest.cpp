// The moving dots: two clicks of the stop button per dot (start, stop), the
// last stop judging every dot, the reset on a miss and by the restart
// button, the track's ends at long frames, the 0.8 reach, the pressed looks,
// the close that starts an unsolved game over, the skip, and data whose
// marks the dots cannot reach.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/dots/MovingDot.h"
#include "game/puzzles/dots/MovingDotsMinigame.h"

using namespace lock_test;
using game::MovingDot;
using game::MovingDotsMinigame;

namespace {

class MovingDotsTest : public LockRig {
protected:
    // Dots 2 apart in x, each on a track from y -2 to 2, starting at 0, its mark at `marks[k]`.
    void build(const std::vector<float>& marks) {
        dots = root->addComponent<MovingDotsMinigame>();
        stop = button("Stop");
        restartButton = button("Restart");
        dots->stopButton = stop;
        dots->restartButton = restartButton;
        for (size_t k = 0; k < marks.size(); ++k) {
            engine::GameObject* track = child("Track" + std::to_string(k), root, {2.0f * static_cast<float>(k), 0, 0});
            auto* dot = track->addComponent<MovingDot>();
            dot->pointA = child("A", track, {0, 2, 0});
            dot->pointB = child("B", track, {0, -2, 0});
            dot->startPos = child("Start", track, {0, 0, 0});
            dot->finishPos = child("Mark", track, {0, marks[k], 0});
            dot->circle = child("Dot", track, {0, 0, 0});
            dots->circles.emplace_back(dot);
        }
        mark = child("Check", root);
        mark->setActive(false);
        dots->checkmarks.emplace_back(mark);
    }
    engine::GameObject* button(const std::string& name) {
        engine::GameObject* o = child(name, root);
        o->addComponent<engine::BoxCollider2D>();
        o->addComponent<engine::SpriteRenderer>();
        child("Pressed", o)->setActive(false);
        return o;
    }
    MovingDot& dot(size_t k) { return *dots->circles[k]; }
    float y(size_t k) { return dot(k).circle->transform().localPosition().y; }
    // Lets dot k run until it lies within 0.05 of `at`, then clicks stop.
    void stopAt(size_t k, float at) {
        for (int i = 0; i < 600 && std::abs(y(k) - at) > 0.05f; ++i) frames(1);
        tap(stop);
    }

    MovingDotsMinigame* dots = nullptr;
    engine::GameObject* stop = nullptr;
    engine::GameObject* restartButton = nullptr;
    engine::GameObject* mark = nullptr;
};

TEST_F(MovingDotsTest, EachDotStartsAndStopsByTwoClicksAndTheLastStopJudgesThemAll) {
    build({1.0f, -1.5f});
    open(dots);
    tap(stop);
    EXPECT_TRUE(dots->isMoving());
    EXPECT_FALSE(dot(0).IsStopped());
    stopAt(0, 1.0f);
    EXPECT_EQ(dots->currentIndex(), 1);
    const float stoppedAt = y(0);
    frames(10);
    EXPECT_EQ(y(0), stoppedAt) << "a stopped dot stays";
    tap(stop);
    stopAt(1, -1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(mark->activeSelf()) << "the checkmarks show at the finish";
}

TEST_F(MovingDotsTest, AMissSendsEveryDotBackAndTheFirstPlaysAgain) {
    build({1.5f, 1.5f});
    open(dots);
    tap(stop);
    stopAt(0, 1.5f);
    tap(stop);
    stopAt(1, -1.5f); // 3 from its mark
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(dots->currentIndex(), 0);
    EXPECT_EQ(y(0), 0.0f);
    EXPECT_EQ(y(1), 0.0f);
    EXPECT_TRUE(dot(0).IsStopped());
}

TEST_F(MovingDotsTest, TheRestartButtonResetsMidRunAndButtonsShowTheirPressedLook) {
    build({1, 1, 1});
    open(dots);
    tap(stop);
    frames(20);
    tap(stop);
    tap(stop);
    frames(20);
    press(restartButton);
    EXPECT_TRUE(restartButton->child(0)->activeSelf());
    EXPECT_FALSE(restartButton->getComponent<engine::SpriteRenderer>()->enabled());
    release(true);
    EXPECT_FALSE(restartButton->child(0)->activeSelf());
    EXPECT_TRUE(restartButton->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_EQ(dots->currentIndex(), 0);
    EXPECT_FALSE(dots->isMoving());
    EXPECT_EQ(y(0), 0.0f);
    EXPECT_EQ(y(1), 0.0f);
    // a press on stop released elsewhere does nothing
    press(stop);
    dots->Released({}, true, hitOn(restartButton));
    EXPECT_FALSE(dots->isMoving());
}

TEST_F(MovingDotsTest, ADotTurnsOnTheEndItPassesAtALongFrameAndCountsAtExactlyPointEight) {
    build({1.2f});
    open(dots);
    engine->loop().setFixedFrameStep(0.3f);
    dot(0).speed = 10; // one frame carries the dot 3 units, past either end
    tap(stop);
    const bool up = dot(0).goingUp();
    frames(1);
    EXPECT_EQ(std::abs(y(0)), 2.0f) << "set onto the end it passed";
    EXPECT_NE(dot(0).goingUp(), up) << "and turned";
    engine->loop().setFixedFrameStep(1 / 60.0f);
    dot(0).StopMovement();
    dot(0).circle->transform().setLocalPosition({0, 2.0f, 0});
    EXPECT_TRUE(dot(0).IsCorrect()) << "0.8 from the mark";
    dot(0).circle->transform().setLocalPosition({0, 2.01f, 0});
    EXPECT_FALSE(dot(0).IsCorrect());
}

TEST_F(MovingDotsTest, ClosingMidRunStartsOverAndASkipFinishesWithTheCheckmarks) {
    build({1, 1});
    open(dots);
    tap(stop);
    frames(15);
    root->setActive(false);
    root->setActive(true);
    hub->SetMinigame(marker);
    EXPECT_EQ(dots->currentIndex(), 0);
    EXPECT_FALSE(dots->isMoving());
    EXPECT_EQ(y(0), 0.0f);
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(mark->activeSelf());
}

TEST_F(MovingDotsTest, MarksOutOfTheTracksReachAndMissingDotsAreReported) {
    struct Case {
        const char* what;
        std::vector<float> marks;
        const char* reported;
    };
    const Case cases[] = {
        {"a mark beyond the track's end", {1, 3.5f}, "the mark of dot 1 lies out of reach"},
        {"no dots", {}, "there are no dots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::LogCapture log;
        build(c.marks);
        open(dots);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reported));
    }
}

} // namespace
