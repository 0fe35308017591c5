#pragma once
// Raises `mainReactionEvent` on the reaction bus, once in its life, when
// every reaction id of `reactionEventList` has come (Normal only, in any
// order), each counted `delay` seconds after it came. It listens from 0.1 s
// after each enable until it is disabled. The bus's own bookkeeping does not
// run for the reaction it raises. Main thread only.

#include "engine/core/Behaviour.h"
#include "game/level/reactions/CompletionType.h"

#include <string>
#include <vector>

namespace game {

class MultipleReactionEventInvoker : public engine::Behaviour {
public:
    struct ReactionEventPomClass {
        bool eventInvoked = false;
        std::string reactionEvent;
        float delay = 0;
    };
    static constexpr float kSubscribeDelay = 0.1f;

    std::vector<ReactionEventPomClass> reactionEventList;
    std::string mainReactionEvent;

    void onEnable() override;
    void onDisable() override;

    void Subscribe();
    void CheckReaction(std::string reactionId, CompletionType type);
    bool Raised() const { return !callEventOnce_; }

private:
    void FinalCheck();
    engine::Routine CountLater(size_t entry, float delay);
    bool callEventOnce_ = true;
    bool subscribed_ = false;
};

} // namespace game
