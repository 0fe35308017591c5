/*
 * Steps an arrow through its position objects and tells which letter a position counts for.
 */
#include "game/puzzles/arrowbox/LetterArrow.h"

#include <algorithm>

namespace game {

void LetterArrow::Click() {
    if (piecesSprites.empty()) return;
    auto show = [this](int id, bool on) {
        if (id < 0 || id >= positions()) return;
        if (engine::GameObject* o = piecesSprites[static_cast<size_t>(id)].get()) o->setActive(on);
    };
    show(currentID, false);
    // With three positions the ID runs 0, 1, 2, 0; a negative ID or one past the end also goes to
    // 0.
    currentID = currentID + 1 >= positions() || currentID < 0 ? 0 : currentID + 1;
    show(currentID, true);
}

bool LetterArrow::isOnPos(int id) const { return std::find(finalIDs.begin(), finalIDs.end(), id) != finalIDs.end(); }

std::string LetterArrow::LetterAt(int id) const {
    // The range test guards the index below, as finalIDs may name a position that has no object.
    if (!isOnPos(id) || id < 0 || id >= positions()) return {};
    const engine::GameObject* o = piecesSprites[static_cast<size_t>(id)].get();
    const ArrowLetter* letter = o ? o->getComponent<ArrowLetter>() : nullptr;
    return letter ? letter->currentLetter : std::string();
}

} // namespace game
