/*
 * Drives Animator controllers built from JSON through the fixture's frame loop and checks state,
 * time, pose and callbacks after given numbers of frames. Parameters are set between frames and
 * take effect when the next frame evaluates the transitions; play, by contrast, changes the state
 * at once. The first and fifth tests share the door clips. Expected times rest on the 1/8 s step,
 * so a change to kStep changes nearly all the numbers here.
 */
#include "AnimationTestUtil.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <functional>

using namespace animtest;

namespace {

// Door: Idle -(Open and not Locked)-> Opening -(exit time 1)-> Open
//       -(Locked, 0.25 s fade)-> Idle; any state -(Reset)-> Idle.
void addDoor(Documents& docs) {
    docs.add("clips/Idle", R"({"length": 1, "loop": true, "curves": [
        {"property": "localPosition.x", "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]}}]})");
    docs.add("clips/Opening", R"({"length": 0.5, "curves": [
        {"property": "localPosition.y", "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                                           {"time": 0.5, "value": 1, "inTangent": 2}]}}]})");
    docs.add("clips/Open", R"({"length": 1, "loop": true, "curves": [
        {"property": "localPosition.y", "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}}]})");
    // A transition needs all its conditions to hold, and one without a duration switches at once.
    // "Open" names both a trigger and a state; conditions mean the parameter, from and to mean the
    // state.
    docs.add("ctl/Door", R"({
        "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Locked", "type": "Bool"},
                       {"name": "Reset", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "clips/Idle"}, {"name": "Opening", "clip": "clips/Opening"},
                       {"name": "Open", "clip": "clips/Open", "tag": "open"}],
            "transitions": [
                {"from": "Idle", "to": "Opening",
                 "conditions": [{"parameter": "Open", "mode": "If"}, {"parameter": "Locked", "mode": "IfNot"}]},
                {"from": "Opening", "to": "Open", "hasExitTime": true, "exitTime": 1},
                {"from": "Open", "to": "Idle", "duration": 0.25, "conditions": [{"parameter": "Locked", "mode": "If"}]},
                {"from": "AnyState", "to": "Idle", "conditions": [{"parameter": "Reset", "mode": "If"}]}]}]})");
}

// Records enter, update and exit as "enter Opening" etc.
class Recorder : public StateMachineBehaviour {
public:
    // Put in front of each entry, so it brings its own trailing space. It can be filled from
    // controller data once registered as a field.
    std::string label;
    // Not owned. While it is null, entries are dropped, which lets a recorder made from data exist
    // before the test has connected it.
    std::vector<std::string>* log = nullptr;
    void onStateEnter(Animator&, const AnimatorStateInfo& s, int) override { add("enter " + s.name); }
    void onStateUpdate(Animator&, const AnimatorStateInfo& s, int) override { add("update " + s.name); }
    void onStateExit(Animator&, const AnimatorStateInfo& s, int) override { add("exit " + s.name); }
    void add(const std::string& what) {
        if (log) log->push_back(label + what);
    }
};

// Reads the position in update and lateUpdate, to show when animators run.
class OrderProbe : public Behaviour {
public:
    // The start value -1 lies outside the clip's range of 0 to 1, so a callback that never ran
    // cannot pass for a pose.
    float inUpdate = -1, inLateUpdate = -1;
    void update() override { inUpdate = transform().localPosition().x; }
    void lateUpdate() override { inLateUpdate = transform().localPosition().x; }
};

} // namespace

TEST_F(AnimationFixture, ControllerStepsThroughTriggersBoolsAndExitTimesFrameByFrame) {
    addDoor(docs);
    GameObject* door = world().createObject("Door");
    Animator* a = addAnimator(door, "ctl/Door");
    ASSERT_TRUE(a->hasController());

    // One frame of the loop: what is done before it (null for nothing) and what the animator must
    // report after it.
    struct Frame {
        std::function<void()> before;
        const char* state;
        float normalizedTime;
        bool inTransition;
    };
    // Times are normalized: one step is 0.125 of Idle and Open, which last 1 s, but 0.25 of
    // Opening, which lasts 0.5 s. A state entered by a transition shows 0 in that frame and moves
    // on in the next. A trigger stays set while Locked blocks it and is used up when the
    // transition fires. The fade starts in frame 9 and ends two steps later, by which time Idle
    // has played 0.25.
    const Frame table[] = {
        {nullptr, "Idle", 0.125f, false},
        {[&] { a->setBool("Locked", true); a->setTrigger("Open"); }, "Idle", 0.25f, false}, // locked: waits
        {[&] { a->setBool("Locked", false); }, "Opening", 0.0f, false},                     // the trigger fires
        {nullptr, "Opening", 0.25f, false},
        {nullptr, "Opening", 0.5f, false},
        {nullptr, "Opening", 0.75f, false},
        {nullptr, "Open", 0.0f, false}, // exit time 1 reached
        {nullptr, "Open", 0.125f, false},
        {[&] { a->setBool("Locked", true); }, "Open", 0.25f, true}, // 0.25 s fade begins
        {nullptr, "Open", 0.375f, true},
        {nullptr, "Idle", 0.25f, false}, // fade done; Idle played during it
        {[&] { a->setBool("Locked", false); }, "Idle", 0.375f, false}, // the trigger was consumed
        {[&] { a->setTrigger("Open"); }, "Opening", 0.0f, false},
        {[&] { a->setTrigger("Reset"); }, "Idle", 0.0f, false}, // from any state
    };
    int n = 0;
    for (const Frame& f : table) {
        ++n;
        if (f.before) f.before();
        frames(1);
        AnimatorStateInfo info = a->currentStateInfo(0);
        EXPECT_EQ(info.name, f.state) << "frame " << n;
        EXPECT_FLOAT_EQ(info.normalizedTime, f.normalizedTime) << "frame " << n;
        EXPECT_EQ(a->isInTransition(0), f.inTransition) << "frame " << n;
        // Open to Idle is the only door transition with a duration, so Idle is the only state that
        // can be next.
        if (f.inTransition) {
            EXPECT_EQ(a->nextStateInfo(0).name, "Idle") << "frame " << n;
        }
        // Checked one step into Opening: 0.125 s at slope 2.
        if (n == 4) {
            EXPECT_FLOAT_EQ(door->transform().localPosition().y, 0.25f); // Opening's curve, y = 2t
        }
        if (n == 8) {
            EXPECT_FLOAT_EQ(door->transform().localPosition().y, 1.0f);
            EXPECT_TRUE(a->currentStateInfo(0).isTag("open"));
        }
    }
    EXPECT_FLOAT_EQ(a->currentClipLength(0), 1.0f);
}

TEST_F(AnimationFixture, LayersAndCrossFadesBlendTheirClips) {
    // The clips hold constant values, so x depends only on the weights and not on how long a state
    // has played.
    docs.add("clips/X0", R"({"length": 1, "loop": true, "curves": [{"property": "localPosition.x",
        "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]}}]})");
    docs.add("clips/X4", R"({"length": 1, "loop": true, "curves": [{"property": "localPosition.x",
        "curve": {"keys": [{"time": 0, "value": 4}, {"time": 1, "value": 4}]}}]})");
    docs.add("clips/X10", R"({"length": 1, "loop": true, "curves": [{"property": "localPosition.x",
        "curve": {"keys": [{"time": 0, "value": 10}, {"time": 1, "value": 10}]}}]})");
    docs.add("ctl/Layers", R"({"layers": [
        {"name": "Base", "states": [{"name": "A", "clip": "clips/X0"}, {"name": "C", "clip": "clips/X4"}]},
        {"name": "Over", "weight": 0.5, "states": [{"name": "Empty"}, {"name": "B", "clip": "clips/X10"}]}]})");
    GameObject* go = world().createObject("Blend");
    Animator* a = addAnimator(go, "ctl/Layers");
    frames(1);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0.0f);

    // "B" is only on the second layer: play finds it there.
    ASSERT_TRUE(a->play("B"));
    // No frame has run since play, yet the state has already changed.
    EXPECT_EQ(a->currentStateInfo(1).name, "B");
    EXPECT_FALSE(a->hasState(0, "B"));
    frames(1);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 5.0f); // half of layer 2 over 0
    // With the upper layer at weight 0, x shows the cross-fade on layer 0 alone. After 0.25 of 0.5
    // s it is halfway from 0 to 4; two more frames finish it.
    a->setLayerWeight(a->layerIndex("Over"), 0);
    ASSERT_TRUE(a->crossFade("C", 0.5f));
    frames(2); // a quarter of a second: C at half weight on layer 0
    EXPECT_TRUE(a->isInTransition(0));
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 2.0f);
    frames(2);
    EXPECT_FALSE(a->isInTransition(0));
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 4.0f);
    EXPECT_FALSE(a->play("Nowhere"));
}

TEST_F(AnimationFixture, AnimatorsRunAfterUpdateAndBeforeLateUpdate) {
    docs.add("clips/Slide", R"({"length": 1, "curves": [{"property": "localPosition.x",
        "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}}]})");
    docs.add("ctl/Slide", R"({"layers": [{"states": [{"name": "S", "clip": "clips/Slide"}]}]})");
    GameObject* go = world().createObject("Slider");
    auto* probe = go->addComponent<OrderProbe>();
    addAnimator(go, "ctl/Slide");
    // After three frames the clip stands at 0.375. Update ran before the animator in the third
    // frame and so saw the 0.25 left by the second.
    frames(3);
    EXPECT_FLOAT_EQ(probe->inUpdate, 0.25f);      // the pose of the frame before
    EXPECT_FLOAT_EQ(probe->inLateUpdate, 0.375f); // this frame's pose
}

TEST_F(AnimationFixture, SpeedParameterUnscaledTimeAndRebindOnReactivation) {
    docs.add("clips/Slow", R"({"length": 2, "curves": [{"property": "localScale.x",
        "curve": {"keys": [{"time": 0, "value": 1, "outTangent": 1}, {"time": 2, "value": 3, "inTangent": 1}]}}]})");
    docs.add("ctl/Speed", R"({"parameters": [{"name": "Rate", "type": "Float", "defaultFloat": 2},
                                             {"name": "Count", "type": "Int", "defaultInt": 3}],
        "layers": [{"states": [{"name": "Grow", "clip": "clips/Slow", "speed": 0.5, "speedParameter": "Rate"}]}]})");
    GameObject* go = world().createObject("Grower");
    Animator* a = addAnimator(go, "ctl/Speed");
    a->setFloat("Rate", 4); // 0.5 * 4: two seconds of clip per second
    a->setInteger("Count", 7);
    // Two steps are 0.25 s, or 0.5 s of clip at double speed: a quarter of its 2 s, and a scale of
    // 1 + 0.5. With the default Rate of 2 the normalized time would be 0.125.
    frames(2);
    EXPECT_FLOAT_EQ(a->currentStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.5f);

    // Paused game time: only an unscaled animator moves on.
    Time::setTimeScale(0);
    frames(1);
    EXPECT_FLOAT_EQ(a->currentStateInfo(0).normalizedTime, 0.25f);
    a->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The unscaled step is still 0.125 s; at double speed that adds 0.25 s of clip, or 0.125
    // normalized.
    frames(1);
    EXPECT_FLOAT_EQ(a->currentStateInfo(0).normalizedTime, 0.375f);
    // The scale is set by a static call and not on this loop, so it is put back before going on.
    Time::setTimeScale(1);

    // Deactivated and activated again: default state, default parameters.
    go->setActive(false);
    frames(1);
    EXPECT_FLOAT_EQ(a->currentStateInfo(0).normalizedTime, 0.375f);
    go->setActive(true);
    // The reset comes with the activation itself; no frame has run in between.
    EXPECT_FLOAT_EQ(a->currentStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(a->getFloat("Rate"), 2.0f);
    EXPECT_EQ(a->getInteger("Count"), 3);
    // With this set, parameters live through being disabled: Count keeps 9 and does not return to
    // its default of 3.
    a->keepStateOnDisable = true;
    a->setInteger("Count", 9);
    a->setEnabled(false);
    a->setEnabled(true);
    EXPECT_EQ(a->getInteger("Count"), 9);
}

TEST_F(AnimationFixture, StateBehavioursFromDataAndCodeSeeEnterUpdateExit) {
    // The type has to be registered before the controller is set, because the data names it as
    // "TestRecorder" and fills its label.
    StateMachineBehaviour::registerType<Recorder>("TestRecorder").field("label", &Recorder::label);
    addDoor(docs);
    docs.add("ctl/Watched", R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "layers": [{"states": [{"name": "Idle", "clip": "clips/Idle",
                                "behaviours": [{"type": "TestRecorder", "fields": {"label": "data "}}]},
                               {"name": "Opening", "clip": "clips/Opening"}],
                    "transitions": [{"from": "Idle", "to": "Opening", "duration": 0.125,
                                     "conditions": [{"parameter": "Go", "mode": "If"}]}]}]})");
    GameObject* go = world().createObject("Watched");
    Animator* a = addAnimator(go, "ctl/Watched");
    std::vector<std::string> log;
    // Connected only now, so Idle's enter, reported while log was null, is missing from the list
    // below.
    a->getBehaviour<Recorder>()->log = &log;
    auto code = std::make_shared<Recorder>();
    code->label = "code ";
    code->log = &log;
    a->addStateBehaviour(0, "Opening", code);
    frames(1);
    a->setTrigger("Go");
    frames(2);
    // Frame 1 gives the first entry. Frame 2 starts the fade: Opening is entered, then both states
    // update, the old one first. Frame 3 completes the 0.125 s fade, so Idle exits then, not when
    // the fade began, and only Opening updates.
    EXPECT_EQ(log, (std::vector<std::string>{"data update Idle", "code enter Opening", "data update Idle",
                                             "code update Opening", "data exit Idle", "code update Opening"}));
}

TEST_F(AnimationFixture, BadControllersAreLoggedAndPlayNothing) {
    LogCapture logs;
    docs.add("ctl/Broken", "{ not json");
    // Each fault is reported by itself and the rest still loads: the unknown default state gives
    // way to S, and the transition from S to S, with neither conditions nor an exit time, is
    // logged as one that never fires.
    docs.add("ctl/Odd", R"({"parameters": [{"name": "P", "type": "Sideways"}],
        "layers": [{"defaultState": "Gone", "states": [{"name": "S", "clip": "clips/Missing", "speed": "fast"}],
                    "transitions": [{"from": "S", "to": "Nowhere", "conditions": []},
                                    {"from": "S", "to": "S"}]}]})");
    GameObject* go = world().createObject("Broken");
    Animator* broken = addAnimator(go, "ctl/Broken");
    EXPECT_FALSE(broken->hasController());
    // Without a controller, calls and frames must pass without effect, and play returns false.
    broken->setTrigger("Anything");
    EXPECT_FALSE(broken->play("S"));
    frames(2);

    GameObject* other = world().createObject("Odd");
    Animator* odd = addAnimator(other, "ctl/Odd");
    ASSERT_TRUE(odd->hasController());
    frames(2);
    EXPECT_EQ(odd->currentStateInfo(0).name, "S");
    odd->setBool("NoSuch", true);
    // An unknown parameter is not created by setting it; reading it gives false.
    EXPECT_FALSE(odd->getBool("NoSuch"));
    for (const char* text : {"Sideways", "speed", "Gone", "clips/Missing", "Nowhere", "never fires", "NoSuch"})
        EXPECT_TRUE(logs.contains(text)) << text;
}
