/*
 * Passes presses, holds and releases on to the knob and finishes when the knob's event calls
 * CheckFinish, or on a skip. `dugme` is the knob in hand from a press to its release, while
 * `listened_` keeps the one given at the start.
 */
#include "game/puzzles/roomH/Room_H4_GramophoneMinigame.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void Room_H4_GramophoneMinigame::awake() {
    if (Room_H4_GramophoneKnob* knob = dugme.get()) {
        knob->checkFinishEvent.add(this, &Room_H4_GramophoneMinigame::CheckFinish);
        // Kept apart because Pressed and Released overwrite `dugme`; Unsolvable() reads this
        // handle, so it is set before the base awake() runs.
        listened_ = dugme;
        if (!knob->zelena1.get() || !knob->zelena2.get() || !knob->zelena3.get())
            puzzle::report(actualMiniGameID, knob->gameObject(), "a lamp of the three marks is missing");
    }
    OnceFinishedController::awake();
}

void Room_H4_GramophoneMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    // A press that hits nothing, or an object without a knob, leaves this null, and the hold and
    // release then turn and judge nothing.
    dugme = o ? o->getComponent<Room_H4_GramophoneKnob>() : nullptr;
}

void Room_H4_GramophoneMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (solved()) return;
    if (Room_H4_GramophoneKnob* knob = dugme.get()) knob->Rotate(screenPos);
}

void Room_H4_GramophoneMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    if (Room_H4_GramophoneKnob* knob = dugme.get()) {
        puzzle::fire(releaseReaction);
        knob->CheckPosition();
        knob->CheckFinish();
    }
    dugme = nullptr;
}

void Room_H4_GramophoneMinigame::CheckFinish() { Finish(); }

void Room_H4_GramophoneMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string Room_H4_GramophoneMinigame::Unsolvable() const {
    return listened_.get() ? "" : "it has no knob";
}

} // namespace game
