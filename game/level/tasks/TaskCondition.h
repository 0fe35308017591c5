#pragma once
// One condition of a task: an event kind on one or two interactable names,
// counted down `amount` times. Matching compares the first name (or the
// first two, in order, for the pair forms) and the kind, never the state;
// callers filter by state. Completion raises `reactionID` with Normal on the
// reaction bus, an undo with Undone; without a bus both are silent.

#include "game/level/tasks/ConditionEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TaskCondition {
public:
    bool completed = false; // run-time: the condition holds
    ConditionEvent conditionEvent = ConditionEvent::Collected;
    std::vector<std::string> interactableNames{std::string()};
    std::string reactionID;
    int amount = 1; // matching events still needed; counted down in play
    bool canBeUnfinished = false;
    bool showPointerHint = true;
    bool zoomCameraOnHint = true;

    // Puts the run-time state back to the authored values: `completed` off and
    // `amount` as authored. The first call records the authored amount.
    void RestoreAuthoredValues();

    bool CheckCondition(ConditionEvent event, std::string_view name) const;
    bool CheckCondition(ConditionEvent event, std::string_view first, std::string_view second) const;

    // On a match: counts down, and completes at 0 or less. True on every match.
    bool CheckAndExecuteCondition(ConditionEvent event, std::string_view name);
    bool CheckAndExecuteCondition(ConditionEvent event, std::string_view first, std::string_view second);
    // On a match: undoes the condition (amount 1, open, Undone reaction).
    bool CheckAndUndoneCondition(ConditionEvent event, std::string_view name);
    bool CheckAndUndoneCondition(ConditionEvent event, std::string_view first, std::string_view second);
    // As the two above without any reaction.
    bool CheckAndExecuteFakeCondition(ConditionEvent event, std::string_view name);
    bool CheckAndUndoneFakeCondition(ConditionEvent event, std::string_view name);

    void ExecuteNormalActions();     // completed, Normal reaction
    void ExecuteUndoneActions();     // amount 1, open, Undone reaction
    void ExecuteFakeActions();       // completed
    void ExecuteUndoneFakeActions(); // amount 1, open

private:
    void CountDown();
    std::optional<int> authoredAmount_;
};

} // namespace game
