#pragma once
// Walks a level's task collections for the hint system. A collection counts
// while it is active, not finished and not marked skipHint; in it the first
// task that is not completed is looked at, and its first open condition is
// the target. Every walk writes "default" into a task's empty zoomZone.

#include <string>
#include <vector>

namespace game {

class SingleLevel;
class SingleTask;
class TaskCollection;
class TaskCondition;

struct HintTarget {
    TaskCollection* collection = nullptr;
    SingleTask* task = nullptr;
    TaskCondition* condition = nullptr;
    explicit operator bool() const { return condition != nullptr; }
};

class HintSearch {
public:
    static constexpr const char* kNoZone = "default";

    // The first open condition of the level, or an empty target.
    static HintTarget FirstOpenCondition(SingleLevel& level);
    // The first open condition of every task that is not completed, in walk order.
    static std::vector<HintTarget> OpenConditions(SingleLevel& level);
    // The level's tasks are done with the mini-game of this interactable
    // name: some CompleteMiniGame condition names it, and each that does is
    // completed or its task is (a task that an "or" of conditions completed
    // on opening the close-up), skipHint or not.
    static bool MiniGameDone(const SingleLevel& level, const std::string& miniGame);
    // An open step of the mini-game's close-up comes before the mini-game in
    // walk order (a keypad's code to set, an object to put in first).
    static bool StepBeforeMiniGame(SingleLevel& level, const std::string& miniGame);
    // An open CompleteMiniGame condition in a collection of group activeGroup + 1.
    static bool IsMiniGameNext(SingleLevel& level, int activeGroup);
    // The next task finishes the level (its reaction or its first condition's).
    static bool IsFinishLevelNext(SingleLevel& level);

private:
    static bool Counts(const TaskCollection& collection);
    static void FillZone(SingleTask& task);
};

} // namespace game
