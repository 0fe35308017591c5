// The tween player: its four channels with their easing and directions, end
// values, chaining, timed calls and starts that take over a running tween.
#include "support/LevelTestUtil.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/reactions/CustomAnimationObject.h"

using namespace level_test;
using game::CustomAnimationObject;
using Tween = game::CustomAnimationObject::AnimationType;

namespace {

// Shared by all Marker components, in the order their calls arrive. SetUp empties it so that one
// test's calls don't show up in the next.
std::vector<std::string> fired;

class Marker : public engine::Behaviour {
public:
    void Mark(std::string what) { fired.push_back(what); }
};

// Builds a list with one call, which names its method by text. The target therefore needs a Marker
// component by the time the call fires, and Marker must be registered.
engine::PersistentCallList mark(engine::GameObject* target, const std::string& what) {
    engine::PersistentCall c;
    c.target = target;
    c.method = "Mark";
    c.argument = what;
    engine::PersistentCallList list;
    list.calls.push_back(c);
    return list;
}

// A tween with nothing but an id and a length. The tests switch on the channels they need, and one
// left alone moves nothing.
Tween tween(const std::string& id, float length) {
    Tween t;
    t.reactionId = id;
    t.timeLength = length;
    return t;
}

} // namespace

class CustomAnimationObjectTest : public LevelFixture {
protected:
    // This hides the base's static function of the same name, so the base has to be called by
    // hand. The registration runs once for the suite, before a call can look up Mark.
    static void SetUpTestSuite() {
        LevelFixture::SetUpTestSuite();
        engine::TypeRegistry::instance().addComponent<Marker, engine::Behaviour>("TweenTest.Marker").method("Mark", &Marker::Mark);
    }
    void SetUp() override {
        LevelFixture::SetUp();
        fired.clear();
        startEngine();
        object = world().createObject("Box");
        // A start away from the origin tells an offset from an absolute position, and a tinted
        // colour would show a fade that overwrote more than alpha.
        object->transform().setPosition({1, 2, 0});
        sprite = object->addComponent<engine::SpriteRenderer>();
        sprite->color = {0.3f, 0.6f, 0.9f, 1};
        player = object->addComponent<CustomAnimationObject>();
        frames(1);
    }

    engine::GameObject* object = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    CustomAnimationObject* player = nullptr;
};

TEST_F(CustomAnimationObjectTest, EachChannelRunsAlongItsCurveAndEndsOnItsEndValue) {
    Tween fade = tween("Go", 1);
    fade.fadeType = Tween::FadeType::FadeOut;
    fade.typeOfFade = engine::Ease::Linear;
    fade.spriteRenderer = sprite;
    fade.minMaxOpacity = {0.2f, 0.9f};
    // TranslateIn runs backwards: from y 2 the object jumps to 2 + 4 = 6 and eases home to 2.
    // ScaleOut and RotateOut below go the other way, from the present value to that value plus the
    // offset.
    fade.translateType = Tween::TranslateType::TranslateIn;
    fade.typeOfTranslate = engine::Ease::EaseInQuad;
    fade.translateOffset = {0, 4, 0};
    fade.scaleType = Tween::ScaleType::ScaleOut;
    fade.typeOfScale = engine::Ease::EaseOutCubic;
    fade.offsetScale = {1, 1, 0};
    fade.rotationType = Tween::RotationType::RotateOut;
    fade.typeOfRotation = engine::Ease::Linear;
    fade.offsetRotation = {0, 0, 90};
    player->animations = {fade};

    // The first step is taken inside this call, which is why the next checks hold before a frame
    // has run.
    player->PlayCustomAnimation("Go");
    EXPECT_FLOAT_EQ(sprite->color.a, 0.9f) << "a fade-out starts at the highest alpha";
    EXPECT_NEAR(object->transform().position().y, 6.0f, 1e-5f) << "a move in jumps to start + offset at once";
    EXPECT_TRUE(player->isAnimating && player->isFading && player->isTranslating && player->isScaling && player->isRotating);

    // Halfway through the 1 s tween, each channel shows its own curve: alpha 0.9 - 0.35 = 0.55, y
    // 6 - 1 = 5, x scale 1.875 and 45 degrees.
    frames(30); // the step at 0.5 s
    EXPECT_NEAR(sprite->color.a, 0.9f - 0.7f * 0.5f, 1e-3f);
    EXPECT_NEAR(object->transform().position().y, 6.0f - 4.0f * 0.25f, 1e-3f) << "ease-in quad at 0.5 is 0.25";
    EXPECT_NEAR(object->transform().localScale().x, 1.0f + 0.875f, 1e-3f) << "ease-out cubic at 0.5 is 0.875";
    EXPECT_NEAR(object->transform().localEulerAngles().z, 45.0f, 0.1f);

    // Frame 61 is past the full second. The end values are set outright, so the alpha can be
    // compared exactly.
    frames(31);
    EXPECT_FALSE(player->isAnimating || player->isFading || player->isTranslating || player->isScaling || player->isRotating);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.2f) << "exactly the lowest alpha";
    EXPECT_FLOAT_EQ(sprite->color.r, 0.3f);
    EXPECT_FLOAT_EQ(sprite->color.b, 0.9f) << "the colour is the one captured at the start";
    EXPECT_NEAR(object->transform().position().y, 2.0f, 1e-5f) << "a move in ends where it started";
    EXPECT_NEAR(object->transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(object->transform().localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(CustomAnimationObjectTest, StartsActivateTheObjectAndShortTweensEndAtTheFirstStep) {
    // A length far below one frame is used up by the step inside the play call, so the tween is
    // over when the call returns, with the x scale at 1 + 2 = 3.
    Tween quick = tween("Go", 0.001f);
    quick.scaleType = Tween::ScaleType::ScaleOut;
    quick.offsetScale = {2, 0, 0};
    player->animations = {quick};
    object->setActive(false);
    player->PlayCustomAnimation("Go");
    EXPECT_TRUE(object->activeSelf()) << "the first step switches the object on";
    EXPECT_FALSE(player->isAnimating);
    EXPECT_NEAR(object->transform().localScale().x, 3.0f, 1e-5f);

    engine::LogCapture log;
    // An id with no tween in the list is reported in the log and starts nothing.
    player->animations.clear();
    player->PlayCustomAnimation("Go");
    EXPECT_TRUE(log.contains("invalid animation"));
}

TEST_F(CustomAnimationObjectTest, ChainsAndTimedCallsOutliveTheTweenThatStartedThem) {
    Tween loop = tween("Loop", 0.5f);
    loop.translateType = Tween::TranslateType::TranslateOut;
    loop.translateOffset = {1, 0, 0};
    loop.playAnimationAfter = true;
    // The index points into player->animations, so 0 is Loop's own place in the list assigned
    // below.
    loop.animationAfterIndex = 0; // itself
    Tween timed = tween("Timed", 1);
    timed.enableEvents = true;
    // The second call is due at 2 s, a full second after the tween has ended, so timed calls can't
    // be tied to the tween's run.
    timed.listOfEventsInTime = {{0.5f, mark(object, "half")}, {2, mark(object, "late")}};
    object->addComponent<Marker>();
    Tween lost = tween("Lost", 0.1f);
    lost.playAnimationAfter = true;
    lost.animationAfterIndex = 7;
    player->animations = {loop, timed, lost};

    player->PlayCustomAnimation("Loop");
    // Three passes of 0.5 s are done by 1.5 s, each adding 1 to x: 1, 2, 3, 4. The fourth is under
    // way at 1.6 s.
    seconds(1.6);
    EXPECT_TRUE(player->isAnimating) << "a tween chained to itself repeats";
    EXPECT_GT(object->transform().position().x, 3.9f) << "each pass moves on from where the last ended";

    // Timed starts while Loop is still repeating and takes over from it. If Loop went on, the
    // player would still be animating at the end of this test.
    player->PlayCustomAnimation("Timed");
    seconds(0.55);
    EXPECT_EQ(fired, std::vector<std::string>{"half"});
    seconds(1.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"half", "late"})) << "after the tween's own end";

    engine::LogCapture log;
    // Lost chains to index 7 in a list of three. After its 0.1 s the player logs the error and
    // comes to rest.
    player->PlayCustomAnimation("Lost");
    seconds(0.2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no tween at index 7"));
    EXPECT_FALSE(player->isAnimating);
}

TEST_F(CustomAnimationObjectTest, TwoTweensOfOneIdBothStartAndTheirChannelsAdd) {
    Tween move = tween("Go", 1);
    move.translateType = Tween::TranslateType::TranslateOut;
    move.translateOffset = {2, 0, 0};
    move.typeOfTranslate = engine::Ease::Linear;
    // The second tween of the id starts in the same call and its settings replace the first one's,
    // but the translating flag that the first one set stays on.
    Tween grow = tween("Go", 0.5f);
    grow.scaleType = Tween::ScaleType::ScaleOut;
    grow.offsetScale = {1, 0, 0};
    grow.typeOfScale = engine::Ease::Linear;
    player->animations = {move, grow};

    player->PlayCustomAnimation("Go");
    EXPECT_TRUE(player->isTranslating && player->isScaling);
    // The 0.5 s of the second tween count here, not the 1 s of the first. The x position stays at
    // 1 because the translation now runs with the second tween's zero offset.
    seconds(0.6);
    EXPECT_FALSE(player->isAnimating) << "the second tween's length ends both";
    EXPECT_NEAR(object->transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(object->transform().position().x, 1.0f, 1e-5f)
        << "the move went on under the second tween's settings, which move nothing";
    // Dividing by a length of 0 has no useful result, so the easing gives its end value of 1
    // whatever time has passed.
    EXPECT_FLOAT_EQ(CustomAnimationObject::CalculateEasing(0.25f, 0, engine::Ease::EaseInQuad), 1.0f)
        << "no length: at the end";
}
