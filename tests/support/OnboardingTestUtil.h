#pragma once
// The shipped start scene begins a new player's first room with the
// onboarding dialogue, and the HUD opens when it ends; then the room's
// opening blink lifts the black cover and opens the story dialog with the
// first room's line. Tests that play the room from there skip the dialogue
// and tap the line away, as a player can; the envelope the line points at
// is picked up by a press and release on it through the input hub.

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/room/input/InputManager.h"
#include "game/story/EvidenceShowcase.h"
#include "game/story/StoryAssetSingleData.h"
#include "game/story/StoryDialog.h"
#include "game/story/StorySystemController.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/ui/UIManager.h"

#include <functional>

namespace test_support {

// True when a dialogue was playing and is skipped now.
inline bool skipOnboarding() {
    game::DodCatStoryDialog* dialogue = game::DodCatStoryDialog::instance.get();
    if (!dialogue || !dialogue->gameObject()->activeInHierarchy()) return false;
    dialogue->SkipButtonClicked();
    return true;
}

inline bool storyDialogOpen() {
    const game::UIManager* ui = game::UIManager::instance.get();
    return ui && ui->IsThisDialogActive(game::DialogIDs::StoryDialog);
}

// Skips the onboarding, waits (`play` runs game seconds) for the opening's
// story dialog and taps its line away. False when no onboarding played or
// the dialog did not open within 4 s.
inline bool passOpening(const std::function<void(double)>& play) {
    if (!skipOnboarding()) return false;
    for (int i = 0; i < 40 && !storyDialogOpen(); ++i) play(0.1);
    game::StoryDialog* dialog = game::StoryDialog::instance.get();
    if (!dialog || !storyDialogOpen()) return false;
    play(0.3);
    dialog->TapToContinueButtonClick();
    play(0.3);
    return !storyDialogOpen();
}

// The envelope the story placed in this room, or null.
inline game::StoryAssetSingleData* placedEnvelope() {
    game::StorySystemController* story = game::StorySystemController::instance.get();
    game::StoryAssetSingleData* envelope = story ? story->activeAssetOnLoad.get() : nullptr;
    return envelope && envelope->gameObject()->activeInHierarchy() ? envelope : nullptr;
}

// A tap on the placed envelope through the input hub, then the showcase
// dismissed once its envelope has opened. False when no envelope waits.
inline bool collectEnvelope(const std::function<void(double)>& play) {
    game::StoryAssetSingleData* envelope = placedEnvelope();
    game::InputManager* hub = game::InputManager::instance.get();
    engine::Camera* camera = engine::Camera::main();
    if (!envelope || !hub || !camera) return false;
    const engine::Vec3 at = camera->worldToScreenPoint(envelope->transform().position());
    hub->Pressed({at.x, at.y, 0}, false);
    play(1 / 60.0);
    hub->Relesed({at.x, at.y, 0});
    play(2.0); // the showcase's envelope opens
    if (game::EvidenceShowcase* showcase = game::EvidenceShowcase::instance.get()) showcase->EscapeButtonClicked();
    play(1.5); // the evidence flies off
    return !placedEnvelope();
}

} // namespace test_support
