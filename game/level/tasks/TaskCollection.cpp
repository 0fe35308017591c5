#include "game/level/tasks/TaskCollection.h"

namespace game {

int TaskCollection::CountConditions() const {
    int n = 0;
    for (const SingleTask& t : tasks) n += static_cast<int>(t.conditions.size());
    return n;
}

} // namespace game
