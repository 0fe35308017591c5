/*
 * Collects reactions from the bus's hint event: CheckReaction marks entries at once or through a
 * CountLater timer, and both end in FinalCheck, which raises the main reaction when no entry is
 * left open. The eventInvoked flags outlive a disable, so collecting resumes with the next
 * subscription.
 */
#include "game/room/mechanics/MultipleReactionEventInvoker.h"

#include "game/level/reactions/ReactionController.h"

#include <algorithm>

namespace game {

void MultipleReactionEventInvoker::onEnable() { invoke("Subscribe", kSubscribeDelay); }

void MultipleReactionEventInvoker::Subscribe() {
    ReactionController* bus = ReactionController::instance.get();
    if (!bus || subscribed_) return;
    bus->hint.add(this, &MultipleReactionEventInvoker::CheckReaction);
    subscribed_ = true;
}

void MultipleReactionEventInvoker::onDisable() {
    cancelInvoke("Subscribe");
    if (!subscribed_) return;
    subscribed_ = false;
    if (ReactionController* bus = ReactionController::instance.get()) bus->hint.removeAll(this);
}

void MultipleReactionEventInvoker::CheckReaction(std::string reactionId, CompletionType type) {
    // Other completion types mark nothing but still reach FinalCheck, so an empty list raises on
    // the first hint of whatever type.
    if (type == CompletionType::Normal)
        for (size_t i = 0; i < reactionEventList.size(); ++i) {
            ReactionEventPomClass& entry = reactionEventList[i];
            if (entry.reactionEvent != reactionId) continue;
            if (entry.delay <= 0) entry.eventInvoked = true;
            else startRoutine(CountLater(i, entry.delay));
        }
    FinalCheck();
}

engine::Routine MultipleReactionEventInvoker::CountLater(size_t entry, float delay) {
    co_await engine::WaitSeconds{delay};
    // The index is tested again because the public list may have shrunk during the wait.
    if (entry < reactionEventList.size()) reactionEventList[entry].eventInvoked = true;
    FinalCheck();
}

void MultipleReactionEventInvoker::FinalCheck() {
    if (!callEventOnce_) return;
    if (!std::all_of(reactionEventList.begin(), reactionEventList.end(), [](const auto& e) { return e.eventInvoked; }))
        return;
    // Cleared before the raise, which can come back into CheckReaction through this object's own
    // subscription and would otherwise raise again.
    callEventOnce_ = false;
    if (ReactionController* bus = ReactionController::instance.get())
        bus->hint.raise(mainReactionEvent, CompletionType::Normal);
}

} // namespace game
