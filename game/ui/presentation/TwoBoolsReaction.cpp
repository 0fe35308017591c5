#include "game/ui/presentation/TwoBoolsReaction.h"

#include "engine/core/Time.h"
#include "game/level/reactions/ReactionController.h"
#include "game/room/input/InputManager.h"

#include <algorithm>

namespace game {

namespace {
void blockInput(float seconds) {
    if (InputManager* input = InputManager::instance.get()) input->DisableInputsForDuration(seconds);
}
} // namespace

void TwoBoolsReaction::fireWhenBoth() {
    if (!one || !two) return;
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(reactionID, CompletionType::Normal);
}

void TwoBoolsReaction::SetFirstBlock() {
    three = true;
    if (four) {
        blockInput(kBlockSeconds);
        return;
    }
    tempTime = kBlockSeconds;
    counting_ = true;
}

void TwoBoolsReaction::SetSecondBlock() {
    four = true;
    if (three) blockInput(std::max(tempTime, kShortestBlock));
}

void TwoBoolsReaction::update() {
    if (!counting_) return;
    tempTime -= engine::Time::deltaTime();
    if (tempTime <= 0) {
        tempTime = 0;
        counting_ = false;
    }
}

} // namespace game
