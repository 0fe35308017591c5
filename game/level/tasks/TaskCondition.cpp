#include "game/level/tasks/TaskCondition.h"

namespace game {

void TaskCondition::RestoreAuthoredValues() {
    if (!authoredAmount_) authoredAmount_ = amount;
    amount = *authoredAmount_;
    completed = false;
}

} // namespace game
