#pragma once
// Relays ToggleObject(name) to its event (bound in data to the objects to
// toggle).

#include "game/ui/book/BookStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

class ToggleObjectsController : public engine::Behaviour {
public:
    static inline engine::Handle<ToggleObjectsController>& instance = bookStatics.toggleObjectsController;
    engine::Event<const std::string&> toggleEvent;

    void ToggleObject(std::string objName) { toggleEvent.raise(objName); }
    void awake() override { instance = this; }
};

} // namespace game
