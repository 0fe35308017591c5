#pragma once
// The test operations of two-scene rooms, called by name through
// callMethod: whether the room has two scenes, whether an object lies on
// the scene shown, and switching the scene (by clicking the room's switch
// object, or by the switch reaction when the room has none). A room with one
// scene answers "false" to a switch and "true" to the object test, which
// errs towards "true" whenever it cannot decide. Main thread.

#include "game/testing/methods/MethodResult.h"

#include <string>

namespace game::testing {

class SceneOperations {
public:
    // The names the switch object is looked up by, in order.
    static constexpr const char* kSwitchNames[] = {"SwitchScene", "SwitchSceneObj", "SwitchObj"};

    static MethodResult IsMultiSceneActive();
    static MethodResult IsObjectOnCurrentScene(const std::string& objectId);
    static MethodResult SwitchSceneForObject(const std::string& objectId);
    static MethodResult SwitchScene();

    static bool ObjectOnCurrentScene(const std::string& objectId);
};

} // namespace game::testing
