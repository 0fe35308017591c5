#pragma once
// The reaction bus: level logic raises a reaction id with a completion type
// and every listener of `hint` hears it, in the order they subscribed.
// InvokeReaction logs each reaction, runs the tutorial hint timing for
// Normal and Undone, and passes on every non-empty id.
//
// Tutorial hint timing (first room only, until it is completed): each
// reaction schedules the next automatic hint ("ScheduleHint", a delayed
// call) after the longest playing time of the level's reaction objects for
// that id, at least 1 s, never earlier than a hint already scheduled.

#include "game/level/LevelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/level/reactions/CompletionType.h"

#include <string>
#include <vector>

namespace game {

class ReactionObject;

class ReactionController : public engine::Behaviour {
public:
    using ReactionEvent = engine::Event<std::string, CompletionType>;

    static inline engine::Handle<ReactionController>& instance = levelStatics.reactionController;

    ReactionEvent hint;
    engine::Handle<engine::GameObject> defaultReactionsHolder;
    double nextHintTime = 0; // real time since start-up

    void awake() override;
    void onDestroy() override;

    void InvokeReaction(const std::string& reactionId, CompletionType type);
    // Registers every reaction object below the loader's holders, then below
    // defaultReactionsHolder, inactive ones included.
    void FindInInteractables();
    void CalculateAndInvokeTaskChanged(const std::string& reactionId);
    bool CheckForHint();
    void ScheduleHint();
    void ResetHintTimer();
    void StartBlockHintHandFor(float seconds);

private:
    std::vector<ReactionObject*> LevelReactionObjects() const;
    engine::Routine BlockHintHand(float seconds);
    engine::RoutineHandle blockHintHand_;
};

} // namespace game
