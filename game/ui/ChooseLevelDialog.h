#pragma once
// The level list: one entry per level of the level order with its name and
// state, built when the dialog first starts and rebuilt when levels changed
// (levelsDidChange) or progress was reset. It holds the entries; it draws
// nothing.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/level/SingleLevel.h"

#include <string>
#include <vector>

namespace game {

class ChooseLevelDialog : public engine::Behaviour {
public:
    struct LevelButton {
        std::string levelName;
        SingleLevel::LevelState state = SingleLevel::LevelState::Locked;
    };

    static inline engine::Handle<ChooseLevelDialog>& instance = uiStatics.chooseLevelDialog;
    static inline bool& levelsDidChange = uiStatics.levelsDidChange;

    std::vector<LevelButton> levelButtons;
    bool levelsGenerated = false;

    void awake() override;
    void start() override;
    void onEnable() override;

    void RefreshButtons();
    void UserResetLevels(); // rebuilds the list when it was built
};

} // namespace game
