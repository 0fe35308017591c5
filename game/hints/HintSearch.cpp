/*
 * Each walk here goes through the level's collections and their tasks in stored order, and that
 * order decides what comes next. OpenConditions is the base: FirstOpenCondition takes its front,
 * and StepBeforeMiniGame compares positions in its list. The targets are raw pointers into the
 * level's own containers, so they hold only until those containers change. MiniGameDone alone
 * neither filters collections nor writes to the level.
 */
#include "game/hints/HintSearch.h"

#include "game/level/SingleLevel.h"
#include "game/level/tasks/TaskCollection.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kFinishLevel = "Finish level";
}

bool HintSearch::Counts(const TaskCollection& collection) {
    return collection.isActive && !collection.isFinished && !collection.skipHint;
}

void HintSearch::FillZone(SingleTask& task) {
    // StepBeforeMiniGame compares zones as plain strings, so tasks without a close-up must all
    // carry the same name.
    if (task.zoomZone.empty()) task.zoomZone = kNoZone;
}

HintTarget HintSearch::FirstOpenCondition(SingleLevel& level) {
    const std::vector<HintTarget> open = OpenConditions(level);
    return open.empty() ? HintTarget{} : open.front();
}

std::vector<HintTarget> HintSearch::OpenConditions(SingleLevel& level) {
    std::vector<HintTarget> open;
    for (TaskCollection& collection : level.taskCollection) {
        if (!Counts(collection)) continue;
        for (SingleTask& task : collection.tasks) {
            FillZone(task);
            if (task.isCompleted) continue;
            // One entry per task: the break stops at its first open condition. A task not marked
            // completed whose conditions are all completed, or that has none, adds nothing.
            for (TaskCondition& condition : task.conditions)
                if (!condition.completed) {
                    open.push_back({&collection, &task, &condition});
                    break;
                }
        }
    }
    return open;
}

bool HintSearch::MiniGameDone(const SingleLevel& level, const std::string& miniGame) {
    // Stays false when no condition names the mini-game, so an unknown name does not count as
    // done.
    bool named = false;
    for (const TaskCollection& collection : level.taskCollection)
        for (const SingleTask& task : collection.tasks)
            for (const TaskCondition& condition : task.conditions) {
                if (condition.conditionEvent != ConditionEvent::CompleteMiniGame ||
                    std::find(condition.interactableNames.begin(), condition.interactableNames.end(), miniGame) ==
                        condition.interactableNames.end())
                    continue;
                named = true;
                // One waiting condition settles the answer. With two conditions naming the
                // mini-game, one completed and one open in an unfinished task, the result is
                // false.
                const bool waits = !condition.completed && !task.isCompleted && !collection.isFinished;
                if (waits) return false;
            }
    return named;
}

bool HintSearch::StepBeforeMiniGame(SingleLevel& level, const std::string& miniGame) {
    const std::vector<HintTarget> open = OpenConditions(level);
    // The mini-game's task: one of its open conditions completes the mini-game.
    const auto names = [&](const HintTarget& t) {
        // Looks at all the task's conditions, since the listed target is only the first open one
        // and may be another step.
        return std::any_of(t.task->conditions.begin(), t.task->conditions.end(), [&](const TaskCondition& c) {
            return !c.completed && c.conditionEvent == ConditionEvent::CompleteMiniGame &&
                   std::find(c.interactableNames.begin(), c.interactableNames.end(), miniGame) != c.interactableNames.end();
        });
    };
    const auto own = std::find_if(open.begin(), open.end(), names);
    if (own == open.end()) return false;
    // With open steps in zones "safe", "default", "safe" and the mini-game third, the first one
    // matches and the answer is true. Steps after the mini-game are not looked at.
    return std::any_of(open.begin(), own, [&](const HintTarget& t) { return t.task->zoomZone == own->task->zoomZone; });
}

bool HintSearch::IsMiniGameNext(SingleLevel& level, int activeGroup) {
    for (TaskCollection& collection : level.taskCollection) {
        if (!Counts(collection)) continue;
        for (SingleTask& task : collection.tasks) {
            FillZone(task);
            if (task.isCompleted) continue;
            // With no paid group yet, activeGroup is -1 and group 0 is the one looked for.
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
            // A task without conditions cannot answer, so the walk goes on; the first uncompleted
            // task with conditions decides.
            if (task.conditions.empty()) continue;
            return task.conditions.front().reactionID == kFinishLevel;
        }
    }
    return false;
}

} // namespace game
