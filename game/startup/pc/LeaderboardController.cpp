/*
 * Builds the rows of the leaderboard dialog and ties its scrolling to the input hub while the
 * component is enabled. start reaches SpawnSlots through CheckRefresh, and onEnable and onDisable
 * pair up through listening_. The rows get no content here; that comes with
 * LeaderboardSlot::SetSlot.
 */
#include "game/startup/pc/LeaderboardController.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/ScrollRect.h"
#include "game/room/input/InputManager.h"
#include "game/startup/pc/LeaderboardSlot.h"

#include <algorithm>

namespace game {

void LeaderboardController::start() { CheckRefresh(); }

void LeaderboardController::onEnable() {
    InputManager* input = InputManager::instance.get();
    // Without a hub nothing is registered and listening_ stays false; a hub that appears later is
    // picked up at the next enable.
    if (!input) return;
    input->leftBumper.add(this, &LeaderboardController::LeftBumper);
    input->rightBumper.add(this, &LeaderboardController::RightBumper);
    input->onLeftStickMoveUI.add(this, &LeaderboardController::MoveScroll);
    input->onRightStickMoveUI.add(this, &LeaderboardController::MoveScroll);
    listening_ = true;
}

void LeaderboardController::onDisable() {
    if (!listening_) return;
    listening_ = false;
    if (InputManager* input = InputManager::instance.get()) {
        input->leftBumper.removeAll(this);
        input->rightBumper.removeAll(this);
        input->onLeftStickMoveUI.removeAll(this);
        input->onRightStickMoveUI.removeAll(this);
    }
}

void LeaderboardController::MoveScroll(engine::Vec2 stick) {
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    // With moveSens at 0.004, a stick at y = 1 moves 0.5 to 0.504, and 0.998 is held at 1.
    scroll->setVerticalNormalizedPosition(std::clamp(scroll->verticalNormalizedPosition() + stick.y * moveSens, 0.0f, 1.0f));
}

void LeaderboardController::CheckRefresh() {
    const engine::GameObject* holder = leaderboardSlotHolder.get();
    if (holder && holder->childCount() == 0) SpawnSlots();
}

void LeaderboardController::SpawnSlots() {
    const engine::GameObject* original = leaderboardSlotTemplate.get();
    engine::GameObject* holder = leaderboardSlotHolder.get();
    if (!original || !holder) return;
    for (int i = 0; i < kSlotCount; ++i) {
        engine::GameObject* copy = engine::instantiate(*original, holder);
        copy->transform().setPosition(original->transform().position());
        LeaderboardSlot* slot = copy->getComponent<LeaderboardSlot>();
        // A copy without the component stays under the holder but is not listed, so list indexes
        // need not match child order.
        if (!slot) continue;
        slot->myUser = i == 0;
        leaderboardSlots.emplace_back(slot);
    }
}

} // namespace game
