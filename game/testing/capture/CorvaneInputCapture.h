#pragma once
// Sends the player's taps and swipes to every connected driver as "input"
// messages, naming the tagged objects touched. It lives on the test
// server's object (without a server it logs an error and disables itself).
// Each frame while capturing it follows the first touch (began: down,
// ended: up, cancelled: dropped), or else the mouse's left button edges. At
// the down it resolves the object under the pointer; at the up a move
// below SwipeThreshold pixels is a tap, anything longer a swipe whose end
// object comes from the drag-end rule. Replay clears isCapturing while it
// injects input, so replayed input is not echoed. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class CorvaneServer;
class CorvaneTestId;
struct InputEvent;

class CorvaneInputCapture : public engine::Behaviour {
public:
    static constexpr float SwipeThreshold = 50; // pixels

    bool isCapturing = true;

    void SetCapturing(bool capturing) { isCapturing = capturing; }
    bool pointerActive() const { return pointerActive_; }

    // Button, InputField, Toggle, Slider, Dropdown, ScrollRect or GameObject.
    static std::string GetObjectType(const engine::GameObject& object);

    void awake() override;
    void update() override;

private:
    void pointerDown(engine::Vec2 position);
    void pointerUp(engine::Vec2 position);
    void send(InputEvent& event);

    engine::Handle<CorvaneServer> server_;
    engine::Vec2 pointerStartPosition_;
    double pointerStartTime_ = 0;
    bool pointerActive_ = false;
    engine::Handle<CorvaneTestId> pointerDownResolved_;
};

} // namespace game::testing
