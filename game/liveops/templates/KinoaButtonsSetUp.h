#pragma once
// The buttons a live-ops placement may use: the UI shell's buttons, the
// template store, the placement's name and how many buttons it shows at most.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/ui/ButtonAction.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class KinoaButtonsSetUp : public engine::Behaviour {
public:
    std::vector<engine::Handle<ButtonAction>> kinoaButtons;
    std::shared_ptr<InAppMessageSO> inAppMessageSO;
    std::string buttonLocation;
    int maxNumberOfButtons = 0;

    void awake() override {
        if (!inAppMessageSO) inAppMessageSO = InAppMessageSO::Shared();
    }
};

} // namespace game
