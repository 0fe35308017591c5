/*
 * Supplies the shared behaviour of mini-game controllers: enabling and disabling are announced
 * through two events, and input callbacks do nothing unless overridden. An animation block is kept
 * as a list of named parts plus a flag; the flag goes up with each block and comes down once the
 * last name is removed. The keypad methods use the same list under one fixed name, with a delayed
 * release.
 */
#include "game/level/minigame/MiniGameInputController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/analytics/EventLoggingController.h"
#include "game/level/minigame/MinigameObject.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTag = "MiniGameInputController";
constexpr const char* kKeypadPart = "keypadNumber";

void logMissingHubOnce() {
    // The flag lives in levelStatics, so all controllers share the one warning.
    if (levelStatics.miniGameWithoutHubLogged) return;
    levelStatics.miniGameWithoutHubLogged = true;
    engine::Log::warning(kTag, "no input hub is registered; mini-game controllers get no input");
}
} // namespace

void MiniGameInputController::onEnable() { OnControllerEnabled(); }
void MiniGameInputController::onDisable() { OnControllerDisabled(); }

void MiniGameInputController::OnControllerEnabled() {
    isAnimationActive = false;
    if (!registerHook.empty()) registerHook.raise(this);
    else logMissingHubOnce();
}

void MiniGameInputController::OnControllerDisabled() {
    isAnimationActive = false;
    unregisterHook.raise(this);
}

void MiniGameInputController::Pressed(engine::Vec2, engine::RaycastHit2D) {}
void MiniGameInputController::Holding(engine::Vec2) {}
void MiniGameInputController::Released(engine::Vec2, bool, engine::RaycastHit2D) {}

void MiniGameInputController::MiniGameSkipped() {
    // Cleared before the ID test, so a controller without an ID is unblocked too.
    isAnimationActive = false;
    if (actualMiniGameID.empty()) {
        engine::Log::info(kTag, "please fill actualMiniGameID for " + gameObject()->name());
        return;
    }
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) analytics->LogMiniGameState(actualMiniGameID, "skipped");
}

void MiniGameInputController::BlockAnimation(std::string_view name) {
    // A name is held once: blocking "a" twice needs a single unblock.
    if (std::find(blockingBugs.begin(), blockingBugs.end(), name) == blockingBugs.end())
        blockingBugs.emplace_back(name);
    isAnimationActive = true;
}

void MiniGameInputController::UnblockAnimation(std::string_view name) {
    auto it = std::find(blockingBugs.begin(), blockingBugs.end(), name);
    if (it != blockingBugs.end()) blockingBugs.erase(it);
    // With "a" and "b" blocked, unblocking "a" leaves the flag set; unblocking "b" then clears it.
    if (blockingBugs.empty()) isAnimationActive = false;
}

void MiniGameInputController::PressKeypad() { BlockAnimation(kKeypadPart); }

void MiniGameInputController::ReleaseKeypad(float delay) {
    // Dropping the pending call first restarts the wait: releases at 0 s and 0.5 s with a 1 s
    // delay unblock at 1.5 s. The call is made by name, so both strings must follow a rename of
    // the method.
    cancelInvoke("LateReleaseKeypad");
    invoke("LateReleaseKeypad", delay);
}

void MiniGameInputController::LateReleaseKeypad() { UnblockAnimation(kKeypadPart); }

MinigameObject* MiniGameInputController::OwningMinigame() const {
    return gameObject() ? gameObject()->getComponentInParent<MinigameObject>(true) : nullptr;
}

} // namespace game
