/*
 * Carries a clock hand from press to release through one stored handle: the press sets it, each
 * hold turns that hand toward the pointer, and the release judges it. The whole clock is tested
 * only after a hand has snapped into its window.
 */
#include "game/puzzles/clocks/AnalogClockMinigame.h"

#include "engine/render/Camera.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <set>

namespace game {

void AnalogClockMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    // A press on anything without a ClockHand stores null, so a hand from an earlier press cannot
    // turn with this one.
    kazaljka_ = o ? o->getComponent<ClockHand>() : nullptr;
}

void AnalogClockMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    ClockHand* hand = kazaljka_.get();
    if (solved() || !hand) return;
    const engine::Camera* camera = engine::Camera::main();
    engine::Vec3 w = camera ? camera->screenToWorldPoint({screenPos.x, screenPos.y, 0}) : engine::Vec3{screenPos.x, screenPos.y, 0};
    w.z = 0;
    hand->Rotate(w);
}

void AnalogClockMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    ClockHand* hand = kazaljka_.get();
    kazaljka_ = nullptr;
    // CheckPosition refreshes onPosition first, and CheckFinish then reads that flag from every
    // hand.
    if (hand && hand->CheckPosition()) CheckFinish();
}

void AnalogClockMinigame::CheckFinish() {
    if (puzzle::every(kazaljke, [](const ClockHand& hand) { return hand.onPosition; })) Finish();
}

void AnalogClockMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string AnalogClockMinigame::Unsolvable() const {
    std::set<ClockHand::Kazaljka> kinds;
    for (size_t k = 0; k < kazaljke.size(); ++k) {
        const ClockHand* hand = kazaljke[k].get();
        if (!hand) return "hand " + std::to_string(k) + " is missing";
        if (!hand->pivot.get()) return "hand " + hand->gameObject()->name() + " has no pivot";
        // insert reports false in `second` for a kind already in the set; two small hands, say,
        // would share the window 60 to 105.
        if (!kinds.insert(hand->kazaljka).second) return "two hands of one kind";
    }
    return {};
}

} // namespace game
