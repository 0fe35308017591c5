/*
 * Plays tweens and sequences on objects of a small world and checks, after chosen numbers of
 * frames, where they have brought them and which callbacks ran. Tweens:: calls create the tweens,
 * the frame loop steps them, and results are read back from transforms, components and logs. The
 * expected numbers rest on the fixed step and, where a midpoint is checked, on linear easing or a
 * given curve.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Frames of 0.25 s on the fake clock.
struct TweenFixture : ::testing::Test {
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    GameObject* box = nullptr;

    void SetUp() override {
        // 0.25 is exact in binary, so sums of frames carry no rounding and many tests can compare
        // floats with EXPECT_EQ.
        loop.setFixedFrameStep(0.25f);
        box = loop.world().createObject("Box");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame();
    }
    float x() const { return box->transform().localPosition().x; }
    Vec3 at() const { return box->transform().localPosition(); }
};

void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
    EXPECT_NEAR(got.z, want.z, 1e-5);
}

} // namespace

TEST_F(TweenFixture, MoveRunsItsCallbacksAndEndsExactlyOnTheTarget) {
    std::vector<std::string> log;
    Tweens::localMove(*box, {4, 0, 0}, 1)
        .setEase(Ease::Linear)
        .onStart([&] { log.push_back("start@" + std::to_string(x())); })
        .onUpdate([&] { log.push_back("update"); })
        .onComplete([&] { log.push_back("complete"); });
    std::vector<float> xs;
    // The tween lasts four frames; the fifth shows that x stays at 4 and that no callback runs
    // again.
    for (int i = 0; i < 5; ++i) {
        loop.frame();
        xs.push_back(x());
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"start@0.000000", "update", "update", "update", "update", "complete"}));
    EXPECT_EQ(TweenManager::current().activeCount(), 0u);
}

TEST_F(TweenFixture, DelayReadsTheStartWhenItEnds) {
    Tweens::localMove(*box, {10, 0, 0}, 1).setEase(Ease::Linear).setDelay(0.5f);
    frames(1);
    EXPECT_EQ(x(), 0);
    box->transform().setLocalPosition({2, 0, 0}); // moved during the delay
    frames(1);                                    // 0.5 s: starts, at fraction 0
    EXPECT_EQ(x(), 2);
    // Half of the 1 s has run: 2 + (10 - 2) * 0.5 = 6. A start read at creation would give 5.
    frames(2);
    EXPECT_EQ(x(), 6);
    frames(2);
    EXPECT_EQ(x(), 10);
}

TEST_F(TweenFixture, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        std::vector<float> xs; // after each 0.25 s frame of a 0.5 s, 3-loop tween from 0 to 2
    };
    // A loop is two frames long. The frame that ends a loop already shows the start of the next,
    // so Restart reads 0 there, while the last loop stays on its end. Yoyo finishes its third loop
    // forwards, at 2; Incremental adds 2 per loop. The seventh value shows the tween is over.
    const Case cases[] = {
        {LoopType::Restart, {1, 0, 1, 0, 1, 2, 2}},
        {LoopType::Yoyo, {1, 2, 1, 0, 1, 2, 2}},
        {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The tween starts from where the box stands, and the case before left it at 2.
        box->transform().setLocalPosition({});
        int completions = 0;
        Tweens::localMove(*box, {2, 0, 0}, 0.5f).setEase(Ease::Linear).setLoops(3, c.type).onComplete([&] { ++completions; });
        std::vector<float> xs;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            loop.frame();
            xs.push_back(x());
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenFixture, AFrameJumpingPastLoopsLandsInTheRightOne) {
    Tweens::localMove(*box, {1, 0, 0}, 1).setEase(Ease::Linear).setLoops(-1, LoopType::Incremental);
    // Steps the manager directly, since a frame of the loop is fixed at 0.25 s. Three whole loops
    // give 3 and half of the fourth adds 0.5.
    TweenManager::current().update(3.5f, 3.5f);
    EXPECT_FLOAT_EQ(x(), 3.5f);
    Tweens::kill(*box, true);
    EXPECT_FALSE(Tweens::isTweening(*box));
}

TEST_F(TweenFixture, SequenceChainsStartsJoinsAndCallsInOrder) {
    std::vector<std::string> log;
    Sequence& s = Tweens::sequence();
    // Move and scale run side by side from 0 to 0.5 s, the callback comes at 0.5 s, the second
    // move ends at 1 s and the interval at 1.25 s. The joined scale adds nothing to the duration.
    s.append(Tweens::localMove(*box, {1, 0, 0}, 0.5f).setEase(Ease::Linear))
        .join(Tweens::scale(*box, {3, 3, 3}, 0.5f).setEase(Ease::Linear))
        .appendCallback([&] { log.push_back("between@" + std::to_string(x())); })
        .append(Tweens::localMove(*box, {1, 2, 0}, 0.5f).setEase(Ease::Linear))
        .appendInterval(0.25f)
        .onComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.duration(), 1.25f);
    frames(1);
    expectNear(at(), {0.5f, 0, 0});
    expectNear(box->transform().localScale(), {2, 2, 2});
    frames(2); // the second move starts where the first ended
    expectNear(at(), {1, 1, 0});
    frames(2);
    expectNear(at(), {1, 2, 0});
    // The callback sees x at 1, so the first move has reached its end before the callback runs.
    EXPECT_EQ(log, (std::vector<std::string>{"between@1.000000", "done"}));
    EXPECT_EQ(TweenManager::current().activeCount(), 0u) << "sequenced tweens are not stepped on their own";
}

TEST_F(TweenFixture, SequenceLoopsRewindAndPlayBackwards) {
    Sequence& s = Tweens::sequence();
    s.append(Tweens::localMove(*box, {1, 0, 0}, 0.5f).setEase(Ease::Linear))
        .append(Tweens::localMove(*box, {1, 1, 0}, 0.5f).setEase(Ease::Linear));
    s.setLoops(3, LoopType::Yoyo);
    // One pass takes four frames, so the last two values belong to the second loop, which runs the
    // second move backwards.
    const Vec3 yoyo[] = {{0.5f, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}, {1, 0.5f, 0}, {1, 0, 0}};
    for (const Vec3& want : yoyo) {
        loop.frame();
        expectNear(at(), want);
    }
    // Only 6 of its 12 frames have run; left alive, s would go on moving the box during the next
    // sequence.
    s.kill();

    box->transform().setLocalPosition({});
    Sequence& r = Tweens::sequence();
    r.append(Tweens::localMove(*box, {1, 0, 0}, 0.5f).setEase(Ease::Linear))
        .append(Tweens::localMove(*box, {1, 1, 0}, 0.5f).setEase(Ease::Linear));
    r.setLoops(2);
    frames(4);
    expectNear(at(), {0, 0, 0}); // the second loop starts again from the first start
    frames(1);
    expectNear(at(), {0.5f, 0, 0});
}

TEST_F(TweenFixture, DestroyedTargetStopsTheTweenWithoutCallbacks) {
    bool completed = false;
    int updates = 0;
    Tweens::localMove(*box, {4, 0, 0}, 1).onUpdate([&] { ++updates; }).onComplete([&] { completed = true; });
    GameObject* other = loop.world().createObject("Other");
    Sequence& s = Tweens::sequence();
    s.append(Tweens::localMove(*box, {1, 0, 0}, 0.5f)).join(Tweens::localMove(*other, {3, 0, 0}, 1).setEase(Ease::Linear));
    frames(1);
    loop.world().destroy(box); // gone at the end of the next frame
    frames(5);
    // The box still exists during the frame after destroy(), so its tween updates in frames 1 and
    // 2 and not afterwards.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(completed);
    // Six frames cover the sequence's 1 s. Only other is read here, as box now points to a
    // destroyed object.
    EXPECT_EQ(other->transform().localPosition().x, 3) << "the sequence goes on without the destroyed child";
    EXPECT_EQ(TweenManager::current().activeCount(), 0u);
}

TEST_F(TweenFixture, KillByTargetOrIdTouchesOnlyThose) {
    auto* renderer = box->addComponent<SpriteRenderer>();
    GameObject* other = loop.world().createObject("Other");
    Tweens::localMove(*box, {4, 0, 0}, 1);
    Tweens::fade(*renderer, 0, 1);
    Tweens::localMove(*other, {4, 0, 0}, 1).setId("slide");
    Tweens::scale(*other, {2, 2, 2}, 1);
    EXPECT_EQ(Tweens::kill(*box), 2) << "an object's kill takes its components' tweens too";
    EXPECT_EQ(Tweens::killById("slide"), 1);
    frames(1);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(renderer->color.a, 1);
    EXPECT_EQ(other->transform().localPosition().x, 0);
    // This tween has neither the killed target nor the id, so it survives. Its ease is the
    // default, so just growth is checked.
    EXPECT_GT(other->transform().localScale().x, 1);

    bool completed = false;
    Tweens::localMove(*box, {5, 0, 0}, 1).onComplete([&] { completed = true; });
    Tweens::kill(*box, true);
    EXPECT_EQ(x(), 5) << "a completing kill sets the end";
    EXPECT_TRUE(completed);
}

TEST_F(TweenFixture, ScaledTweensStopWithTimeUnscaledOnesGoOn) {
    GameObject* other = loop.world().createObject("Other");
    Tweens::localMove(*box, {1, 0, 0}, 1).setEase(Ease::Linear);
    Tweens::localMove(*other, {1, 0, 0}, 1).setEase(Ease::Linear).setUnscaled(true);
    // The time scale is static and outlives the test; left at 0 it would stop scaled tweens in
    // later tests.
    Time::setTimeScale(0);
    frames(2);
    Time::setTimeScale(1);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(other->transform().localPosition().x, 0.5f);
}

TEST_F(TweenFixture, RotationsGoTheShortWayOrTakeTheFullAngle) {
    box->transform().setLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is +20, so halfway is 360, read as 0. The long way, -340, would
    // be at 180 here.
    Tweens::localRotate(*box, {0, 0, 10}, 0.5f).setEase(Ease::Linear);
    frames(1);
    EXPECT_NEAR(box->transform().localEulerAngles().z, 0, 1e-3) << "through 0, not back through 180";

    GameObject* cog = loop.world().createObject("Cog");
    cog->transform().setLocalEulerAngles({0, 0, 270});
    // relative() makes the 90 a turn added to 270: 315 at half time, then 360, read as 0.
    Tweens::localRotate(*cog, {0, 0, 90}, 0.5f, RotateMode::FullAngle).relative().setEase(Ease::Linear);
    frames(1);
    EXPECT_NEAR(cog->transform().localEulerAngles().z, 315, 1e-3);
    frames(1);
    EXPECT_NEAR(cog->transform().localEulerAngles().z, 0, 1e-3);
}

TEST_F(TweenFixture, FadesColoursAndValues) {
    auto* renderer = box->addComponent<SpriteRenderer>();
    auto* graphic = box->addComponent<Graphic>();
    auto* group = box->addComponent<CanvasGroup>();
    std::vector<int> ints;
    Tweens::fade(*renderer, 0, 0.5f).setEase(Ease::Linear);
    Tweens::fade(*group, 0.5f, 0.5f).setEase(Ease::Linear);
    Tweens::color(*graphic, {0, 0, 0, 0}, 0.5f).setEase(Ease::Linear);
    // The callback gets one value per frame, the first from 1.5 at half time; the start value 0 is
    // not reported.
    Tweens::intValue(0, 3, 0.5f, [&](int v) { ints.push_back(v); }).setEase(Ease::Linear);
    frames(1);
    EXPECT_EQ(renderer->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(group->alpha, 0.75f);
    EXPECT_EQ(graphic->color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    frames(1);
    EXPECT_EQ(renderer->color.a, 0);
    EXPECT_EQ(graphic->color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(ints, (std::vector<int>{2, 3})) << "1.5 rounds to even";
}

TEST_F(TweenFixture, AuthoredCurveShapesTheBlendUnclamped) {
    // Up to 1.5 at half time, back to 1 at the end.
    const AnimationCurve arc({{0, 0, 0, 6}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    Tweens::localMove(*box, {2, 0, 0}, 1).setEase(arc);
    // At half time the curve gives 1.5, so x is 2 * 1.5 = 3.
    frames(2);
    EXPECT_FLOAT_EQ(x(), 3) << "overshoots past the end value";
    frames(2);
    EXPECT_FLOAT_EQ(x(), 2);
}
