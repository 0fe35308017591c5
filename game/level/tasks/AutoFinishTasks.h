#pragma once
// A collection finished together with another one, named by its
// `taskCollectionName`; `stayActive` only hides it from hints.

#include <string>

namespace game {

struct AutoFinishTasks {
    std::string autoFinishTask; // empty: no target
    bool stayActive = false;
};

} // namespace game
