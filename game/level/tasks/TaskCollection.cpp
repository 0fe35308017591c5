/*
 * Decides when a group of tasks becomes active and when it is finished, from its own tasks and
 * from other groups of the level. CheckTasks reads the completion flags of the tasks and the
 * dependencies, then FinishTask and FinishAutoTasks write the flags of this group and of its
 * targets. Groups refer to each other by name, so the results depend on the list passed in.
 */
#include "game/level/tasks/TaskCollection.h"

#include "game/hints/HintHandController.h"
#include "game/level/reactions/ReactionController.h"

#include <algorithm>

namespace game {

int TaskCollection::CountConditions() const {
    int n = 0;
    for (const SingleTask& t : tasks) n += static_cast<int>(t.conditions.size());
    return n;
}

TaskCollection* TaskCollection::Find(std::vector<TaskCollection>& level, std::string_view name) {
    for (TaskCollection& c : level)
        if (c.taskCollectionName == name) return &c;
    return nullptr;
}

const TaskCollection* TaskCollection::Find(const std::vector<TaskCollection>& level, std::string_view name) {
    for (const TaskCollection& c : level)
        if (c.taskCollectionName == name) return &c;
    return nullptr;
}

bool TaskCollection::AreDependantTasksFinished(const std::vector<TaskCollection>& level) const {
    std::vector<const TaskCollection*> known;
    // With AND, the names "A" and "Gone" give the state of A alone when the level has no "Gone".
    for (const std::string& name : dependentTasks)
        if (const TaskCollection* c = Find(level, name)) known.push_back(c);
    auto finished = [](const TaskCollection* c) { return c->isFinished; };
    if (taskDependencyIsAnd) return std::all_of(known.begin(), known.end(), finished);
    return std::any_of(known.begin(), known.end(), finished);
}

void TaskCollection::CheckTasks(std::vector<TaskCollection>& level) {
    // A group without tasks finishes from its dependencies alone; isActive is not touched on this
    // path.
    if (tasks.empty()) {
        if (AreDependantTasksFinished(level)) {
            FinishTask(*this, false);
            FinishAutoTasks(level);
        }
        return;
    }
    const bool allDone = std::all_of(tasks.begin(), tasks.end(), [](const SingleTask& t) { return t.isCompleted; });
    if (allDone) {
        FinishTask(*this, false);
        FinishAutoTasks(level);
        isActive = false;
    } else {
        // Reopens a finished group once one of its tasks is open again, so its reaction can be
        // raised a second time.
        isFinished = false;
        isActive = AreDependantTasksFinished(level);
    }
}

void TaskCollection::FinishTask(TaskCollection& collection, bool isAuto) {
    if (collection.isFinished) return;
    // Set before the reaction goes out, so a nested call for the same group returns at the test
    // above.
    collection.isFinished = true;
    if (!isAuto)
        if (ReactionController* bus = ReactionController::instance.get())
            bus->InvokeReaction(collection.reactionID, CompletionType::Normal);
    if (HintHandController* hand = HintHandController::instance.get()) hand->ResetHintModeToEffect();
}

void TaskCollection::FinishAutoTasks(std::vector<TaskCollection>& level) {
    for (const AutoFinishTasks& entry : autoFinishTasks) {
        if (entry.autoFinishTask.empty()) continue;
        TaskCollection* target = Find(level, entry.autoFinishTask);
        if (!target || target == this) continue;
        target->skipHint = true;
        if (entry.stayActive) continue;
        target->isActive = false;
        for (SingleTask& task : target->tasks) {
            task.isCompleted = true;
            for (TaskCondition& condition : task.conditions) condition.completed = false;
        }
        // The target's own autoFinishTasks are not followed from here, so this call reaches one
        // level deep.
        FinishTask(*target, true);
    }
}

void TaskCollection::CopyFrom(const TaskCollection& other) { *this = other; }

} // namespace game
