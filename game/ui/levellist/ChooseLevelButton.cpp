/*
 * Links a list button to the dialog in both directions: presses go up to
 * ChooseLevelDialog::LevelClicked with the stored state and index, and the dialog's selection
 * comes down through Select and Deselect to the LevelButtonHolder. SetupButton must run before
 * either has an effect.
 */
#include "game/ui/levellist/ChooseLevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/levellist/ChooseLevelDialog.h"
#include "game/ui/levellist/LevelButtonHolder.h"

namespace game {

bool ChooseLevelButton::SetupButton(int index, SingleLevel::LevelState state, LevelButtonHolder* holder) {
    const int s = static_cast<int>(state);
    // Checked before anything is stored, so a refused state leaves the button as it was.
    if (s < 0 || s > 5) {
        engine::Log::error("ChooseLevelButton", "state out of range: " + std::to_string(s));
        return false;
    }
    level = index;
    levelState = state;
    buttonHolder = holder;
    if (auto* action = gameObject()->getComponent<ButtonAction>())
        action->buttonType = state == SingleLevel::LevelState::Locked ? ButtonAction::ButtonType::Negative
                                                                      : ButtonAction::ButtonType::Click_Enter;
    return true;
}

void ChooseLevelButton::Select() {
    if (LevelButtonHolder* h = buttonHolder.get()) h->Select();
}

void ChooseLevelButton::Deselect() {
    if (LevelButtonHolder* h = buttonHolder.get()) h->Deselect();
}

// Reports the state stored at set-up. A button never set up reports Locked, which the dialog
// ignores.
void ChooseLevelButton::ClickedOnLevel() {
    if (ChooseLevelDialog* list = ChooseLevelDialog::instance.get()) list->LevelClicked(levelState, level);
}

void ChooseLevelButton::start() {
    if (auto* b = gameObject()->getComponent<engine::Button>()) b->onClick.add(this, &ChooseLevelButton::ClickedOnLevel);
}

} // namespace game
