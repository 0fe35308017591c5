#include "game/puzzles/roomA/Room_A1_ButtonOrder.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/minigame/MinigameController.h"

namespace game {

void Room_A1_ButtonOrder::Released(engine::Vec2, bool isClick, engine::RaycastHit2D hit) {
    if (solved || !isClick || order.empty()) return;
    engine::GameObject* button = hit.gameObject();
    if (!button || button->parent() != gameObject()) return; // not one of ours
    if (button->name() == order[static_cast<size_t>(entered)]) ++entered;
    else entered = button->name() == order.front() ? 1 : 0;
    if (entered == static_cast<int>(order.size())) Solve();
}

void Room_A1_ButtonOrder::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    if (!solved) Solve();
}

void Room_A1_ButtonOrder::Solve() {
    solved = true;
    entered = static_cast<int>(order.size());
    if (MinigameController* hub = MinigameController::instance.get()) hub->Finish();
    else engine::Log::error(actualMiniGameID, "solved without a mini-game hub; the room is not told");
}

} // namespace game
