#include "game/level/tasks/SingleTask.h"

#include "game/hints/HintManager.h"
#include "game/level/reactions/ReactionController.h"

#include <algorithm>

namespace game {

bool SingleTask::AreAllConditionFinished() const {
    auto done = [](const TaskCondition& c) { return c.completed; };
    if (conditionLinkIsAnd) return std::all_of(conditions.begin(), conditions.end(), done);
    return std::any_of(conditions.begin(), conditions.end(), done);
}

void SingleTask::CheckConditions() {
    const bool result = AreAllConditionFinished();
    if (result && !isCompleted) {
        if (ReactionController* bus = ReactionController::instance.get())
            bus->InvokeReaction(reactionID, CompletionType::Normal);
        else if (HintManager* hints = HintManager::instance.get())
            hints->TasksChanged(false);
    }
    isCompleted = result;
}

} // namespace game
