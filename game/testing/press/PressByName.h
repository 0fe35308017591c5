#pragma once
// Presses a room object named by its level-data name. PressVirtual taps at
// once when it can ("true"); otherwise it retries in the background (at most
// 10 attempts, real-time pauses of 0.2, 0.4, 0.6, 0.8 s, then 1 s each) and
// answers "pending" while the driver polls GetPressVirtualStatus, which turns
// "true" on a tap or "false" after the last attempt. With a hold time above
// 0 it holds the press that long (game time) instead. A tap needs the input
// hub and the hint system, a camera, and the object's point on the screen.

#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class PressByName {
public:
    static constexpr int kMaxAttempts = 10;

    static std::string PressVirtual(const std::string& objectId, const std::string& holdTimeStr = {});
    static std::string GetPressVirtualStatus();
    static void ResetTestState();

    // One tap attempt; true when the object was tapped.
    static bool TapNow(const std::string& objectId);
    // Pause before attempt n (1-based), seconds of real time.
    static float RetryDelay(int attempt);
    // Press and release at a point in the same frame through the input hub.
    static bool ClickAt(engine::GameObject& object);
};

} // namespace game::testing
