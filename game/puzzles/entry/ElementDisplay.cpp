/*
 * Switches the pictures of each row on and off by the symbol in their ElementField.
 */
#include "game/puzzles/entry/ElementDisplay.h"

#include "game/puzzles/entry/ElementField.h"

namespace game {

void ElementDisplay::ShowRow(size_t row, ElementType type) {
    if (row >= displayRows.size() || !displayRows[row].get()) return;
    for (engine::GameObject* picture : displayRows[row]->children()) {
        const ElementField* field = picture->getComponent<ElementField>();
        // Sets each child either way, so the picture shown before goes off in the same pass. A
        // child without an ElementField is hidden too.
        picture->setActive(field && field->fieldType == type);
    }
}

void ElementDisplay::HideAll() {
    for (const auto& row : displayRows)
        if (engine::GameObject* r = row.get())
            for (engine::GameObject* picture : r->children()) picture->setActive(false);
}

// Changes nothing on screen, so it can be asked before any row is shown.
bool ElementDisplay::HasPicture(size_t row, ElementType type) const {
    if (row >= displayRows.size() || !displayRows[row].get()) return false;
    for (const engine::GameObject* picture : displayRows[row]->children())
        if (const ElementField* field = picture->getComponent<ElementField>(); field && field->fieldType == type)
            return true;
    return false;
}

} // namespace game
