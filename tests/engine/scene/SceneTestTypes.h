/*
 * Supplies the components and the base fixture that the scene tests build on. SceneTestComponent
 * carries fields of many kinds and writes its callbacks to the journal, and registration gives it
 * the name by which scene files refer to it. SceneFixture joins the parts: it owns the clock and
 * the frame loop, registers the types and empties the journal around each test.
 */
#pragma once
// Component types for the scene tests, registered by the tests themselves.

#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/ContentRef.h"
#include "engine/scene/SceneTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {

using namespace engine;

// Callbacks of every SceneTestComponent, as "Object:callback".
inline std::vector<std::string>& journal() {
    // A static inside an inline function is one object for the whole program, so each test file
    // that includes this header sees the same list.
    static std::vector<std::string> entries;
    return entries;
}

class SceneTestComponent : public Behaviour {
public:
    int number = 0;
    float speed = 1.5f;
    std::string label;
    Vec3 offset{};
    Handle<GameObject> target;
    Handle<SceneTestComponent> partner;
    std::vector<Handle<GameObject>> targets;
    ContentRef content;
    PersistentCallList onUse;

    std::string targetAtAwake; // what `target` named when awake ran

    void awake() override {
        targetAtAwake = target ? target->name() : "-";
        note("awake");
    }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void onDestroy() override { note("destroy"); }
    void use() { onUse.invoke(); }
    void setNumber(int n) { number = n; }
    int doubled() const { return number * 2; }

private:
    // Uses the object's name at the time of the callback, so a renamed object is journalled under
    // its new name from then on.
    void note(const char* what) { journal().push_back(gameObject()->name() + ":" + what); }
};

// Moved earlier in the wake order by a test.
class SceneTestManager : public SceneTestComponent {};

// A plain component: no enabled flag.
class SceneTestMarker : public Component {
public:
    int value = 0;
};

// Not registered: copies leave it out.
class SceneTestUnregistered : public Component {};

// Runs for every SceneFixture, so the registry, a single shared instance, gets the same
// registrations again with each test in a process.
inline void registerSceneTestTypes() {
    registerSceneTypes();
    auto& reg = TypeRegistry::instance();
    reg.addComponent<SceneTestComponent, Behaviour>("SceneTestComponent")
        .field("number", &SceneTestComponent::number)
        .field("speed", &SceneTestComponent::speed)
        .field("label", &SceneTestComponent::label)
        .field("offset", &SceneTestComponent::offset)
        .field("target", &SceneTestComponent::target)
        .field("partner", &SceneTestComponent::partner)
        .field("targets", &SceneTestComponent::targets)
        .field("content", &SceneTestComponent::content)
        .field("onUse", &SceneTestComponent::onUse)
        .property("doubled", &SceneTestComponent::doubled)
        .method("Use", &SceneTestComponent::use)
        .method("SetNumber", &SceneTestComponent::setNumber);
    // Names SceneTestComponent as its base, which is registered just above.
    reg.addComponent<SceneTestManager, SceneTestComponent>("SceneTestManager");
    reg.addComponent<SceneTestMarker, Component>("SceneTestMarker").field("value", &SceneTestMarker::value);
}

// A running frame loop on a fake clock with the test types registered.
struct SceneFixture : ::testing::Test {
    // Must stay above `loop`, which is given its address and is destroyed first.
    FakeClock clock;
    FrameLoop loop{&clock, 1};

    SceneFixture() {
        loop.setFixedFrameStep(1.0f / 60.0f);
        registerSceneTestTypes();
        journal().clear();
    }
    ~SceneFixture() override { journal().clear(); }

    World& world() { return loop.world(); }
};

// An empty name gives the fixtures folder itself with a trailing slash, which serves as a content
// root.
inline std::string fixturePath(const std::string& name) {
    return std::string(DESKBOUND_SOURCE_DIR) + "/tests/engine/scene/fixtures/" + name;
}

} // namespace scenetest
