#pragma once
// A named group of tasks with its reaction id, the collections it depends on
// and those it finishes with it, a hint group and the conditions outside its
// flow. Other collections are named by their `taskCollectionName` and looked
// up in the level's list (the first of that name); a name that is not there
// is left out of the evaluation.
//
// CheckTasks finishes the collection when all its tasks are completed (its
// reaction raised once per change to finished) and otherwise makes it active
// exactly when its dependencies are finished.

#include "game/level/tasks/AutoFinishTasks.h"
#include "game/level/tasks/SingleTask.h"
#include "game/level/tasks/TaskCondition.h"

#include <string>
#include <string_view>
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

    // `level` is the level's list of collections this one belongs to.
    void CheckTasks(std::vector<TaskCollection>& level);
    // Marks the collection finished; unless isAuto its reaction is raised.
    // Nothing happens when it is finished already.
    static void FinishTask(TaskCollection& collection, bool isAuto);
    void FinishAutoTasks(std::vector<TaskCollection>& level);
    // AND: every dependency finished (none: true). OR: any one (none: false).
    bool AreDependantTasksFinished(const std::vector<TaskCollection>& level) const;
    void CopyFrom(const TaskCollection& other);

    // The first collection of that name, or null.
    static TaskCollection* Find(std::vector<TaskCollection>& level, std::string_view name);
    static const TaskCollection* Find(const std::vector<TaskCollection>& level, std::string_view name);
};

} // namespace game
