/*
 * Passes a click release to the field under it and judges the whole display in the same call, as a
 * toggle has no animation to wait for.
 */
#include "game/puzzles/roomN/DisplayMinigame.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

std::string DisplayMinigame::Unsolvable() const {
    if (allBlocks.empty()) return "there are no fields";
    for (const auto& h : allBlocks)
        if (!h.get()) return "a field is missing";
    return {};
}

void DisplayMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (inputClosed() || !isClick) return;
    engine::GameObject* o = hit.gameObject();
    // The component alone decides, so a field outside `allBlocks` toggles too but has no part in
    // the judgement.
    if (DisplayField* field = o ? o->getComponent<DisplayField>() : nullptr) {
        field->FieldClicked();
        CheckGameFinished();
    }
    puzzle::fire("pieceRelease");
}

void DisplayMinigame::CheckGameFinished() {
    if (puzzle::every(allBlocks, [](const DisplayField& f) { return f.fieldSeleceted == f.solutionState; })) Finish();
}

} // namespace game
