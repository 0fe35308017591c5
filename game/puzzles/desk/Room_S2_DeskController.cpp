/*
 * Turns a press on a desk button into a refresh of the whole desk. Pressed() finds the button that
 * was hit and hands its ID to SetActiveButton(), which uses it as an index into allButtons.
 * Nothing here stores which button is active, so each press rewrites the state of every entry.
 */
#include "game/puzzles/desk/Room_S2_DeskController.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <set>

namespace game {

std::string Room_S2_DeskController::ReactionOf(int index, bool active) {
    return "DeskButtonPressed_" + std::to_string(index) + (active ? "_active" : "_disable");
}

void Room_S2_DeskController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempPiece = o ? o->getComponent<Room_S2_DeskButton>() : nullptr;
    if (Room_S2_DeskButton* button = tempPiece.get()) SetActiveButton(button->ID);
}

// An id that fits no entry switches all of them off. An object listed in two entries ends as the
// later entry sets it: shown by entry 0, it is hidden again by entry 2.
void Room_S2_DeskController::SetActiveButton(int id) {
    for (size_t i = 0; i < allButtons.size(); ++i) {
        const bool active = static_cast<int>(i) == id;
        puzzle::fire(ReactionOf(static_cast<int>(i), active));
        for (const engine::Handle<engine::GameObject>& h : allButtons[i].toTurnOn)
            if (engine::GameObject* shown = h.get()) shown->setActive(active);
    }
}

void Room_S2_DeskController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void Room_S2_DeskController::awake() {
    OnceFinishedController::awake();
    if (const std::string why = BadButtons(); !why.empty()) puzzle::report(actualMiniGameID, gameObject(), why);
}

std::string Room_S2_DeskController::BadButtons() const {
    if (allButtons.empty()) return "the desk has no buttons";
    std::set<int> ids;
    for (const Room_S2_DeskButton* b : gameObject()->getComponentsInChildren<Room_S2_DeskButton>(true)) {
        if (b->ID < 0 || static_cast<size_t>(b->ID) >= allButtons.size())
            return "button " + b->gameObject()->name() + " has ID " + std::to_string(b->ID) + " outside its " +
                   std::to_string(allButtons.size()) + " entries";
        if (!ids.insert(b->ID).second) return "two buttons have ID " + std::to_string(b->ID);
    }
    // The IDs are in range and unique by now, so only gaps remain: three entries with buttons 0
    // and 2 give "no button has ID 1".
    for (size_t i = 0; i < allButtons.size(); ++i)
        if (!ids.count(static_cast<int>(i))) return "no button has ID " + std::to_string(i);
    return {};
}

} // namespace game
