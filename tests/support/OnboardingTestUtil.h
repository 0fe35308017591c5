#pragma once
// The shipped start scene begins a new player's first room with the
// onboarding dialogue, and the HUD opens when it ends: tests that play the
// room from there skip it, as a player can.

#include "game/story/dialogue/DodCatStoryDialog.h"

namespace test_support {

// True when a dialogue was playing and is skipped now.
inline bool skipOnboarding() {
    game::DodCatStoryDialog* dialogue = game::DodCatStoryDialog::instance.get();
    if (!dialogue || !dialogue->gameObject()->activeInHierarchy()) return false;
    dialogue->SkipButtonClicked();
    return true;
}

} // namespace test_support
