#pragma once
// Finds the parts of a level's task collections that can never work and
// leaves them out: a condition without the interactable names its kind needs
// (one, or two for the pair kinds, see NeedsTwoNames), a dependency on a collection the level does not have,
// a dependency that closes a cycle (found depth-first in list order; the
// dependency that closes it goes), and an auto-finish target the level does
// not have. The level set-up and the content check share it.

#include "game/level/tasks/TaskCollection.h"

#include <string>
#include <vector>

namespace game {

struct TaskProblem {
    std::string collection; // the collection's taskCollectionName
    std::string path;       // where in the level asset: "taskCollection[2].tasks[0].conditions[1]"
    std::string message;    // what is wrong, ending in what is left out
};

class TaskCollectionCheck {
public:
    // Removes the bad parts and says what each was.
    static std::vector<TaskProblem> LeaveOutBadParts(std::vector<TaskCollection>& collections);
    // The same problems, changing nothing.
    static std::vector<TaskProblem> Find(const std::vector<TaskCollection>& collections);
};

} // namespace game
