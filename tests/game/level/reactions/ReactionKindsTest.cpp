// The reaction kinds that act on the engine's animator, the tween player and
// skeletons, each after its delay, and the playing time they add for the
// tutorial hint timing.
#include "ReactionTestUtil.h"

#include "engine/animation/AnimationSource.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/level/reactions/CustomAnimationObject.h"

#include <map>

using namespace rules_test;
using namespace reactions_test;
using game::ReactionEvent;
using game::ReactionOutcome;
using game::ReactionType;

namespace {

// With the default delay of 0 the response runs inside raise. Several tests below rely on that and
// check the result without running a frame.
ReactionEvent entry(ReactionType type, const std::string& id, float delay = 0) {
    ReactionEvent e;
    e.reactionId = id;
    e.reactionType = type;
    e.delay = delay;
    return e;
}

// The keys are the addresses asked of the animation source. Opened can be reached through the Open
// trigger, while no transition leads to Wave on the second layer, so seeing Wave there proves a
// direct play of the state.
const std::map<std::string, std::string> kAnimationDocuments = {
    {"ctl/Door", R"({"parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Lit", "type": "Bool"},
                                    {"name": "Count", "type": "Int"}, {"name": "Rate", "type": "Float"}],
                    "layers": [{"name": "Base", "defaultState": "Idle",
                                "states": [{"name": "Idle", "clip": "clip/Still"}, {"name": "Opened", "clip": "clip/Still"}],
                                "transitions": [{"from": "Idle", "to": "Opened",
                                                 "conditions": [{"parameter": "Open", "mode": "If"}]}]},
                               {"name": "Extra", "states": [{"name": "Rest", "clip": "clip/Still"}, {"name": "Wave", "clip": "clip/Still"}]}]})"},
    {"clip/Still", R"({"length": 1, "curves": []})"},
};

// The durations matter to the tests: the 2 s of Fly enter the expected playing time, and Rest is a
// second name to tell plays apart.
const char* kMoth = R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root"}],
    "animations": {"Fly": {"duration": 2}, "Rest": {"duration": 0.5}}})";

// A parse error is recorded as a test failure with its message, but the function still returns the
// null pointer and the test goes on.
std::shared_ptr<const engine::SkeletonData> moth() {
    std::string error;
    auto data = engine::SkeletonData::parse(engine::Json::parse(kMoth), "moth", &error);
    if (!data) ADD_FAILURE() << error;
    return data;
}

// Returns the log's own list by reference, so each call sees the entries written up to that
// moment.
const std::vector<game::ReactionLogEntry>& logged() { return game::ReactionLog::entries(); }

} // namespace

class ReactionKindsTest : public ReactionFixture {
protected:
    void SetUp() override {
        ReactionFixture::SetUp();
        // Set after the base fixture and before a test calls animatorOn, which takes its
        // controller from this source.
        engine::AnimationSource::set([](const std::string& address) -> std::optional<engine::Json> {
            auto it = kAnimationDocuments.find(address);
            if (it == kAnimationDocuments.end()) return std::nullopt;
            return engine::Json::parse(it->second);
        });
    }
    void TearDown() override {
        // Emptied first, so that the documents of this suite don't reach a later one through the
        // static source.
        engine::AnimationSource::set({});
        ReactionFixture::TearDown();
    }
    void raise(const std::string& id) { bus->InvokeReaction(id, CompletionType::Normal); }

    // Called after the reaction object has been built, so the animator has to be found later than
    // at the object's creation. The same holds for skeletonOn.
    engine::Animator* animatorOn(game::ReactionObject* o) {
        auto* animator = o->gameObject()->addComponent<engine::Animator>();
        animator->setController(engine::AnimationSource::controller("ctl/Door"));
        return animator;
    }
    engine::SkeletonAnimation* skeletonOn(engine::GameObject* object) {
        auto* skeleton = object->addComponent<engine::SkeletonAnimation>();
        skeleton->setSkeletonData(moth());
        return skeleton;
    }
    // Gives an empty string both when the skeleton has no state yet and when nothing plays on
    // track 0, so a test can compare names without checking for null.
    std::string playing(engine::SkeletonAnimation* s) {
        auto track = s->state() ? s->state()->current(0) : nullptr;
        return track ? track->name() : "";
    }
};

TEST_F(ReactionKindsTest, AnimationEntriesSetTheirParameterOrPlayTheirStateAfterTheDelay) {
    std::vector<ReactionEvent> entries;
    // Each entry gets its own id, so one raise drives one parameter. The values are text and are
    // turned into numbers when the entry acts.
    auto add = [&](const std::string& id, game::AnimParameterType type, const std::string& name, const std::string& value) {
        entries.push_back(entry(ReactionType::Animation, id, 0.5f));
        entries.back().parameterType = type;
        entries.back().parameterName = name;
        entries.back().parameterValue = value;
    };
    using P = game::AnimParameterType;
    // Trigger, Bool and String carry no value: the trigger is fired, the bool is flipped, and the
    // String kind takes the parameter name as the name of a state to play.
    add("Trigger", P::Trigger, "Open", "");
    add("Bool", P::Bool, "Lit", "");
    add("Integer", P::Integer, "Count", "7");
    add("Float", P::Float, "Rate", "2.5");
    add("String", P::String, "Wave", "");
    add("NotANumber", P::Integer, "Count", "seven");
    auto* door = reactionObject("Door", entries);
    engine::Animator* animator = animatorOn(door);

    // Each check is a lambda, read once before and once after the delay. The Trigger case looks at
    // the state it leads to, because that is what shows that the trigger was taken.
    const std::vector<std::pair<std::string, std::function<bool()>>> cases = {
        {"Trigger", [&] { return animator->currentStateInfo(0).isName("Opened"); }},
        {"Bool", [&] { return animator->getBool("Lit"); }},
        {"Integer", [&] { return animator->getInteger("Count") == 7; }},
        {"Float", [&] { return animator->getFloat("Rate") == 2.5f; }},
        {"String", [&] { return animator->currentStateInfo(1).isName("Wave"); }},
    };
    // The two waits add up to 0.45 s and 0.55 s, on either side of the 0.5 s delay. The first
    // check also proves that the case didn't hold from the start.
    for (const auto& [id, done] : cases) {
        raise(id);
        seconds(0.45);
        EXPECT_FALSE(done()) << id << " acted before its delay";
        seconds(0.1);
        EXPECT_TRUE(done()) << id;
    }
    // The loop has already set Lit once. The entry flips the bool instead of setting it, so a
    // second raise turns it off.
    raise("Bool");
    seconds(0.55);
    EXPECT_FALSE(animator->getBool("Lit")) << "raised twice: the bool is back where it was";

    engine::LogCapture log;
    raise("NotANumber");
    seconds(0.55);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not a number"));
    // The 7 was set by the Integer case above. Text that isn't a number must leave it alone and
    // must not write a 0.
    EXPECT_EQ(animator->getInteger("Count"), 7);
    EXPECT_EQ(logged().back().outcome, ReactionOutcome::Skipped);

    // Without a controller the entry is logged at dispatch and never acts.
    auto* plain = reactionObject("Plain", {entry(ReactionType::Animation, "Plain")});
    plain->gameObject()->addComponent<engine::Animator>();
    raise("Plain");
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "No animator with a controller on Plain"));
    EXPECT_EQ(logged().back().outcome, ReactionOutcome::Skipped);
}

TEST_F(ReactionKindsTest, CustomAnimationPlaysTheTweensOfItsIdAndTimesHintsByThem) {
    auto* box = reactionObject("Box", {entry(ReactionType::CustomAnimation, "Lift", 0.25f)});
    auto* tweens = box->gameObject()->addComponent<game::CustomAnimationObject>();
    game::CustomAnimationObject::AnimationType lift;
    lift.reactionId = "Lift";
    lift.timeLength = 1.5f;
    lift.translateType = game::CustomAnimationObject::AnimationType::TranslateType::TranslateOut;
    lift.translateOffset = {0, 2, 0};
    lift.typeOfTranslate = engine::Ease::Linear;
    // A copy under another id on the same player. Its 4 s would show in the playing time if tweens
    // weren't picked by id.
    game::CustomAnimationObject::AnimationType other = lift;
    other.reactionId = "Other";
    other.timeLength = 4;
    tweens->animations = {lift, other};

    // 0.25 s of delay plus the 1.5 s of Lift make 1.75 s. The 4 s tween has another id and isn't
    // counted.
    EXPECT_FLOAT_EQ(box->CalculateDelay("Lift"), 1.75f) << "its delay and the longest tween of the id";
    raise("Lift");
    // Counted from the raise, the checks fall at 0.2, 0.3 and 1.9 s, around the start at 0.25 s
    // and the end at 1.75 s.
    seconds(0.2);
    EXPECT_FALSE(tweens->isAnimating);
    seconds(0.1);
    EXPECT_TRUE(tweens->isAnimating);
    seconds(1.6);
    EXPECT_FALSE(tweens->isAnimating);
    EXPECT_NEAR(box->transform().position().y, 2.0f, 1e-5f);

    auto* bare = reactionObject("Bare", {entry(ReactionType::CustomAnimation, "Lift")});
    EXPECT_FLOAT_EQ(bare->CalculateDelay("Lift"), 0.0f) << "no tween player: the entry is left out";
}

TEST_F(ReactionKindsTest, SkeletalEntriesPlayOnTheirSkeletonWithItsSettings) {
    ReactionEvent fly = entry(ReactionType::SpineAnimation, "Fly", 0.3f);
    fly.animationName = "Fly";
    fly.loop = true;
    fly.timeScale = 2;
    fly.startFromFrame = 15;
    fly.skinName = "default";
    fly.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    auto* moth = reactionObject("Moth", {fly});
    // The object is hidden before the raise, so the test also shows that an inactive object
    // answers and is switched on when the delay is out, not sooner.
    moth->gameObject()->setActive(false);
    engine::SkeletonAnimation* skeleton = skeletonOn(moth->gameObject());
    // Fly lasts 2 s and plays at double speed: 0.3 + 2 / 2 = 1.3 s. Looping doesn't lengthen it.
    EXPECT_FLOAT_EQ(moth->CalculateDelay("Fly"), 0.3f + 2 / 2.0f) << "the animation's length over its time scale";

    raise("Fly");
    // The skeleton is stored in the entry at the raise, while the play itself is still waiting for
    // its 0.3 s.
    EXPECT_EQ(moth->reactionEvents[0].objectWithSpineAnimation.get(), skeleton) << "the own skeleton stays in the entry";
    seconds(0.25);
    EXPECT_FALSE(moth->gameObject()->activeSelf());
    seconds(0.1);
    EXPECT_TRUE(moth->gameObject()->activeSelf()) << "the skeleton's object is switched on to play";
    EXPECT_EQ(playing(skeleton), "Fly");
    EXPECT_EQ(moth->spineAnimationName, "Fly");
    EXPECT_TRUE(skeleton->loop);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 2);
    EXPECT_EQ(skeleton->initialSkin, "default");
    EXPECT_EQ(skeleton->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
    ReactionEvent jump = fly;
    jump.reactionId = "Jump";
    // No delay, so the track time is read before a frame can move it on: 15 / 30 = 0.5 s.
    jump.delay = 0;
    moth->reactionEvents.push_back(jump);
    raise("Jump");
    EXPECT_FLOAT_EQ(skeleton->state()->current(0)->trackTime, 0.5f) << "from frame 15 of 30 a second";

    // Another object's skeleton, or none at all.
    auto* elsewhere = world().createObject("Elsewhere");
    engine::SkeletonAnimation* other = skeletonOn(elsewhere);
    ReactionEvent rest = entry(ReactionType::SpineAnimation, "Rest");
    // With this flag off the entry plays on the skeleton it names. The copy below names none,
    // which is an error in the log.
    rest.spineAnimationOnThisObject = false;
    rest.objectWithSpineAnimation = other;
    rest.animationName = "Rest";
    ReactionEvent empty = rest;
    empty.reactionId = "Empty";
    empty.objectWithSpineAnimation = {};
    reactionObject("Pointer", {rest, empty});
    raise("Rest");
    EXPECT_EQ(playing(other), "Rest");
    // Fly still plays on the moth, so an entry aimed at another skeleton leaves this one's track
    // alone.
    EXPECT_EQ(playing(skeleton), "Fly");
    engine::LogCapture log;
    raise("Empty");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Object with spine animation is empty"));
}

// Counted from the first raise, Now acts at 0.1 + 0.2 = 0.3 s and Slow would act at 1 s. The check
// at 1.3 s tells the two outcomes apart: Rest if Slow was cancelled, Fly if it still ran.
TEST_F(ReactionKindsTest, AnOverridingPlayCancelsTheEarlierOneStillWaiting) {
    ReactionEvent slow = entry(ReactionType::SpineAnimation, "Slow", 1.0f);
    slow.animationName = "Fly";
    ReactionEvent now = entry(ReactionType::SpineAnimation, "Now", 0.2f);
    now.animationName = "Rest";
    now.overrideOtherAnims = true;
    // The same play without the override flag. It acts at 0.3 s too, but Slow still follows at 1 s
    // and has the last word.
    ReactionEvent plain = now;
    plain.reactionId = "Plain";
    plain.overrideOtherAnims = false;
    auto* moth = reactionObject("Moth", {slow, now, plain});
    engine::SkeletonAnimation* skeleton = skeletonOn(moth->gameObject());

    raise("Slow");
    seconds(0.1);
    raise("Now");
    seconds(1.2);
    EXPECT_EQ(playing(skeleton), "Rest") << "the slow play was stopped before it started";

    raise("Slow");
    seconds(0.1);
    raise("Plain");
    seconds(1.2);
    EXPECT_EQ(playing(skeleton), "Fly") << "without override both play, the slow one last";
}

TEST_F(ReactionKindsTest, SkeletalFadesRunAFrameAtATimeAndCanHideTheSkeleton) {
    ReactionEvent fade = entry(ReactionType::SpineAnimation, "Fade");
    fade.animationName = "Fly";
    fade.fadeIn = true;
    // The alpha added per frame: 1 / 0.05 makes 20 frames for a full fade, and the tests count in
    // frames for that reason.
    fade.fadeSpeed = 0.05f;
    fade.fadeOutAfter = 2;
    fade.disableAfterFadeOut = true;
    auto* moth = reactionObject("Moth", {fade});
    engine::SkeletonAnimation* skeleton = skeletonOn(moth->gameObject());

    // The first step of the fade is taken inside the raise, so the alpha is 0.05 at once and 0.55
    // ten frames later.
    raise("Fade");
    EXPECT_NEAR(skeleton->color.a, 0.05f, 1e-4f) << "the fade-in starts from 0";
    frames(10);
    EXPECT_NEAR(skeleton->color.a, 0.55f, 1e-3f);
    frames(10);
    EXPECT_NEAR(skeleton->color.a, 1.0f, 1e-3f);
    // The 20 frames already run are taken off, which brings the clock to 2 s after the raise,
    // where the fade-out is due.
    seconds(2.0 - 20 / 60.0);
    EXPECT_TRUE(moth->gameObject()->activeSelf());
    // 18 of the 20 fade-out frames leave an alpha of about 0.1, still visible. The six after them
    // pass the end, and the object is switched off.
    frames(18);
    EXPECT_TRUE(moth->gameObject()->activeSelf()) << "still fading out";
    EXPECT_LT(skeleton->color.a, 0.2f);
    frames(6);
    EXPECT_FALSE(moth->gameObject()->activeSelf()) << "hidden about 20 frames after the 2 s";
}

TEST_F(ReactionKindsTest, RandomSkeletalPicksSkipAnEmptyListAndPlayTheirSound) {
    ReactionEvent random = entry(ReactionType::SpineAnimation, "Random");
    random.playRandomAnimations = true;
    // A list of one name makes the random pick certain, so the test can ask for Rest by name.
    random.randomAnimationNames = {"Rest"};
    random.playRandomSpineSound = true;
    random.randomSpineSounds = {{"ButtonArrow", 0.5f}};
    // Keeps its sound but has no names. Without an animation to pick, the whole entry is skipped.
    ReactionEvent none = random;
    none.reactionId = "None";
    none.randomAnimationNames.clear();
    ReactionEvent soundless = random;
    soundless.reactionId = "Soundless";
    // The opposite case: a name but no sounds. The missing sound gives a warning and the entry
    // still counts as acted.
    soundless.randomSpineSounds.clear();
    auto* moth = reactionObject("Moth", {random, none, soundless});
    engine::SkeletonAnimation* skeleton = skeletonOn(moth->gameObject());
    EXPECT_FLOAT_EQ(moth->CalculateDelay("None"), 0.0f) << "no name to time: the delay alone";

    raise("Random");
    EXPECT_EQ(playing(skeleton), "Rest");
    EXPECT_EQ(moth->spineAnimationName, "Rest");
    EXPECT_EQ(logged().back().outcome, ReactionOutcome::Acted);

    engine::LogCapture log;
    raise("Soundless");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no random sound for animation Rest"));
    EXPECT_EQ(logged().back().outcome, ReactionOutcome::Acted) << "the animation still plays";

    // Rest is still on the track from the earlier raises. Cleared here, an empty track afterwards
    // proves that None started nothing.
    skeleton->clearTracks();
    raise("None");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no skeletal animations to pick from"));
    EXPECT_EQ(playing(skeleton), "");
    EXPECT_EQ(logged().back().outcome, ReactionOutcome::Skipped);
}
