/*
 * Sends negative feedback through the sound manager, if there is one, and the vibration
 * controller; both entry points share the same vibration call.
 */
#include "game/level/reactions/NegativeReaction.h"

#include "game/level/audio/SoundManager.h"
#include "game/level/audio/VibrationController.h"

namespace game {

void NegativeReaction::InvokeNegative() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::Negative_Gameplay);
    InvokeNegativeNoSound();
}

void NegativeReaction::InvokeNegativeNoSound() { VibrationController::NopeVibration(); }

} // namespace game
