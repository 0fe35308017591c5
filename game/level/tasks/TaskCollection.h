#pragma once
// A named group of tasks with its reaction id, the collections it depends on
// and those it finishes with it, a hint group and the conditions outside its
// flow. Other collections are named by their `taskCollectionName`. Data and
// run-time state only; evaluation belongs to the rule engine.

#include "game/level/tasks/AutoFinishTasks.h"
#include "game/level/tasks/SingleTask.h"
#include "game/level/tasks/TaskCondition.h"

#include <string>
#include <vector>

namespace game {

class TaskCollection {
public:
    std::string taskCollectionName;
    std::string reactionID;
    std::vector<SingleTask> tasks;
    bool isActive = false;   // run-time
    bool isFinished = false; // run-time
    std::vector<TaskCondition> nonFlowConditions;
    bool taskDependencyIsAnd = true;
    std::vector<std::string> dependentTasks;
    std::vector<AutoFinishTasks> autoFinishTasks;
    int hintGroup = 0;
    bool skipHint = false;

    // Number of conditions over all tasks (the non-flow ones do not count).
    int CountConditions() const;
};

} // namespace game
