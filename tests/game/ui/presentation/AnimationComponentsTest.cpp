// Animation components: frame swapping, skeleton slot rules and the random
// skeletal player.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/ui/presentation/CustomSpineActions.h"
#include "game/ui/presentation/RandomSpineAnimationPlayer.h"
#include "game/ui/presentation/SpriteAnimation.h"

#include <gtest/gtest.h>

namespace {

// Steps a fixture world frame by frame and checks animation components by the state they leave
// behind. Skeleton cases build figures from this JSON, attach the component under test, let time
// pass and read back the playing entry or the slot attachments; the sprite case needs no skeleton.
// Both slots start filled, so emptying and refilling show up, and "wave" stands before "nod"
// because the fallback case expects the first animation to be "wave".
const char* kFigure = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "hat", "bone": "root", "attachment": "cap"}, {"name": "hand", "bone": "root", "attachment": "fist"}],
  "skins": {"default": {"hat": {"cap": {"width": 10, "height": 10}}, "hand": {"fist": {"width": 10, "height": 10}}}},
  "animations": {"wave": {"duration": 0.5}, "nod": {"duration": 1}}
})";

class AnimationComponentsTest : public level_test::LevelFixture {
protected:
    // A parse failure is fatal here, so googletest skips the test body and no case runs with null
    // data; the parser's message is printed instead.
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        std::string error;
        data = engine::SkeletonData::parse(engine::Json::parse(kFigure), "figure", &error);
        ASSERT_TRUE(data) << error;
    }
    engine::SkeletonAnimation* figure(const std::string& name) {
        auto* s = world().createObject(name)->addComponent<engine::SkeletonAnimation>();
        s->setSkeletonData(data);
        s->initialize();
        return s;
    }
    // Gives "" both when the skeleton has no state yet and when nothing plays at index 0, so an
    // idle skeleton compares cleanly instead of dereferencing null.
    std::string playing(engine::SkeletonAnimation* s) {
        auto entry = s->state() ? s->state()->current(0) : nullptr;
        return entry ? entry->name() : "";
    }
    std::shared_ptr<const engine::SkeletonData> data;
};

TEST_F(AnimationComponentsTest, TheRandomPlayerPlaysARealAnimationOnTheSkeletonItActivated) {
    engine::SkeletonAnimation* a = figure("A");
    engine::SkeletonAnimation* b = figure("B");
    // Starts hidden, so finding it active later proves that the player switched it on.
    b->gameObject()->setActive(false);
    auto* player = world().createObject("Player")->addComponent<game::RandomSpineAnimationPlayer>();
    // A decoy on the player's own object: it has valid data and could play, which makes its
    // silence at the end meaningful.
    engine::SkeletonAnimation* own = player->gameObject()->addComponent<engine::SkeletonAnimation>();
    own->setSkeletonData(data);
    player->skeletonAnimations = {a, b};
    player->animationName = "nod";
    // Takes the low end of playRate, so the wait is 1 s and the 1.05 s steps below each pass one
    // pick.
    player->randomRange = [](float lo, float) { return lo; };
    // With two skeletons this gives index 1, which is b.
    player->randomIndex = [](int count) { return count - 1; };
    player->playRate = {1, 2};
    frames(1);
    EXPECT_FALSE(player->gameObject()->activeSelf()) << "it hides itself and keeps its timer";
    seconds(1.05);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(playing(b), "nod") << "the chosen skeleton plays";
    EXPECT_EQ(playing(a), "");
    EXPECT_EQ(playing(own), "") << "not its own skeleton";

    player->animationName = "no such animation";
    engine::SkeletonAnimation* c = figure("C");
    player->skeletonAnimations = {c};
    player->randomIndex = [](int) { return 0; };
    seconds(1.05);
    EXPECT_EQ(playing(c), "wave") << "a missing name falls back to the skeleton's first animation";
}

TEST_F(AnimationComponentsTest, PermanentRulesHoldAfterEveryApplyAndEnablingWins) {
    engine::SkeletonAnimation* s = figure("Figure");
    auto* actions = s->gameObject()->addComponent<game::CustomSpineActions>();
    // Both slots are listed for editing, but just "hand" is emptied at the start, which takes a
    // frame to happen.
    actions->editParts = {"hat", "hand"};
    actions->disableOnStartParts = {"hand"};
    frames(1);
    EXPECT_EQ(s->findSlot("hand")->attachmentName(), "");
    actions->EnableSlot("hand");
    EXPECT_EQ(s->findSlot("hand")->attachmentName(), "fist") << "its starting attachment";

    actions->DisablePermanently("hat");
    actions->DisablePermanently("hand");
    // "hand" has now been both disabled and enabled permanently, while "hat" is just disabled; the
    // two slots cover the conflict and the plain rule.
    actions->EnablePermanently("hand");
    // A running animation makes the skeleton apply its pose again, which must not bring the cap
    // back.
    actions->PlayAnimation("wave");
    frames(2);
    EXPECT_EQ(s->findSlot("hat")->attachmentName(), "");
    EXPECT_EQ(s->findSlot("hand")->attachmentName(), "fist") << "enabled and disabled: enabled wins";

    actions->EnableAll();
    frames(1);
    EXPECT_EQ(s->findSlot("hat")->attachmentName(), "") << "EnableAll leaves permanently disabled slots empty";
    actions->EnableAllAndPermanent();
    frames(1);
    EXPECT_EQ(s->findSlot("hat")->attachmentName(), "cap");
    EXPECT_FALSE(actions->hasPermanentlyDisabled);

    // Stopping is a pause through the time scale, so resuming means setting it back to 1.
    actions->StopAnimation();
    EXPECT_EQ(s->timeScale, 0);
    actions->ResumeAnimation();
    EXPECT_EQ(s->timeScale, 1);
}

TEST_F(AnimationComponentsTest, ASpriteSequenceShowsOneFrameAtATimeAndRestartsWhenPlayed) {
    auto* anim = world().createObject("Flame")->addComponent<game::SpriteAnimation>();
    for (int i = 0; i < 3; ++i) anim->spritesArray.emplace_back(world().createObject("F" + std::to_string(i)));
    anim->timeBetweenSprites = 0.1f;
    anim->loop = true;
    anim->PlayAnimation();
    EXPECT_EQ(anim->shownFrame(), 0);
    EXPECT_TRUE(anim->spritesArray[0]->activeSelf());
    EXPECT_FALSE(anim->spritesArray[1]->activeSelf());
    // 0.25 s at 0.1 s a frame is two full steps, so frame 2 shows; 0.1 s later the third step
    // wraps round to 0.
    seconds(0.25);
    EXPECT_EQ(anim->shownFrame(), 2);
    seconds(0.1);
    EXPECT_EQ(anim->shownFrame(), 0) << "looping";
    // Moves on to frame 1 first; otherwise the sequence would already be at 0 and the restart
    // would prove nothing.
    seconds(0.1);
    anim->PlayAnimation();
    EXPECT_EQ(anim->shownFrame(), 0) << "a play restarts at frame 0";
}

} // namespace
