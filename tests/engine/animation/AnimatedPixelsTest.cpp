// Clips that key what a renderer draws, read back from the software target.
#include "AnimationTestUtil.h"
#include "engine/render/RenderTestUtil.h"

using namespace rendertest;

namespace {

// Joins the render fixture to JSON documents served by address. The step is set only after the
// base SetUp has run, and at 1/8 s each draw lands exactly on the eighths where the clips below
// have their keys.
struct AnimatedPixels : RenderFixture {
    animtest::Documents docs;
    void SetUp() override {
        RenderFixture::SetUp();
        registerEngineTypes();
        loop.setFixedFrameStep(animtest::kStep);
    }
    // Wraps the clip in a controller of one layer and one state, so it plays with no parameter or
    // transition. The clip's own document is added before this is called.
    Animator* animate(GameObject* go, const std::string& clip) {
        docs.add("ctl/" + clip, R"({"layers": [{"states": [{"name": "S", "clip": ")" + clip + R"("}]}]})");
        auto* a = go->addComponent<Animator>();
        a->setController(AnimationSource::controller("ctl/" + clip));
        return a;
    }
};

} // namespace

TEST_F(AnimatedPixels, AClipKeysASpritesColour) {
    // Red to blue over one second, alpha held.
    docs.add("clips/Tint", R"({"length": 1, "curves": [
        {"component": "SpriteRenderer", "property": "color.r",
         "curve": {"keys": [{"time": 0, "value": 1, "outTangent": -1}, {"time": 1, "value": 0, "inTangent": -1}]}},
        {"property": "color.g", "curve": {"keys": [{"time": 0, "value": 0}]}},
        {"property": "color.b",
         "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}}]})");
    addCamera("Cam", {0, 0, 0, 1});
    SpriteRenderer* r = addSprite("Lamp", kWhite);
    animate(r->gameObject(), "clips/Tint");

    // Red is 1 - 0.125 = 0.875, or 223 of 255, and blue 0.125, or 32. Green reaches 0 although its
    // curve names no component.
    draw(); // t = 1/8
    EXPECT_TRUE(near(at({0, 0, 0}), {223, 0, 32, 255})) << ::testing::PrintToString(at({0, 0, 0}));
    for (int i = 0; i < 3; ++i) draw(); // t = 1/2
    EXPECT_TRUE(near(at({0, 0, 0}), {128, 0, 128, 255})) << ::testing::PrintToString(at({0, 0, 0}));
    for (int i = 0; i < 6; ++i) draw(); // past the end: held
    EXPECT_TRUE(near(at({0, 0, 0}), kBlue)) << ::testing::PrintToString(at({0, 0, 0}));
    EXPECT_TRUE(near(at({4, 4, 0}), kBlack)); // outside the sprite
}

TEST_F(AnimatedPixels, StepsSwapSpritesAndSwitchObjects) {
    SpriteSource::set([](const std::string& address) -> std::shared_ptr<const SpriteImage> {
        if (address == "Red") return solidSprite(kRed);
        if (address == "Green") return solidSprite(kGreen);
        return nullptr;
    });
    // The sprite keys stand out of time order on purpose; Red must still come first. Paths start
    // at the animator's object, so Dot has to be its child.
    docs.add("clips/Swap", R"({"length": 1, "loop": true,
        "sprites": [{"path": "", "keys": [{"time": 0.5, "sprite": "Green"}, {"time": 0, "sprite": "Red"}]}],
        "active": [{"path": "Dot", "keys": [{"time": 0, "value": false}, {"time": 0.75, "value": true}]}]})");
    addCamera("Cam", {0, 0, 0, 1});
    SpriteRenderer* r = addSprite("Sign", kWhite);
    SpriteRenderer* dot = addSprite("Dot", kBlue, {3, 3, 0});
    dot->gameObject()->setParent(r->gameObject());
    animate(r->gameObject(), "clips/Swap");

    // Running totals are 1, 4, 6 and 8 frames: 0.125 s, then exactly on the keys at 0.5 and 0.75,
    // then 1.0, which loops to 0 and brings back Red and the hidden dot.
    const struct {
        int frames;
        Rgba8 sign;
        bool dotShown;
    } steps[] = {{1, kRed, false}, {3, kGreen, false}, {2, kGreen, true}, {2, kRed, false}};
    int t = 0;
    for (const auto& s : steps) {
        for (int i = 0; i < s.frames; ++i) draw();
        t += s.frames;
        EXPECT_TRUE(near(at({0, 0, 0}), s.sign)) << "frame " << t << ": " << ::testing::PrintToString(at({0, 0, 0}));
        EXPECT_EQ(near(at({3, 3, 0}), kBlue), s.dotShown) << "frame " << t;
    }
}
