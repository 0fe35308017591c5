#pragma once
// What the hint hand points at, for a driver that plays by the hints:
//   "tap <id>"          tap that object (its test id)
//   "drag <id> <id>"    drag the first onto the second
//   "tapAt <x> <y>"     tap that screen point (a target without a test id)
//   "minigame <name>"   the open mini-game is next and nothing is pointed at
//                       (never one skipped, finished or no longer waited for)
//   "none"              the last search found open steps but none to show
//   ""                  no hint is showing
// GetHintTargetEvent names the condition kind the pointed hint is for
// ("CompleteMiniGame" and "CompleteKeypad" for a code lock's slot, which the
// hand follows from slot to slot), "" while nothing is pointed at.
// GetHintTargetCover names the UI object a player's tap on the pointed room
// object would land on instead (the HUD over it), "" when it is clear, and
// kCameraMoving while the hint's camera move runs.

#include "game/testing/methods/MethodResult.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game::testing {

class HintOperations {
public:
    static constexpr const char* kCameraMoving = "(the camera is moving)";
    static MethodResult GetHintTarget();
    static MethodResult GetHintTargetCover();
    static MethodResult GetHintTargetEvent();
    static std::string Describe();

private:
    static std::string idOf(const engine::GameObject* object);
    // Mini-game `name` is the open one and still to be played.
    static bool MiniGameOpen(const std::string& name);
};

} // namespace game::testing
