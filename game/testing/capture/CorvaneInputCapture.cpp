/*
 * Turns raw pointer state into one InputEvent per finished gesture. update picks the input source
 * and calls pointerDown, which stores the start position, time and object; pointerUp combines
 * these with the release point, and send adds the time and scene before handing the event to the
 * server. pointerActive_ links the two halves: a release without a recorded press sends nothing.
 */
#include "game/testing/capture/CorvaneInputCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/testing/protocol/InputEvent.h"
#include "game/testing/resolution/CorvaneObjectResolver.h"
#include "game/testing/server/CorvaneServer.h"

namespace game::testing {

namespace {

// With a null id the three strings keep what they held, so a gesture on no tagged object is still
// sent with those fields at their defaults.
void describe(const CorvaneTestId* id, std::string& objectId, std::string& name, std::string& type) {
    if (!id) return;
    objectId = id->testId;
    name = id->gameObject()->name();
    type = CorvaneInputCapture::GetObjectType(*id->gameObject());
}

} // namespace

std::string CorvaneInputCapture::GetObjectType(const engine::GameObject& object) {
    // The first match wins, so the order matters: an object with both a Button and a ScrollRect is
    // reported as "Button".
    if (object.getComponent<engine::Button>()) return "Button";
    if (object.getComponent<engine::InputField>()) return "InputField";
    if (object.getComponent<engine::Toggle>()) return "Toggle";
    if (object.getComponent<engine::Slider>()) return "Slider";
    if (object.getComponent<engine::ScrollRect>()) return "ScrollRect";
    return "GameObject"; // the toolkit has no drop-down list
}

void CorvaneInputCapture::awake() {
    server_ = gameObject()->getComponent<CorvaneServer>();
    if (!server_) {
        engine::Log::error("CorvaneUTester", "CorvaneInputCapture needs a CorvaneServer on the same object; nothing is captured.");
        setEnabled(false);
    }
}

void CorvaneInputCapture::update() {
    engine::InputSystem* input = engine::InputSystem::current();
    if (!isCapturing || !server_ || !input) return;
    if (input->touchCount() > 0) {
        const engine::Touch& touch = input->touch(0);
        switch (touch.phase) {
        case engine::TouchPhase::Began: pointerDown(touch.position); break;
        case engine::TouchPhase::Ended: pointerUp(touch.position); break;
        case engine::TouchPhase::Canceled:
            // A cancelled touch sends no event, and clearing the flag makes a later release
            // without a new press do nothing.
            pointerActive_ = false;
            pointerDownResolved_ = {};
            break;
        default: break;
        }
        // While there is any touch the mouse is not read, so one gesture cannot be recorded from
        // both sources.
        return;
    }
    const engine::Mouse& mouse = input->mouse();
    if (mouse.left().downThisFrame())
        pointerDown(mouse.position());
    else if (mouse.left().upThisFrame() && pointerActive_)
        pointerUp(mouse.position());
}

void CorvaneInputCapture::pointerDown(engine::Vec2 position) {
    pointerStartPosition_ = position;
    pointerStartTime_ = engine::Time::realtimeSinceStartup();
    pointerActive_ = true;
    // Resolved at the press because the scene may look different by the time of the release.
    pointerDownResolved_ = CorvaneObjectResolver::Resolve(position);
}

void CorvaneInputCapture::pointerUp(engine::Vec2 position) {
    if (!pointerActive_) return;
    pointerActive_ = false;
    InputEvent event;
    event.duration = static_cast<float>(engine::Time::realtimeSinceStartup() - pointerStartTime_);
    // The main position is where the press began, for taps too; the release point is stored only
    // for a swipe.
    event.positionX = pointerStartPosition_.x;
    event.positionY = pointerStartPosition_.y;
    describe(pointerDownResolved_.get(), event.objectId, event.objectName, event.objectType);
    // Straight-line distance from start to release, whatever path lay between. From (100,100) to
    // (130,139) is about 49.2 pixels, a tap; to (130,140) it is exactly 50, a swipe.
    if ((position - pointerStartPosition_).length() < SwipeThreshold) {
        event.action = "tap";
    } else {
        event.action = "swipe";
        event.endPositionX = position.x;
        event.endPositionY = position.y;
        describe(CorvaneObjectResolver::ResolveDragEnd(position), event.endObjectId, event.endObjectName,
                 event.endObjectType);
    }
    pointerDownResolved_ = {};
    send(event);
}

void CorvaneInputCapture::send(InputEvent& event) {
    // Converts microseconds to milliseconds, so 1500000 becomes 1500.
    event.timestamp = engine::Time::utcUnixMicros() / 1000;
    const engine::World& world = gameObject()->world();
    const engine::SceneInfo* scene = world.scene(world.activeScene());
    // Without an active scene the event still goes out, with an empty scene name.
    event.sceneName = scene ? scene->name : std::string();
    if (CorvaneServer* server = server_.get()) server->BroadcastInputEvent(event);
}

} // namespace game::testing
