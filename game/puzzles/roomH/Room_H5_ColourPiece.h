#pragma once
// A colour button of the mixer, or its mixing field: it shows at most one of
// its `colors` pictures, the one at `counter`. A press steps a button
// through its four colours (after 3 back to 0).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class Room_H5_ColourPiece : public engine::Behaviour {
public:
    static constexpr int kButtonColours = 4;

    std::vector<engine::Handle<engine::GameObject>> colors;
    int counter = 0;

    void Press();
    // Shows picture `index` alone; an index it has not hides them all.
    void setColor(int index);
    void ResetColor();
    int pictures() const { return static_cast<int>(colors.size()); }
};

} // namespace game
