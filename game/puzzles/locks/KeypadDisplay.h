#pragma once
// One position of a keypad's display: a picture per value; value v shows
// picture v, a value without a picture leaves the position blank.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class KeypadDisplay : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> displayPieces;

    void ActivateDisplaySegment(int part) {
        for (size_t k = 0; k < displayPieces.size(); ++k)
            if (engine::GameObject* o = displayPieces[k].get()) o->setActive(static_cast<int>(k) == part);
    }
    void ResetDisplaySegment() { ActivateDisplaySegment(-1); }
    // The value shown, or -1 when blank.
    int Shown() const {
        for (size_t k = 0; k < displayPieces.size(); ++k)
            if (engine::GameObject* o = displayPieces[k].get(); o && o->activeSelf()) return static_cast<int>(k);
        return -1;
    }
};

} // namespace game
