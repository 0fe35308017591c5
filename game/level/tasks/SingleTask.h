#pragma once
// One task of a task collection: conditions joined by AND or OR, with its
// zoom zone and reaction id. Data and run-time state only.

#include "game/level/tasks/TaskCondition.h"

#include <string>
#include <vector>

namespace game {

class SingleTask {
public:
    std::string taskName = "Task Name";
    std::string zoomZone; // empty: the room view ("default")
    std::string reactionID;
    bool isCompleted = false; // run-time
    bool conditionLinkIsAnd = true;
    std::vector<TaskCondition> conditions{TaskCondition()};
};

} // namespace game
