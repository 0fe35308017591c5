#pragma once
// The fingers replay puts on the screen, injected through the engine's input
// system so that the game and the UI take them as they take the player's.
// It lives on the executor's object (`on` adds it there on first use) and
// keeps which fingers are down between commands. While a finger is down the
// input capture on that object is paused; it resumes once the last finger
// has been lifted and a frame has shown the lift. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {
class GameObject;
class InputSystem;
} // namespace engine

namespace game::testing {

class ReplayPointer : public engine::Behaviour {
public:
    static constexpr int FirstFingerId = 90;

    static ReplayPointer& on(engine::GameObject& rig);
    // The engine's input system, where injected fingers go; null without one.
    static engine::InputSystem* input();

    bool isDown() const { return !down_.empty(); }
    // Fingers FirstFingerId, FirstFingerId + 1, ... one per point.
    void press(const std::vector<engine::Vec2>& points);
    void move(const std::vector<engine::Vec2>& points);
    void release(const std::vector<engine::Vec2>& points);
    // Lifts the fingers without a release (a cancelled touch).
    void cancel();
    // Turns the capture back on when no finger is down.
    void resumeCapture();

    void onDestroy() override;

private:
    void setCapturing(bool on);
    std::vector<int> down_;
};

} // namespace game::testing
