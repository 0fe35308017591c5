#pragma once
// The main menu's level label: its text with every "###" replaced by the
// active level's 1-based place in the level order, shown on `levelLabel`;
// a label with a localised text gets the number as its first placeholder.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UiText;
}

namespace game {

class MainMenuScreen : public engine::Behaviour {
public:
    static inline engine::Handle<MainMenuScreen>& instance = uiStatics.mainMenuScreen;

    std::string levelText = "Level ###"; // the label's text before replacement
    std::string selectedLevelText;       // what the label shows
    engine::Handle<engine::UiText> levelLabel;

    void awake() override;
    void start() override;
    void onEnable() override;

    void RefreshLevelName();
    void RefreshLevelNameLoad(); // after a progress reset or a restored save
};

} // namespace game
