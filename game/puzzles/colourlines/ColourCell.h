#pragma once
// A cell of the colour-line board (with a 2D collider): an end dot of colour
// `colorIndex` (1, 2, ...) when `colorDot`, else a free cell (colour 0) that
// a line passing through takes the colour of. `isFull`: a line lies on it,
// or, for a dot, its line is complete.

#include "engine/core/Behaviour.h"

namespace game {

class ColourCell : public engine::Behaviour {
public:
    int colorIndex = 0;
    bool isFull = false;
    bool colorDot = false;

    int getIndex() const { return colorIndex; }
};

} // namespace game
