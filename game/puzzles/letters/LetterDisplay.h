#pragma once
// One display of the letter entry: `allLetters` holds one picture per letter
// id (the same order on every display); it shows at most one, `currentID`
// (-1 for none).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <vector>

namespace game {

class LetterDisplay : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> allLetters;
    int currentID = -1;

    // Shows letter `id` alone; -1 (or an id it has no picture for) shows none.
    void SetLetter(int id);
    // Colours the sprite of every letter picture.
    void SetAllLettersColor(engine::Color colour);
    bool hasLetter(int id) const { return id >= 0 && static_cast<size_t>(id) < allLetters.size() && allLetters[static_cast<size_t>(id)].get(); }
};

} // namespace game
