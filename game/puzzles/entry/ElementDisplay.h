#pragma once
// The lockbox's display: rows whose children are one picture per symbol
// (each with an ElementField saying which). A row shows one symbol at a
// time; rows the data lacks show nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/puzzles/entry/ElementType.h"

#include <vector>

namespace game {

class ElementDisplay : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> displayRows;

    // Row `row` shows only the picture of `type`.
    void ShowRow(size_t row, ElementType type);
    // Every picture of every row hidden.
    void HideAll();
    // Whether row `row` has a picture of `type`.
    bool HasPicture(size_t row, ElementType type) const;
};

} // namespace game
