/*
 * Keeps the HUD's mini-game mode in step with this object and moves a hint pointer over its keypad
 * slots. Enabling, EnableMiniGame and SetCanShowMinigameHint(true) lead to EnterHudMode, which
 * alone decides whether the HUD is asked to open. ShowHint starts the hint; SetStepDone and
 * RepeatKeypadHint only re-run it while it plays.
 */
#include "game/level/minigame/MinigameObject.h"

#include "engine/log/Log.h"
#include "game/level/minigame/MinigameController.h"
#include "game/ui/GameplayScreen.h"

namespace game {

namespace {
constexpr const char* kTag = "MinigameObject";
}

void MinigameObject::EnterHudMode() {
    if (isInScene || !isActive || !canShowMinigameHint) return;
    if (GameplayScreen* hud = GameplayScreen::instance.get()) {
        hud->MiniGameOpen(keypadHint);
    } else {
        // With no screen to call, the request is left in two statics of GameplayScreen in place of
        // the MiniGameOpen call.
        GameplayScreen::isKeypadNext = keypadHint;
        GameplayScreen::skipOnEnable = true;
    }
}

void MinigameObject::CheckOnEnable() {
    if (!gameObject() || !gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    EnterHudMode();
    if (!registerOnEnable) return;
    MinigameController* hub = MinigameController::instance.get();
    if (!hub) {
        engine::Log::warning(kTag, gameObject()->name() + " wants to register but no mini-game hub exists");
        return;
    }
    // CheckOnEnable can run again for the same object, so SetMinigame is skipped when the hub
    // already holds it.
    if (hub->currentMinigame.get() != this) hub->SetMinigame(this);
}

void MinigameObject::onDisable() {
    if (isInScene || !isActive) return;
    if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->MiniGameClose(false);
}

void MinigameObject::EnableMiniGame() {
    isActive = true;
    if (gameObject() && gameObject()->activeInHierarchy()) EnterHudMode();
}

void MinigameObject::SetCanShowMinigameHint(bool value) {
    canShowMinigameHint = value;
    if (value) CheckOnEnable();
}

void MinigameObject::ShowHint() {
    if (!keypadHint) return;
    hintPlaying_ = true;
    // With slots done, open, open the pointer lands on 1; finishing slot 1 moves it to 2, and
    // undoing slot 0 brings it back to 0. An empty list ends the hint at once.
    for (size_t i = 0; i < keypadSlots.size(); ++i) {
        if (keypadSlots[i].done) continue;
        pointedSlot_ = static_cast<int>(i);
        return;
    }
    hintPlaying_ = false;
    pointedSlot_ = -1;
}

void MinigameObject::SetStepDone(int slot, bool done) {
    if (slot < 0 || slot >= static_cast<int>(keypadSlots.size())) {
        engine::Log::error(kTag, (gameObject() ? gameObject()->name() : std::string("?")) + ": keypad slot " +
                                     std::to_string(slot) + " does not exist");
        return;
    }
    keypadSlots[static_cast<size_t>(slot)].done = done;
    if (hintPlaying_) ShowHint();
}

void MinigameObject::RepeatKeypadHint() {
    if (hintPlaying_) ShowHint();
}

} // namespace game
