#include "game/hints/HintSearch.h"

#include "game/level/SingleLevel.h"
#include "game/level/tasks/TaskCollection.h"

namespace game {

namespace {
constexpr const char* kFinishLevel = "Finish level";
}

bool HintSearch::Counts(const TaskCollection& collection) {
    return collection.isActive && !collection.isFinished && !collection.skipHint;
}

void HintSearch::FillZone(SingleTask& task) {
    if (task.zoomZone.empty()) task.zoomZone = kNoZone;
}

HintTarget HintSearch::FirstOpenCondition(SingleLevel& level) {
    for (TaskCollection& collection : level.taskCollection) {
        if (!Counts(collection)) continue;
        for (SingleTask& task : collection.tasks) {
            FillZone(task);
            if (task.isCompleted) continue;
            for (TaskCondition& condition : task.conditions)
                if (!condition.completed) return {&collection, &task, &condition};
        }
    }
    return {};
}

bool HintSearch::IsMiniGameNext(SingleLevel& level, int activeGroup) {
    for (TaskCollection& collection : level.taskCollection) {
        if (!Counts(collection)) continue;
        for (SingleTask& task : collection.tasks) {
            FillZone(task);
            if (task.isCompleted) continue;
            for (const TaskCondition& condition : task.conditions)
                if (!condition.completed && condition.conditionEvent == ConditionEvent::CompleteMiniGame &&
                    collection.hintGroup == activeGroup + 1)
                    return true;
        }
    }
    return false;
}

bool HintSearch::IsFinishLevelNext(SingleLevel& level) {
    for (TaskCollection& collection : level.taskCollection) {
        if (!Counts(collection)) continue;
        for (SingleTask& task : collection.tasks) {
            FillZone(task);
            if (task.isCompleted) continue;
            if (task.reactionID == kFinishLevel) return true;
            if (task.conditions.empty()) continue;
            return task.conditions.front().reactionID == kFinishLevel;
        }
    }
    return false;
}

} // namespace game
