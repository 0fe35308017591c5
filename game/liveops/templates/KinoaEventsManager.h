#pragma once
// The live-ops events' holder, reached through its instance while it lives.

#include "engine/core/Behaviour.h"
#include "game/liveops/templates/TemplatesStatics.h"

namespace game {

class KinoaEventsManager : public engine::Behaviour {
public:
    static inline engine::Handle<KinoaEventsManager>& instance = templatesStatics.eventsManager;

    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }
};

} // namespace game
