/*
 * Plays test animations on a SkeletonAnimation component and checks completion times, events,
 * poses, mixing, skins and start-up. The fixture advances a frame loop in fixed steps of 0.125 s,
 * so a test names a moment by counting frames: four are 0.5 s, eight are 1 s. Listeners on the
 * animation state append to a shared text log, which the tests compare with the expected sequence
 * and clear between phases. Bone and slot values are read back from the skeleton after the frames
 * have run.
 */
#include "SkeletonTestData.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace skeletontest;

namespace {

// Frames of 0.125 s on the fake clock.
struct SkeletonFixture : ::testing::Test {
    // Declared before the loop, which is given its address when it is constructed.
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    GameObject* go = nullptr;
    SkeletonAnimation* skel = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        // 0.125 is exact in binary, so eight steps add up to exactly 1 and the frame counts below
        // do not depend on rounding.
        loop.setFixedFrameStep(0.125f);
        go = loop.world().createObject("Cat");
        skel = go->addComponent<SkeletonAnimation>();
        skel->setSkeletonData(testSkeleton());
        // The state exists once a description has been set (without one, state() gives null), so
        // the listeners have to be added after that call.
        SkeletonAnimationState& s = *skel->state();
        s.complete.add([this](SkeletonTrackEntry& e) { log.push_back("complete " + e.name()); });
        s.end.add([this](SkeletonTrackEntry& e) { log.push_back("end " + e.name()); });
        s.event.add([this](SkeletonTrackEntry&, const SkeletonEventKey& k) {
            log.push_back(k.name + " " + std::to_string(k.intValue));
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame();
    }
    const SkeletonBonePose& arm() { return skel->skeleton()->bones()[1]; }
};

} // namespace

// The two scales multiply, so the frames needed are 1 / (0.125 * skeletonScale * entryScale). For
// 0.5 and 4 the product is 2, each frame advances 0.25 s, and the animation completes in the
// fourth.
TEST_F(SkeletonFixture, CompletesAfterTheDurationScaledByTheTimeScales) {
    struct Case {
        float skeletonScale, entryScale;
        int frames; // of 0.125 s until the 1 s animation reports completion
    };
    const Case cases[] = {{1, 1, 8}, {2, 1, 4}, {1, 0.5f, 16}, {0.5f, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skeletonScale) + " x " + std::to_string(c.entryScale));
        skel->timeScale = c.skeletonScale;
        skel->state()->setAnimation(0, "turn", false)->timeScale = c.entryScale;
        // Has to follow setAnimation, which logs "end turn" for the entry left by the previous
        // case; the loop below would take that line for the completion.
        log.clear();
        int frame = 0;
        // The limit of 100 ends the loop if completion is never reported.
        while (log.empty() && frame < 100) {
            loop.frame();
            ++frame;
        }
        EXPECT_EQ(frame, c.frames);
        EXPECT_EQ(log, (std::vector<std::string>{"complete turn"}));
        frames(3);
        EXPECT_EQ(log.size(), 1u) << "a non-looping entry completes once";
        EXPECT_TRUE(skel->state()->current(0)->isComplete());
    }
}

TEST_F(SkeletonFixture, EventsFireOnceEachInOrderAlsoWhenAnUpdateJumps) {
    skel->state()->setAnimation(0, "walk", true);
    frames(4); // 0.5 s
    EXPECT_EQ(log, (std::vector<std::string>{"step 1", "step 2"}));
    log.clear();
    // Calls update directly to cover several loops in one step. Events of the skipped stretches
    // must still arrive in time order, with each completion between the last key of one pass and
    // the first of the next.
    skel->update(2.375f); // to 2.875 s: the rest of pass 0, all of pass 1, pass 2 to 0.875
    EXPECT_EQ(log, (std::vector<std::string>{"shout 0", "complete walk", "step 1", "step 2", "shout 0",
                                             "complete walk", "step 1", "step 2", "shout 0"}));
}

TEST_F(SkeletonFixture, KeysPoseBonesAndSlots) {
    skel->state()->setAnimation(0, "walk", false);
    frames(4);
    EXPECT_FLOAT_EQ(arm().rotation, 45);
    EXPECT_EQ(arm().position, (Vec2{2, 1})) << "translation is an offset from the setup pose";
    const Vec2 handTip = arm().world.apply({1, 0});
    // The arm's rotation of 45 degrees turns its local point (1, 0) into (0.707, 0.707); adding
    // the arm's x of 2 gives 2.707.
    EXPECT_NEAR(handTip.x, 2 + std::sqrt(0.5f), 1e-5);

    skel->state()->setAnimation(1, "wave", false); // track 1 keys only the hand slot
    frames(2);
    SkeletonSlotState* hand = skel->findSlot("hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->attachmentName(), "open");
    EXPECT_FLOAT_EQ(hand->color.a, 0.5f);
    // Six frames are 0.75 s of walk, which turns the arm by 90 degrees per second: 0.75 * 90 =
    // 67.5.
    EXPECT_FLOAT_EQ(arm().rotation, 67.5f) << "track 0 still moves the bones";
}

TEST_F(SkeletonFixture, SetReplacesAddQueuesAndMixBlends) {
    SkeletonAnimationState& s = *skel->state();
    s.setAnimation(0, "walk", false);
    s.addAnimation(0, "turn", true);
    frames(8);
    EXPECT_EQ(s.current(0)->name(), "turn") << "queued after walk's duration";
    EXPECT_EQ(log.back(), "end walk");

    log.clear();
    s.setMix("turn", "walk", 0.5f);
    s.setAnimation(0, "walk", false);
    // The end of the replaced entry is reported inside setAnimation, before a frame runs and while
    // its pose is still being mixed out.
    EXPECT_EQ(log, (std::vector<std::string>{"end turn"}));
    // 0.25 s of the 0.5 s mix leaves turn with half its weight, so 90 * 0.5 = 45. Two frames later
    // the mix is over, and mixingFrom is empty.
    frames(2); // a quarter second: half-way through the mix
    const SkeletonBonePose& root = skel->skeleton()->bones()[0];
    EXPECT_FLOAT_EQ(root.rotation, 45) << "turn's 90 degrees blended out half-way";
    frames(2);
    EXPECT_FLOAT_EQ(skel->skeleton()->bones()[0].rotation, 0);
    EXPECT_FALSE(s.current(0)->mixingFrom);

    EXPECT_FALSE(s.setAnimation(0, "run", true)) << "unknown names give null";
    s.clearTracks();
    EXPECT_FALSE(s.current(0));
}

TEST_F(SkeletonFixture, HookRunsAfterEachUpdateAndItsChangesStay) {
    int calls = 0;
    skel->state()->setAnimation(0, "wave", true);
    // The hook has to run after the keys are applied. If it ran before them, the wave animation
    // would set the hand's attachment again and "fist" would be lost.
    skel->updateComplete.add([&](SkeletonAnimation& s) {
        ++calls;
        s.findSlot("hand")->setAttachment("fist"); // overrides the key just applied
    });
    frames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(skel->findSlot("hand")->attachmentName(), "fist");
    skel->setEnabled(false);
    frames(2);
    EXPECT_EQ(calls, 3) << "a disabled skeleton is not updated";
}

TEST_F(SkeletonFixture, SkinsSlotsAndAttachmentsByName) {
    EXPECT_EQ(skel->slotNames(), (std::vector<std::string>{"body", "hand"}));
    EXPECT_EQ(skel->skinNames(), (std::vector<std::string>{"default", "Skin"}));
    EXPECT_TRUE(skel->hasAnimation("walk"));
    EXPECT_FALSE(skel->hasAnimation("Walk"));
    EXPECT_EQ(skel->animationDuration("wave"), 0.5f);
    EXPECT_EQ(skel->animationDuration("nope"), 0);

    SkeletonSlotState* body = skel->findSlot("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->attachment()->sprite, "art/blue");
    // Changing the skin updates slots already in use, so the pointer fetched before the call shows
    // the new sprite.
    EXPECT_TRUE(skel->setSkin("Skin"));
    EXPECT_EQ(body->attachment()->sprite, "art/green");
    SkeletonSlotState* hand = skel->findSlot("hand");
    EXPECT_EQ(hand->attachment()->sprite, "art/red") << "missing from the skin: taken from the default skin";
    // An unknown skin is refused and leaves the current one in place.
    EXPECT_FALSE(skel->setSkin("Nope"));
    EXPECT_EQ(body->attachment()->sprite, "art/green");

    hand->setAttachment("pin");
    EXPECT_FALSE(hand->attachmentIsRegion());
    hand->setAttachment("open");
    EXPECT_TRUE(hand->attachmentIsRegion());
    EXPECT_EQ(hand->attachment()->rotation, 30);
    // The empty name clears the slot, so attachment() gives null.
    hand->setAttachment("");
    EXPECT_FALSE(hand->attachment());
    EXPECT_FALSE(skel->findSlot("tail"));
}

TEST_F(SkeletonFixture, PlaysItsAnimationAtWakeAndSurvivesAMissingDescription) {
    GameObject* other = loop.world().createObject("Dog");
    // The object is inactive while the component is added and its fields are filled in, so waking
    // happens at setActive(true) with the names already set.
    other->setActive(false);
    auto* s = other->addComponent<SkeletonAnimation>();
    s->skeletonData = "skeletons/none.json"; // logged, the skeleton stays empty
    s->animationName = "walk";
    other->setActive(true);
    frames(2);
    EXPECT_FALSE(s->isValid());
    EXPECT_FALSE(s->state());
    EXPECT_FALSE(s->hasAnimation("walk"));

    GameObject* third = loop.world().createObject("Bird");
    third->setActive(false);
    auto* t = third->addComponent<SkeletonAnimation>();
    t->setSkeletonData(testSkeleton());
    t->animationName = "walk";
    t->initialSkin = "Skin";
    // Called once the animation and skin names are set, since the description was given before
    // them.
    t->initialize(true);
    third->setActive(true);
    frames(4);
    EXPECT_EQ(t->state()->current(0)->name(), "walk");
    EXPECT_EQ(t->findSlot("body")->attachment()->sprite, "art/green");
    EXPECT_FLOAT_EQ(t->skeleton()->bones()[1].rotation, 45);

    // Without playOnAwake the named animation waits to be played.
    GameObject* fourth = loop.world().createObject("Cat");
    auto* c = fourth->addComponent<SkeletonAnimation>();
    c->animationName = "walk";
    // Set before the description arrives, so that neither the name nor the new description starts
    // the animation.
    c->playOnAwake = false;
    c->setSkeletonData(testSkeleton());
    frames(2);
    EXPECT_TRUE(c->isValid());
    EXPECT_FALSE(c->state()->current(0));
}

TEST_F(SkeletonFixture, CallbacksMayReplaceTracksAndTheDescription) {
    // This callback belongs to one entry, unlike the fixture's listeners on the state. It replaces
    // the entry while that entry's events are being delivered, at 0.5 s; the frames that follow
    // would otherwise have reached "shout".
    auto walk = skel->state()->setAnimation(0, "walk", true);
    walk->onEvent = [this](SkeletonTrackEntry&, const SkeletonEventKey& k) {
        if (k.intValue == 2) skel->state()->setAnimation(0, "wave", false); // later keys of walk stay quiet
    };
    frames(8);
    EXPECT_EQ(skel->state()->current(0)->name(), "wave");
    EXPECT_EQ(std::count(log.begin(), log.end(), "shout 0"), 0);

    // A new entry without the callback above, so this time walk is not replaced by wave.
    skel->state()->setAnimation(0, "walk", true);
    // Swaps the description from inside an event, while the old state is still in its update. The
    // empty track checked at the end also proves that the event fired within the two frames.
    skel->state()->event.add([this](SkeletonTrackEntry&, const SkeletonEventKey&) { skel->setSkeletonData(testSkeleton()); });
    frames(2); // the update that raised the event ends quietly on the old state
    EXPECT_TRUE(skel->isValid());
    EXPECT_FALSE(skel->state()->current(0)) << "a fresh description plays nothing";
}
