#pragma once
// One condition of a task: an event kind on one or two interactable names,
// counted down `amount` times. This record holds the authored values and the
// run-time state; matching and counting belong to the rule engine.

#include "game/level/tasks/ConditionEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class TaskCondition {
public:
    bool completed = false; // run-time: the condition holds
    ConditionEvent conditionEvent = ConditionEvent::Collected;
    std::vector<std::string> interactableNames{std::string()};
    std::string reactionID;
    int amount = 1; // matching events still needed; counted down in play
    bool canBeUnfinished = false;
    bool showPointerHint = true;
    bool zoomCameraOnHint = true;

    // Puts the run-time state back to the authored values: `completed` off and
    // `amount` as authored. The first call records the authored amount.
    void RestoreAuthoredValues();

private:
    std::optional<int> authoredAmount_;
};

} // namespace game
