#pragma once
// The reaction bus: level logic raises a reaction id with a completion type
// and every listener of `hint` hears it, in the order they subscribed.
// InvokeReaction logs each reaction and passes on every non-empty id.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/level/reactions/CompletionType.h"

#include <string>

namespace game {

class ReactionController : public engine::Behaviour {
public:
    using ReactionEvent = engine::Event<std::string, CompletionType>;

    static inline engine::Handle<ReactionController> instance;

    ReactionEvent hint;

    void awake() override;

    // Logs "INVOKE_REACTION_TAG | <id> comp = <type>" and raises `hint`
    // unless the id is empty.
    void InvokeReaction(const std::string& reactionId, CompletionType type);
};

} // namespace game
