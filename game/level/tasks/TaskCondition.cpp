/*
 * Matches game events against a condition and moves it between open and completed. The CheckAnd
 * methods test with CheckCondition first and leave the state alone on a mismatch; on a match they
 * count down or undo through the Execute methods. The fake forms change the same state and stay
 * off the reaction bus.
 */
#include "game/level/tasks/TaskCondition.h"

#include "game/level/reactions/ReactionController.h"

namespace game {

namespace {

void raise(const std::string& id, CompletionType type) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(id, type);
}

} // namespace

// Must run before the first countdown, or a reduced amount is recorded as the authored one. With
// amount 3, two matches leave 1 and the next call puts 3 back.
void TaskCondition::RestoreAuthoredValues() {
    if (!authoredAmount_) authoredAmount_ = amount;
    amount = *authoredAmount_;
    completed = false;
}

bool TaskCondition::CheckCondition(ConditionEvent event, std::string_view name) const {
    return !interactableNames.empty() && interactableNames[0] == name && conditionEvent == event;
}

bool TaskCondition::CheckCondition(ConditionEvent event, std::string_view first, std::string_view second) const {
    return interactableNames.size() >= 2 && interactableNames[0] == first && interactableNames[1] == second &&
           conditionEvent == event;
}

void TaskCondition::CountDown() { --amount; }

bool TaskCondition::CheckAndExecuteCondition(ConditionEvent event, std::string_view name) {
    if (!CheckCondition(event, name)) return false;
    CountDown();
    // With amount 2 the first match leaves 1 and the second completes. A further match gives -1
    // and raises the reaction again, so callers have to pass over completed conditions.
    if (amount <= 0) ExecuteNormalActions();
    return true;
}

bool TaskCondition::CheckAndExecuteCondition(ConditionEvent event, std::string_view first, std::string_view second) {
    if (!CheckCondition(event, first, second)) return false;
    CountDown();
    if (amount <= 0) ExecuteNormalActions();
    return true;
}

bool TaskCondition::CheckAndUndoneCondition(ConditionEvent event, std::string_view name) {
    if (!CheckCondition(event, name)) return false;
    ExecuteUndoneActions();
    return true;
}

bool TaskCondition::CheckAndUndoneCondition(ConditionEvent event, std::string_view first, std::string_view second) {
    if (!CheckCondition(event, first, second)) return false;
    ExecuteUndoneActions();
    return true;
}

bool TaskCondition::CheckAndExecuteFakeCondition(ConditionEvent event, std::string_view name) {
    if (!CheckCondition(event, name)) return false;
    CountDown();
    if (amount <= 0) ExecuteFakeActions();
    return true;
}

bool TaskCondition::CheckAndUndoneFakeCondition(ConditionEvent event, std::string_view name) {
    if (!CheckCondition(event, name)) return false;
    ExecuteUndoneFakeActions();
    return true;
}

void TaskCondition::ExecuteNormalActions() {
    completed = true;
    raise(reactionID, CompletionType::Normal);
}

void TaskCondition::ExecuteUndoneActions() {
    // One match completes it again, whatever amount was authored.
    amount = 1;
    completed = false;
    raise(reactionID, CompletionType::Undone);
}

void TaskCondition::ExecuteFakeActions() { completed = true; }

void TaskCondition::ExecuteUndoneFakeActions() {
    amount = 1;
    completed = false;
}

} // namespace game
