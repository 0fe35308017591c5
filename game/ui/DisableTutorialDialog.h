#pragma once
// Ends the first room's tutorial: the room counts as done for the start
// screen and the HUD ("isDiaryButtonActive" stored), the tutorial mode of
// hints ends and any hint on screen stops. The button's bus binding closes
// the dialog.

#include "engine/core/Behaviour.h"

namespace game {

class DisableTutorialDialog : public engine::Behaviour {
public:
    void DisableTutorial();
};

} // namespace game
