/*
 * Decides whether a task is done from its conditions and announces the moment it becomes so.
 */
#include "game/level/tasks/SingleTask.h"

#include "game/hints/HintManager.h"
#include "game/level/reactions/ReactionController.h"

#include <algorithm>

namespace game {

// With no conditions an AND task counts as done at once, while an OR task never does.
bool SingleTask::AreAllConditionFinished() const {
    auto done = [](const TaskCondition& c) { return c.completed; };
    if (conditionLinkIsAnd) return std::all_of(conditions.begin(), conditions.end(), done);
    return std::any_of(conditions.begin(), conditions.end(), done);
}

// Only the step from open to done raises the reaction; falling back to open is silent, and
// finishing again raises it anew.
void SingleTask::CheckConditions() {
    const bool result = AreAllConditionFinished();
    const bool changed = result && !isCompleted;
    isCompleted = result; // before the reaction, which may check this task again
    if (!changed) return;
    if (ReactionController* bus = ReactionController::instance.get())
        bus->InvokeReaction(reactionID, CompletionType::Normal);
    else if (HintManager* hints = HintManager::instance.get())
        hints->TasksChanged(false);
}

} // namespace game
