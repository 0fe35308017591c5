/*
 * Takes and returns the DialogOpen hint block in pairs, with `holding_` remembering whether this
 * dialog took one.
 */
#include "game/liveops/LiveOpsHeldHintsDialog.h"

#include "game/hints/HintManager.h"

namespace game {

void LiveOpsHeldHintsDialog::onEnable() {
    if (holding_) return;
    if (HintManager* hints = HintManager::instance.get()) {
        hints->StopAndHoldHint(HintManager::HintBlockReason::DialogOpen);
        // Set only when a manager took the hold, so onDisable never removes a block this dialog
        // did not place.
        holding_ = true;
    }
}

void LiveOpsHeldHintsDialog::onDisable() {
    if (!holding_) return;
    holding_ = false;
    if (HintManager* hints = HintManager::instance.get()) hints->RemoveBlockReason(HintManager::HintBlockReason::DialogOpen);
}

} // namespace game
