/*
 * Plays clips with events on objects that carry an EventProbe and compares the calls it recorded
 * with the expected list. The first two tests go through an Animator and a one-state controller,
 * the third through the Animation component, which plays a clip without a controller. Time moves
 * only through frames(), so every expected time is a number of steps times the step length, times
 * the speed where one is set.
 */
#include "AnimationTestUtil.h"

#include "engine/animation/Animation.h"
#include "engine/log/Log.h"

using namespace animtest;

namespace {

// The events are listed out of time order; the int of each is its rank by time, so a correct run
// reads 0, 1, 2, 3.
const char* kFourHits = R"({"length": 1, "wrapMode": "%WRAP%", "events": [
    {"time": 0.75, "function": "Hit", "int": 3}, {"time": 0, "function": "Hit", "int": 0},
    {"time": 0.25, "function": "Hit", "int": 1}, {"time": 0.5, "function": "Hit", "int": 2}]})";

// The 6 is the length of the placeholder. Should the text lose it, find returns npos and replace
// throws.
std::string withWrap(const char* wrap) {
    std::string s = kFourHits;
    s.replace(s.find("%WRAP%"), 6, wrap);
    return s;
}

// Must match the text that EventProbe::hit writes.
std::vector<std::string> hits(std::initializer_list<int> indices) {
    std::vector<std::string> out;
    for (int i : indices) out.push_back("Hit " + std::to_string(i));
    return out;
}

} // namespace

TEST_F(AnimationFixture, EventsFireOnceEachAtTheirTimeAlsoWhenAFrameJumpsPastSeveral) {
    struct Case {
        const char* name;
        const char* wrap;
        std::vector<float> steps;
        std::vector<std::string> expected;
    };
    // An event fires when time passes or reaches it, and the one at 0 on the first frame. Landing
    // on 0.25 fires 1 once, and the next step starts after it. A loop step of 2.5 s gives two full
    // rounds plus 0, 1, 2. Ping-pong at 1.5 s has turned at 1 and met 3 and 2 again on the way
    // back.
    const Case cases[] = {
        {"frame by frame", "Once", std::vector<float>(12, kStep), hits({0, 1, 2, 3})},
        {"one jump past all", "Once", {0.9f, 0.5f}, hits({0, 1, 2, 3})},
        {"a jump lands on a key", "Once", {0.25f, 0.25f}, hits({0, 1, 2})},
        {"looping, frame by frame", "Loop", std::vector<float>(10, kStep), hits({0, 1, 2, 3, 0, 1})},
        {"looping, jump over two cycles", "Loop", {2.5f}, hits({0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2})},
        {"ping-pong runs back", "PingPong", {1.5f}, hits({0, 1, 2, 3, 3, 2})},
    };
    loop.time().maximumDeltaTime = 10; // let one frame jump seconds
    int n = 0;
    for (const Case& c : cases) {
        // Each row gets its own address, because the clip text differs by wrap mode.
        std::string clip = "clips/Hits" + std::to_string(++n);
        docs.add(clip, withWrap(c.wrap));
        docs.add("ctl/" + clip, R"({"layers": [{"states": [{"name": "S", "clip": ")" + clip + R"("}]}]})");
        GameObject* go = world().createObject(c.name);
        auto* probe = go->addComponent<EventProbe>();
        Animator* a = addAnimator(go, "ctl/" + clip);
        for (float step : c.steps) {
            loop.setFixedFrameStep(step);
            frames(1);
        }
        loop.setFixedFrameStep(kStep);
        EXPECT_EQ(probe->calls, c.expected) << c.name;
        // The rows share one world, so a finished animator is stopped before the next row runs its
        // frames.
        a->setEnabled(false);
    }
}

TEST_F(AnimationFixture, EventArgumentsFollowTheMethodAndUnknownMethodsWarn) {
    LogCapture logs;
    // The method's parameter picks the argument: Note takes the string and leaves the int, Point
    // gets the object found by name, Ping takes nothing. The unknown function costs one warning
    // and no call.
    docs.add("clips/Args", R"({"length": 1, "events": [
        {"time": 0.1, "function": "Note", "string": "ding", "int": 4},
        {"time": 0.2, "function": "Point", "object": "Child"},
        {"time": 0.3, "function": "Ping", "string": "ignored"},
        {"time": 0.4, "function": "NobodyHasThis"}]})");
    docs.add("ctl/Args", R"({"layers": [{"states": [{"name": "S", "clip": "clips/Args"}]}]})");
    GameObject* go = world().createObject("Caller");
    world().createObject("Child", go);
    auto* probe = go->addComponent<EventProbe>();
    addAnimator(go, "ctl/Args");
    frames(8);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Note ding", "Point Child", "Ping"}));
    EXPECT_EQ(logs.count("NobodyHasThis"), 1u);
}

TEST_F(AnimationFixture, LegacyAnimationPlaysOneClipAtAChangingSpeed) {
    docs.add("clips/Turn", R"({"length": 2, "wrapMode": "Loop",
        "curves": [{"property": "localEulerAngles.z",
                    "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 22.5}, {"time": 2, "value": 45, "inTangent": 22.5}]}},
                   {"component": "EventProbe", "property": "level",
                    "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 2, "value": 2, "inTangent": 1}]}}],
        "events": [{"time": 1, "function": "Ping"}]})");
    docs.add("clips/Once", R"({"length": 0.5, "curves": [{"property": "localScale.y",
        "curve": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 2}]}}]})");

    GameObject* wheel = world().createObject("Wheel");
    auto* probe = wheel->addComponent<EventProbe>();
    auto* anim = wheel->addComponent<Animation>();
    anim->setClip(AnimationSource::clip("clips/Turn"));
    anim->play();
    frames(4); // half a second at speed 1
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 11.25f, 1e-3f);
    EXPECT_FLOAT_EQ(probe->level, 0.5f);
    anim->speed = 3; // set each frame by the game: faster
    // Two steps at speed 3 add 0.75 s to 0.5, giving 1.25, and cross the event at 1 on the way.
    frames(2);
    EXPECT_FLOAT_EQ(anim->time(), 1.25f);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Ping"});
    EXPECT_TRUE(TypeRegistry::instance().invoke(*anim, "Stop"));
    frames(2);
    EXPECT_FLOAT_EQ(anim->time(), 1.25f);
    EXPECT_FALSE(anim->isPlaying());

    // A clip wrapping Once stops at its end and holds the last frame.
    GameObject* pop = world().createObject("Pop");
    auto* once = pop->addComponent<Animation>();
    once->setClip(AnimationSource::clip("clips/Once"));
    once->play();
    // Six steps are 0.75 s, past the clip's 0.5 s; normalized time stays at 1 and does not fall
    // back to 0.
    frames(6);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FLOAT_EQ(pop->transform().localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(once->normalizedTime(), 1.0f);
}
