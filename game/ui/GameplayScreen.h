#pragma once
// The in-level HUD as the level runtime sees it: whether its help, settings,
// coin-balance and zoom-zone exit buttons accept presses, and the tutorial
// flag. The HUD's own screens and buttons are not drawn here.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class GameplayScreen : public engine::Behaviour {
public:
    static inline engine::Handle<GameplayScreen> instance;
    static inline bool tutorialEnabled = false;

    bool helpButtonInteractable = true;
    bool settingsButtonInteractable = true;
    bool coinBalanceButtonInteractable = true;
    bool exitZoomZoneButtonInteractable = true;

    void awake() override;
    void EnableTutorialBtn();
};

} // namespace game
