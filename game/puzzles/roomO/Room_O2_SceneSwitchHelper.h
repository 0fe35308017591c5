#pragma once
// Room O2's two views: scene events reopen the task collections that lead
// the player to the switch between them. ForceUnfinishTask reopens
// "SwitchSceneClick", takes the hint off the screen and 0.1 s later points
// the hint at the next open step again, without opening (and paying) a new
// hint group: a scene event never costs the player a hint.
// ForceUnfinishTask2 reopens "SwitchSceneClick2" while the second view is
// the active one, and does nothing otherwise.

#include "engine/core/Behaviour.h"

namespace game {

class Room_O2_SceneSwitchHelper : public engine::Behaviour {
public:
    static constexpr float kHintDelay = 0.1f;

    void ForceUnfinishTask();
    void ForceUnfinishTask2();
    void PointHintAgain();
};

} // namespace game
