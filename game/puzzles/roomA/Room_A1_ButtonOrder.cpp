/*
 * Matches clicks one by one against the wanted button names and passes the solve to finish_, which
 * update polls each frame.
 */
#include "game/puzzles/roomA/Room_A1_ButtonOrder.h"

#include "engine/core/GameObject.h"

namespace game {

void Room_A1_ButtonOrder::update() { finish_.poll(*this); }

void Room_A1_ButtonOrder::Released(engine::Vec2, bool isClick, engine::RaycastHit2D hit) {
    if (solved() || !isClick || order.empty()) return;
    engine::GameObject* button = hit.gameObject();
    if (!button || button->parent() != gameObject()) return; // not one of ours
    // A wrong button that is also the first of the order already opens the new entry: with order
    // A, B, C, the clicks A, A leave entered at 1, while A, C leave it at 0.
    if (button->name() == order[static_cast<size_t>(entered)]) ++entered;
    else entered = button->name() == order.front() ? 1 : 0;
    if (entered == static_cast<int>(order.size())) Solve();
}

void Room_A1_ButtonOrder::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Solve();
}

void Room_A1_ButtonOrder::Reset() {
    entered = 0;
    finish_ = FinishMinigameOnce{};
}

void Room_A1_ButtonOrder::Solve() {
    entered = static_cast<int>(order.size());
    finish_.request(*this);
}

} // namespace game
