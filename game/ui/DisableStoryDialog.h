#pragma once
// Asks whether to switch the girl-and-cat story dialogues off; yes stores
// "storyDialogsDisabled" and closes the dialog.

#include "engine/core/Behaviour.h"

namespace game {

class DisableStoryDialog : public engine::Behaviour {
public:
    static constexpr const char* kDialogsDisabledKey = "storyDialogsDisabled";
    void YesButton();
};

} // namespace game
