#pragma once
// Holds the shared template store for scene objects that read it.

#include "engine/core/Behaviour.h"
#include "game/liveops/templates/InAppMessageSO.h"

#include <memory>

namespace game {

class KinoaTemplatesData : public engine::Behaviour {
public:
    std::shared_ptr<InAppMessageSO> inAppMessageSO;

    void awake() override {
        if (!inAppMessageSO) inAppMessageSO = InAppMessageSO::Shared();
    }
};

} // namespace game
