#pragma once
// One digit of the remote's display: it shows the picture of one of the
// digits 0 to 9 (`displayPieces`), or none.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class Room_I5_RemoteDigit : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> displayPieces;

    void ResetDisplaySegment() { ActivateDisplaySegment(-1); }
    // Shows digit `part` alone; a digit without a picture shows none.
    void ActivateDisplaySegment(int part) {
        for (size_t k = 0; k < displayPieces.size(); ++k)
            if (engine::GameObject* o = displayPieces[k].get()) o->setActive(static_cast<int>(k) == part);
    }
};

} // namespace game
