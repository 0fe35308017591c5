/*
 * Copies level names and states from LevelOrder into levelButtons, with levelsGenerated telling
 * the start, enable and reset paths whether a first build has happened.
 */
#include "game/ui/ChooseLevelDialog.h"

#include "game/level/LevelOrder.h"

namespace game {

void ChooseLevelDialog::awake() { instance = this; }

void ChooseLevelDialog::start() {
    if (!levelsGenerated) RefreshButtons();
}

void ChooseLevelDialog::onEnable() {
    // Before the first build a change needs no action, because start reads the current levels
    // anyway.
    if (levelsGenerated && levelsDidChange) RefreshButtons();
}

void ChooseLevelDialog::RefreshButtons() {
    levelsDidChange = false;
    levelButtons.clear();
    if (LevelOrder* order = LevelOrder::instance.get())
        for (const auto& level : order->finalLevels) levelButtons.push_back({level->levelName, level->levelState});
    levelsGenerated = true;
}

void ChooseLevelDialog::UserResetLevels() {
    if (levelsGenerated) RefreshButtons();
}

} // namespace game
