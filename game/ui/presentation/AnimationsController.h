#pragma once
// Relays InvokeAnimation(name) to its event (bound in data to the animated
// objects).

#include "game/ui/book/BookStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

class AnimationsController : public engine::Behaviour {
public:
    static inline engine::Handle<AnimationsController>& instance = bookStatics.animationsController;
    engine::Event<const std::string&> animationsEvent;

    void InvokeAnimation(std::string animator) { animationsEvent.raise(animator); }
    void awake() override { instance = this; }
};

} // namespace game
