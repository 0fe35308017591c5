#pragma once
// One task of a task collection: conditions joined by AND or OR, with its
// zoom zone and reaction id. `isCompleted` follows the conditions at every
// CheckConditions; each change to completed raises `reactionID` (Normal).

#include "game/level/tasks/TaskCondition.h"

#include <string>
#include <vector>

namespace game {

class SingleTask {
public:
    SingleTask() = default;
    explicit SingleTask(std::string name) : taskName(std::move(name)) {}

    std::string taskName = "Task Name";
    std::string zoomZone; // empty: the room view ("default")
    std::string reactionID;
    bool isCompleted = false; // run-time
    bool conditionLinkIsAnd = true;
    std::vector<TaskCondition> conditions{TaskCondition()};

    // AND: every condition completed (none: true). OR: any one (none: false).
    bool AreAllConditionFinished() const;
    // Re-evaluates isCompleted; raises the reaction on a change to completed
    // (without a bus the hint system is told instead).
    void CheckConditions();
};

} // namespace game
